/*
 * Turns a chosen font into a QFont and a text format built from it; only a Fixed pitch asks for a
 * monospace face, while Default and Variable leave QFont's own choice.
 */
#include "displaystyle.h"

#include <QTextCharFormat>

QFont StyledFont::font() const
{
    QFont result(face, pointSize);
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    result.setStrikeOut(strikeOut);
    if (pitch == Pitch::Fixed) {
        result.setFixedPitch(true);
        result.setStyleHint(QFont::Monospace);
    }
    return result;
}

QTextCharFormat StyledFont::charFormat() const
{
    QTextCharFormat format;
    format.setFont(font(), QTextCharFormat::FontPropertiesAll);
    format.setForeground(color);
    return format;
}
