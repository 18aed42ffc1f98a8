#include "dropdownlist.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>

namespace {

// The styles that place the popup over the current entry ignore the row count;
// this one asks for the plain list instead. One is shared by every list: a style
// sheet per list would hold its own rules and caches in every window.
class PlainPopupStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* plainPopupStyle()
{
    static QPointer<PlainPopupStyle> style;
    if (!style) {
        style = new PlainPopupStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void showTenRows(QComboBox& list)
{
    list.setMaxVisibleItems(10);
    list.setStyle(plainPopupStyle());
}
