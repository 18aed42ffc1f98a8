/*
 * A combo box filled with 16 named colours, each held as item data behind a swatch icon. m_color
 * keeps the colour apart from the selection, so a colour outside the list still has a value.
 * Picking an entry updates m_color and emits colorChanged, and setColor selects the matching entry
 * or none.
 */
#include "colorcombobox.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The names are marked with the context "ColorComboBox", the context tr() uses inside the class,
// so the translations are found.
constexpr NamedColor BasicColors[] = {
    {QT_TRANSLATE_NOOP("ColorComboBox", "Black"), 0x000000},  {QT_TRANSLATE_NOOP("ColorComboBox", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Green"), 0x008000},  {QT_TRANSLATE_NOOP("ColorComboBox", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Navy"), 0x000080},   {QT_TRANSLATE_NOOP("ColorComboBox", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Teal"), 0x008080},   {QT_TRANSLATE_NOOP("ColorComboBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Silver"), 0xc0c0c0}, {QT_TRANSLATE_NOOP("ColorComboBox", "Red"), 0xff0000},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Lime"), 0x00ff00},   {QT_TRANSLATE_NOOP("ColorComboBox", "Yellow"), 0xffff00},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Blue"), 0x0000ff},   {QT_TRANSLATE_NOOP("ColorComboBox", "Fuchsia"), 0xff00ff},
    {QT_TRANSLATE_NOOP("ColorComboBox", "Aqua"), 0x00ffff},   {QT_TRANSLATE_NOOP("ColorComboBox", "White"), 0xffffff},
};

QIcon swatch(const QColor& color)
{
    QPixmap picture(16, 12);
    picture.fill(color);
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    // A one-pixel pen covers one pixel past the rectangle, so the border is drawn one pixel in to
    // show its right and bottom edges.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return QIcon(picture);
}

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const NamedColor& named : BasicColors)
        addItem(swatch(QColor(named.rgb)), tr(named.name), QColor(named.rgb));
    // The first addItem already made entry 0 current before the connection existed, so the colour
    // is set by hand to match it.
    m_color = QColor(BasicColors[0].rgb);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes when setColor selects nothing; m_color is then already set.
        if (index < 0)
            return;
        m_color = itemData(index).value<QColor>();
        Q_EMIT colorChanged(m_color);
    });
}

void ColorComboBox::setColor(const QColor& color)
{
    const int index = findData(color);
    const bool changed = color != m_color;
    m_color = color;
    setCurrentIndex(index);
    // A listed colour emits through the index change; an unlisted one selects nothing, so it emits
    // here, and only when the colour differs.
    if (index < 0 && changed)
        Q_EMIT colorChanged(m_color);
}
