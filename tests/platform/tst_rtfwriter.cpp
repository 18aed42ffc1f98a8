#include "rtfwriter.h"
#include "testmain.h"

#include <QTextCursor>
#include <QTextDocument>

#include <cctype>

namespace {

struct Font {
    int face = 0;
    int halfPoints = 24; // RTF's own default size
    bool operator==(const Font& other) const { return face == other.face && halfPoints == other.halfPoints; }
};

// The font in effect at each \par, read as an RTF reader does: a group keeps
// what its controls set, and a closed group gives the earlier font back.
QList<Font> paragraphMarkFonts(const QByteArray& rtf)
{
    QList<Font> marks;
    QList<Font> groups{Font()};
    for (qsizetype at = 0; at < rtf.size(); ++at) {
        const char c = rtf.at(at);
        if (c == '{') {
            groups.append(groups.last());
        } else if (c == '}') {
            groups.removeLast();
        } else if (c == '\\') {
            qsizetype end = at + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(end))))
                ++end;
            const QByteArray word = rtf.mid(at + 1, end - at - 1);
            qsizetype number = end;
            while (number < rtf.size() &&
                   (std::isdigit(static_cast<unsigned char>(rtf.at(number))) || rtf.at(number) == '-'))
                ++number;
            const int value = rtf.mid(end, number - end).toInt();
            if (word == "par")
                marks.append(groups.last());
            else if (word == "f")
                groups.last().face = value;
            else if (word == "fs")
                groups.last().halfPoints = value;
            at = word.isEmpty() ? at + 1 : number - 1; // an escaped character is passed over
        }
    }
    return marks;
}

QTextCharFormat fontFormat(const QString& face, int points)
{
    QTextCharFormat format;
    format.setFontFamilies({face});
    format.setFontPointSize(points);
    return format;
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachParagraphMarkHasItsLinesFont();
};

// A chapter as the reader lays it out: an empty line and the heading in the
// heading's font, an empty line in the text's, a verse. Each mark sets the
// height of its line, so it must be in the line's font.
void TestRtfWriter::eachParagraphMarkHasItsLinesFont()
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    QTextCursor cursor(&document);
    const QTextCharFormat heading = fontFormat(QStringLiteral("Liberation Serif"), 18);
    const QTextCharFormat text = fontFormat(QStringLiteral("Liberation Sans"), 9);
    cursor.setBlockCharFormat(heading);
    cursor.insertBlock(QTextBlockFormat(), heading);
    cursor.insertText(QStringLiteral("John 3"), heading);
    cursor.insertBlock(QTextBlockFormat(), text);
    cursor.insertBlock(QTextBlockFormat(), text);
    cursor.insertText(QStringLiteral("16 For God so loved the world"), text);

    const QByteArray rtf = toRtf(document);
    const QList<Font> marks = paragraphMarkFonts(rtf);
    QCOMPARE(marks.size(), 3);
    QVERIFY2(marks.at(0).halfPoints == 36 && marks.at(1).halfPoints == 36, rtf.constData());
    QCOMPARE(marks.at(0), marks.at(1));
    QCOMPARE(marks.at(2).halfPoints, 18);
    QVERIFY(!(marks.at(2) == marks.at(1)));
}

VELLAMOR_TEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
