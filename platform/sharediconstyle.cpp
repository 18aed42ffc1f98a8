/*
 * Caches standardIcon results by icon and layout direction, so a repeated request returns the
 * stored QIcon and does not ask the base style again. A request that carries a style option always
 * goes straight to the base style.
 */
#include "sharediconstyle.h"

#include <QGuiApplication>
#include <QWidget>

SharedIconStyle::SharedIconStyle(const QString& baseKey)
    : QProxyStyle(baseKey)
{}

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option) // an option may ask for a state of its own
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const QPair<int, int> key{int(icon), int(direction)};
    auto known = m_icons.constFind(key);
    if (known == m_icons.cend())
        known = m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    return *known;
}
