/*
 * Tests two text cleanups with data-driven rows: verseWords, which reduces a verse's OSIS markup
 * to plain words, and cleanHtml, which reduces commentary XHTML to a few kept tags. cleanHtml is
 * tested twice, once as it is and once with a function passed in that turns a scripture reference
 * into an address. The scriptureLinks rows show which links are rewritten, which are reduced to
 * their text, and how the reference is decoded before it is handed over. Each test slot only
 * fetches its row and compares; the cases live in the _data slots.
 */
#include "testmain.h"
#include "textcleanup.h"

class TestTextCleanup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verseWords_data();
    void verseWords();
    void cleanHtml_data();
    void cleanHtml();
    void scriptureLinks_data();
    void scriptureLinks();
};

void TestTextCleanup::verseWords_data()
{
    QTest::addColumn<QString>("osis");
    QTest::addColumn<QString>("expected");

    // Together, the note rows fix the blank rule. A removed note leaves one blank between words,
    // none before punctuation, and never doubles a blank already there.
    QTest::newRow("note between words keeps them apart")
        << QStringLiteral("<w>God</w><note placement=\"foot\">Elohim</note><w>created</w>")
        << QStringLiteral("God created");
    QTest::newRow("note before punctuation adds nothing")
        << QStringLiteral("word<note>x</note>, more") << QStringLiteral("word, more");
    QTest::newRow("note after comma keeps a blank")
        << QStringLiteral("Jude,<note>x</note>a servant") << QStringLiteral("Jude, a servant");
    QTest::newRow("note beside a blank adds none")
        << QStringLiteral("born <note>x</note>Son") << QStringLiteral("born Son");
    // Everything inside a note goes with it, including nested elements and non-Latin text.
    QTest::newRow("note with markup inside")
        << QStringLiteral("a<note><reference>3:16</reference>μονογενη</note>b") << QStringLiteral("a b");
    QTest::newRow("empty note element") << QStringLiteral("a<note n=\"1\"/> b") << QStringLiteral("a b");
    QTest::newRow("psalm title dropped") << QStringLiteral("<title type=\"psalm\">A Psalm of David.</title>LORD, how")
                                         << QStringLiteral("LORD, how");
    QTest::newRow("two notes") << QStringLiteral("a<note>1</note>b<note>2</note>c") << QStringLiteral("a b c");
    QTest::newRow("line break between words") << QStringLiteral("praise<lb/>him") << QStringLiteral("praise him");
    QTest::newRow("inline tags keep words whole")
        << QStringLiteral("<w lemma=\"strong:G2036 G0846\">díjole</w>: <w>Rabbí</w>")
        << QStringLiteral("díjole: Rabbí");
    // Typographic quotes become ASCII, and the blank between the quotation's end and the question
    // mark is dropped: ‘walk’ ? becomes 'walk'?".
    QTest::newRow("blank after a quotation's end before its question mark")
        << QStringLiteral("<q>\u2018walk\u2019</q> ?\u201D") << QStringLiteral("'walk'?\"");
    QTest::newRow("blanks around a note before punctuation")
        << QStringLiteral("coins</q> <note>An assarion</note> <q marker=\"\">? Not") << QStringLiteral("coins? Not");
    QTest::newRow("a blank between words stays") << QStringLiteral("<w>a</w> <w>b</w>.") << QStringLiteral("a b.");
    // A stray backslash marker and an unmatched closing tag are both dropped, leaving only the
    // words.
    QTest::newRow("USFM marker left in the text")
        << QStringLiteral("by my name \\nd <w lemma=\"strong:H3068\">JEHOVAH</w></divineName> was I")
        << QStringLiteral("by my name JEHOVAH was I");
    // A divine name comes out in capitals whatever its case in the markup, so Lord becomes LORD,
    // even when nested inside added words.
    QTest::newRow("a divine name in added words keeps its capitals")
        << QStringLiteral("meet <transChange type=\"added\">the <seg type=\"x-nested\"><divineName>Lord</divineName>"
                          "</seg></transChange> <w>yonder</w>.")
        << QStringLiteral("meet the LORD yonder.");
    // A possessive ending keeps its small s, and the curly apostrophe is made straight, giving
    // LORD's for both spellings.
    QTest::newRow("a divine name's possessive keeps its case")
        << QStringLiteral("the <divineName><w lemma=\"strong:H3068\">LORD\u2019s</w></divineName> &amp; "
                          "<divineName>Lord's</divineName> house")
        << QStringLiteral("the LORD's & LORD's house");
    // Speaker labels and the line-group milestones beside them are not verse text; only the blank
    // between kept words survives.
    QTest::newRow("a speaker's label is not verse text")
        << QStringLiteral(
               "<speaker>Beloved</speaker> <lg sID=\"g1\"/> <l level=\"1\" sID=\"g2\"/>Let <w>him</w> kiss me")
        << QStringLiteral("Let him kiss me");
    QTest::newRow("a speaker's label within the verse")
        << QStringLiteral("<w>milk</w>.<l eID=\"g3\"/> <lg eID=\"g4\"/> <speaker>Friends</speaker> <lg sID=\"g5\"/>"
                          "<w>Eat</w>, friends!")
        << QStringLiteral("milk. Eat, friends!");
    // Anything after a chapter's or book's closing milestone is cut off, together with the blank
    // before it.
    QTest::newRow("back matter after the chapter's end")
        << QStringLiteral("saints. Amen. <chapter eID=\"Rev.22\"/><div eID=\"g1\" type=\"x-p\"/> "
                          "<div type=\"glossary\"/> Abaddon is Hebrew for destruction.")
        << QStringLiteral("saints. Amen.");
    QTest::newRow("back matter after the book's end")
        << QStringLiteral("Amen. <div type=\"book\" eID=\"b1\" osisID=\"Mal\"/> Introduction")
        << QStringLiteral("Amen.");
    QTest::newRow("typographic quotes as typed")
        << QStringLiteral("\u201CThe Lord\u2019s \u2018day\u2019\u201D") << QStringLiteral("\"The Lord's 'day'\"");
    QTest::newRow("paragraph sign") << QStringLiteral("\u00B6 For God so loved") << QStringLiteral("For God so loved");
    QTest::newRow("blanks folded and trimmed")
        << QStringLiteral("  Blessed are\nthe undefiled \n") << QStringLiteral("Blessed are the undefiled");
    // &#8217; decodes to a curly apostrophe, which is then made straight like the quotes above;
    // the blank before it stays.
    QTest::newRow("entities decoded") << QStringLiteral("Jacob &amp; Esau &#8217;s &lt;x&gt;")
                                      << QStringLiteral("Jacob & Esau 's <x>");
}

