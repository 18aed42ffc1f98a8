#pragma once

#include <QHash>
#include <QIcon>
#include <QPair>
#include <QProxyStyle>

// A style whose standard icons are made once and shared. Qt's child windows ask
// for their title-bar and menu icons as each is made, and the style builds them
// anew from image files every time: about 30 KB and two decodes per window.
class SharedIconStyle : public QProxyStyle {
public:
    // Over the style the factory makes for the key ("Fusion", "Windows" ...).
    explicit SharedIconStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    // By icon and layout direction: arrows point the other way right to left.
    mutable QHash<QPair<int, int>, QIcon> m_icons;
};
