#include "dropdownlist.h"

#include <QComboBox>

void showTenRows(QComboBox& list)
{
    list.setMaxVisibleItems(10);
    // The styles that place the popup over the current entry ignore the row count;
    // this property asks for the plain list instead.
    list.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}
