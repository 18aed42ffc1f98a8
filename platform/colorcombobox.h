#pragma once

#include <QColor>
#include <QComboBox>

// A list of the 16 basic colours, each with a swatch. A colour that is none of
// them selects no entry but is still the colour the list holds.
class ColorComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ColorComboBox(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void colorChanged(const QColor& color);

private:
    QColor m_color;
};
