/*
 * Writes a QTextDocument as RTF in one pass over its blocks. The body is built first because
 * writing each run adds its font family and colour to the builder's lists. The font and colour
 * tables are then written ahead of the body. Table indices follow the order of first use.
 */
#include "rtfwriter.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace {

// RTF measures indents in twips; the document measures them in pixels at 96 per inch.
int pixelsToTwips(qreal pixels)
{
    // 1440 twips per inch divided by 96 pixels per inch gives 15 twips per pixel, so a 48-pixel
    // indent is 720 twips.
    return int(std::lround(pixels * 15.0));
}

class RtfBuilder {
public:
    explicit RtfBuilder(const QTextDocument& document)
        : m_document(document)
    {}

    QByteArray build()
    {
        QByteArray body;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            body += paragraph(block);
            // The last block gets no mark, so the text does not end with \par.
            if (block.next().isValid())
                body += paragraphMark(block);
        }
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil " + escape(m_fonts.at(i)) + ";}";
        // The empty entry before the first ';' is colour 0, which is why characterCodes adds one
        // to each list index.
        rtf += "}\n{\\colortbl;";
        for (const QColor& color : m_colors) {
            rtf += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
                   "\\blue" + QByteArray::number(color.blue()) + ";";
        }
        return rtf + "}\n" + body + "}\n";
    }

private:
    QByteArray paragraph(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        QByteArray text = "\\pard";
        // Only the horizontal bits count. Anything other than exactly centre, right or justify,
        // including no alignment at all, is written as left.
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        text += alignment == Qt::AlignHCenter   ? "\\qc"
                : alignment == Qt::AlignRight   ? "\\qr"
                : alignment == Qt::AlignJustify ? "\\qj"
                                                : "\\ql";
        text += "\\li" + QByteArray::number(pixelsToTwips(format.leftMargin()));
        text += "\\ri" + QByteArray::number(pixelsToTwips(format.rightMargin()));
        if (block.length() <= 1)
            text += run(block.charFormat(), QString()); // an empty paragraph keeps its size
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            text += run(fragment.fragment().charFormat(), fragment.fragment().text());
        return text;
    }

    // The mark that ends a line takes the line's own font, as its last character
    // does: it sets the height of the line, an empty one too.
    QByteArray paragraphMark(const QTextBlock& block)
    {
        QTextCharFormat format = block.charFormat();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            format = fragment.fragment().charFormat();
        return "{" + characterCodes(format) + "\\par}\n";
    }

    QByteArray run(const QTextCharFormat& format, const QString& text)
    {
        return "{" + characterCodes(format) + " " + escape(text) + "}";
    }

    QByteArray characterCodes(const QTextCharFormat& format)
    {
        // Properties the format leaves unset come from the document's default font.
        const QFont font = format.font().resolve(m_document.defaultFont());
        // A font sized in pixels reports a point size of -1, so the default font's point size is
        // used instead.
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : m_document.defaultFont().pointSizeF();
        QByteArray codes = "\\f" + QByteArray::number(indexOf(m_fonts, font.family()));
        // RTF sizes are in half-points: 10.5 points becomes \fs21.
        codes += "\\fs" + QByteArray::number(int(std::lround(points * 2)));
        codes += font.bold() ? "\\b" : "\\b0";
        codes += font.italic() ? "\\i" : "\\i0";
        codes += font.underline() ? "\\ul" : "\\ulnone";
        codes += font.strikeOut() ? "\\strike" : "\\strike0";
        const QColor color =
            format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(Qt::black);
        codes += "\\cf" + QByteArray::number(indexOf(m_colors, color) + 1);
        return codes;
    }

    template <typename T> static int indexOf(QList<T>& list, const T& value)
    {
        // A linear search. A value seen for the first time is appended and gets the next index.
        qsizetype index = list.indexOf(value);
        if (index < 0) {
            list.append(value);
            index = list.size() - 1;
        }
        return int(index);
    }

    static QByteArray escape(const QString& text)
    {
        QByteArray result;
        for (const QChar c : text) {
            const ushort code = c.unicode();
            // Backslash and braces are RTF's control characters, so each gets a backslash before
            // it.
            if (code == '\\' || code == '{' || code == '}')
                result += '\\' + QByteArray(1, char(code));
            else if (code == QChar::LineSeparator)
                result += "\\line ";
            else if (code < 0x80)
                result += char(code);
            else
                result += "\\u" + QByteArray::number(qint16(code)) + "?";
        }
        return result;
    }

    const QTextDocument& m_document;
    QStringList m_fonts;
    QList<QColor> m_colors;
};

} // namespace

QByteArray toRtf(const QTextDocument& document)
{
    return RtfBuilder(document).build();
}