void TestTextCleanup::verseWords()
{
    QFETCH(QString, osis);
    QFETCH(QString, expected);
    // The :: is needed because this slot has the same name as the free function it tests.
    QCOMPARE(::verseWords(osis), expected);
}

void TestTextCleanup::cleanHtml_data()
{
    QTest::addColumn<QString>("xhtml");
    QTest::addColumn<QString>("expected");

    // Breaks become paragraph boundaries: text between br tags is wrapped in p, the heading loses
    // its attributes and stays outside any paragraph, and the wrapping div goes.
    QTest::newRow("heading and paragraphs")
        << QStringLiteral("<div sID=\"x\"><h3 class=\"title x-s2\">Chapter 2</h3>\n<br />First.<br "
                          "/><br />Second.</div>")
        << QStringLiteral("<h3>Chapter 2</h3>\n<p>First.</p>\n<p>Second.</p>");
    QTest::newRow("links keep their text")
        << QStringLiteral("See <a href=\"passagestudy.jsp?value=Exod.6.16\">Ex 6:16</a>.")
        << QStringLiteral("<p>See Ex 6:16.</p>");
    QTest::newRow("bold kept, spans dropped")
        << QStringLiteral("<span class=\"x\"><b>Verses 1-2</b></span>") << QStringLiteral("<p><b>Verses 1-2</b></p>");
    // A table is kept with its inner tags; only its newlines are folded into blanks.
    QTest::newRow("table kept whole")
        << QStringLiteral("<table><tbody>\n <tr><td>Light.</td><td>(3-5)</td></tr>\n</tbody></table>")
        << QStringLiteral("<table><tbody> <tr><td>Light.</td><td>(3-5)</td></tr> </tbody></table>");
    // Input made only of breaks and blanks gives a null QString, not an empty paragraph.
    QTest::newRow("nothing but breaks") << QStringLiteral("<br /> <br />") << QString();
}

void TestTextCleanup::cleanHtml()
{
    QFETCH(QString, xhtml);
    QFETCH(QString, expected);
    QCOMPARE(::cleanHtml(xhtml), expected);
}

void TestTextCleanup::scriptureLinks_data()
{
    QTest::addColumn<QString>("xhtml");
    QTest::addColumn<QString>("expected");

    // The form of link a commentary uses for a scripture reference: %1 is the OSIS value and %2
    // the text shown.
    const QString study =
        QStringLiteral("<a class=\"\" href=\"passagestudy.jsp?action=showRef&type=scripRef&value=%1&module=\">%2</a>");
    QTest::newRow("a reference links to its address")
        << QStringLiteral("See ") + study.arg(QStringLiteral("Acts.2.25-Acts.2.31"), QStringLiteral("Ac 2:25-31")) +
               QStringLiteral(".")
        << QStringLiteral("<p>See <a href=\"address of Acts.2.25-Acts.2.31\">Ac 2:25-31</a>.</p>");
    // The href's &amp; must be unescaped to find the value, and %20 is decoded, so the function
    // receives "Ps.23 1".
    QTest::newRow("escaped ampersands and an encoded value")
        << QStringLiteral(
               "<a href=\"passagestudy.jsp?action=showRef&amp;type=scripRef&amp;value=Ps.23%201&amp;module=\">x</a>")
        << QStringLiteral("<p><a href=\"address of Ps.23 1\">x</a></p>");
    // When the function returns an empty string, the anchor is dropped and only its text is kept.
    QTest::newRow("a reference without an address keeps its text")
        << study.arg(QStringLiteral("Tob.1.1"), QStringLiteral("Tob 1:1")) << QStringLiteral("<p>Tob 1:1</p>");
    // Anchors that are not scripture references, a name-only anchor and a Strong's link here, keep
    // only their text.
    QTest::newRow("other links keep their text")
        << QStringLiteral(
               "<a name=\"x\"/>more <a href=\"passagestudy.jsp?action=showStrongs&type=Greek&value=25\">love</a>")
        << QStringLiteral("<p>more love</p>");
}

void TestTextCleanup::scriptureLinks()
{
    QFETCH(QString, xhtml);
    QFETCH(QString, expected);
    // The lambda refuses any reference starting with "Tob" with an empty string and otherwise
    // returns a marked string. Each expected href therefore shows exactly which reference
    // cleanHtml passed on.
    QCOMPARE(::cleanHtml(xhtml,
                         [](const QString& reference) {
                             return reference.startsWith(QLatin1String("Tob"))
                                        ? QString()
                                        : QStringLiteral("address of ") + reference;
                         }),
             expected);
}

VELLAMOR_TEST_MAIN(TestTextCleanup)
#include "tst_textcleanup.moc"
