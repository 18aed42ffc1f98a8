#include "colorcombobox.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

constexpr NamedColor BasicColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xc0c0c0}, {"Red", 0xff0000},     {"Lime", 0x00ff00},  {"Yellow", 0xffff00},
    {"Blue", 0x0000ff},   {"Fuchsia", 0xff00ff}, {"Aqua", 0x00ffff},  {"White", 0xffffff},
};

QIcon swatch(const QColor& color)
{
    QPixmap picture(16, 12);
    picture.fill(color);
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return QIcon(picture);
}

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const NamedColor& named : BasicColors)
        addItem(swatch(QColor(named.rgb)), QLatin1String(named.name), QColor(named.rgb));
    m_color = QColor(BasicColors[0].rgb);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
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
    if (index < 0 && changed)
        Q_EMIT colorChanged(m_color);
}
