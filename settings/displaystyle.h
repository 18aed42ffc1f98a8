#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QTextCharFormat;

// A font as the user chooses it: face, size in points, style, colour and pitch.
struct StyledFont {
    enum class Pitch { Default, Variable, Fixed };

    QString face;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
    Pitch pitch = Pitch::Default;

    QFont font() const;
    QTextCharFormat charFormat() const;
};

// How reader windows show their text. The members are named after the sample
// panels of the main window that hold them.
struct DisplayStyle {
    QColor PanelSample = Qt::white; // background
    StyledFont PanelSampleBook{
        QStringLiteral("Times New Roman"), 14, true, false, false, false, QColor(0x80, 0, 0)}; // heading
    StyledFont PanelSampleVerse{
        QStringLiteral("Times New Roman"), 12, true, false, false, false, Qt::blue}; // verse number
    StyledFont PanelSampleText{
        QStringLiteral("MS Sans Serif"), 10, false, false, false, false, Qt::black}; // verse text
};
