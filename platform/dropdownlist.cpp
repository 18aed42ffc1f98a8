#include "dropdownlist.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>

#include <algorithm>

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

// The numbers 1 to count, made as they are shown.
class NumberListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setCount(int count)
    {
        beginResetModel();
        m_count = std::max(0, count);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_count; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::number(index.row() + 1);
    }

private:
    int m_count = 0;
};

} // namespace

void showNumbers(QComboBox& list, int count)
{
    auto* numbers = dynamic_cast<NumberListModel*>(list.model());
    if (!numbers) {
        numbers = new NumberListModel(&list);
        list.setModel(numbers);
    }
    numbers->setCount(count);
    list.setCurrentIndex(count > 0 ? 0 : -1);
}

void showTenRows(QComboBox& list)
{
    list.setMaxVisibleItems(10);
    list.setStyle(plainPopupStyle());
}
