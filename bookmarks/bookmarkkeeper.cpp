/*
 * Runs the user's bookmark commands against a BookmarkStore and asks through the Prompt for notes,
 * file names and reports. Each command first calls ensureOpen, which opens the store once and
 * reports damage or failure, then tries again on a store that is still closed and lets that try
 * throw. Export and import go through the exchange file format. Import matches the store's
 * per-item merge flags to the parallel line lists to report skipped lines. The window frame is
 * kept as a named value in the store, and only while the store is open.
 */
#include "bookmarkkeeper.h"

#include "bookmarkexchange.h"
#include "dataerror.h"
#include "notedialog.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

BookmarkKeeper::BookmarkKeeper(const QString& filePath, Prompt& prompt, QWidget* window)
    : QObject(window)
    , m_store(filePath)
    , m_prompt(prompt)
    , m_window(window)
{
    setObjectName(QStringLiteral("BookmarkKeeper"));
}

void BookmarkKeeper::open()
{
    // Only the first call opens and reports, so the user hears of a failure once.
    if (m_openTried)
        return;
    m_openTried = true;
    try {
        const QString keptAs = m_store.open();
        // A non-empty name means the damaged file was moved there and a fresh store was made.
        if (!keptAs.isEmpty())
            m_prompt.error(m_window,
                           tr("The bookmarks file %1 is damaged. It was kept as %2, and the "
                              "bookmarks begin anew.")
                               .arg(QDir::toNativeSeparators(m_store.path()), QDir::toNativeSeparators(keptAs)));
    } catch (const DataError& error) {
        m_prompt.error(m_window, tr("The bookmarks cannot be opened from %1: %2")
                                     .arg(QDir::toNativeSeparators(m_store.path()), error.message()));
    }
}

// A store that could not be opened at the start is tried again by each command.
void BookmarkKeeper::ensureOpen()
{
    open();
    // This second open is not caught, so its DataError goes to whoever ran the command.
    if (!m_store.isOpen())
        m_store.open();
}

void BookmarkKeeper::addBookmark(const VerseSpan& passage)
{
    ensureOpen();
    NoteDialog dialog(tr("Add Bookmark"), referenceText(passage), QString(), m_window);
    if (m_prompt.runDialog(dialog) == QDialog::Accepted)
        m_store.add(passage, dialog.note());
}

void BookmarkKeeper::editNote(int book, int chapter, int verse)
{
    ensureOpen();
    // Only bookmarks with a note are found; where there is none the command does nothing.
    const std::optional<Bookmark> noted = m_store.notedAt(book, chapter, verse);
    if (!noted)
        return;
    NoteDialog dialog(tr("Edit Note"), referenceText(noted->passage), noted->note, m_window);
    if (m_prompt.runDialog(dialog) == QDialog::Accepted)
        m_store.setNote(noted->id, dialog.note());
}

void BookmarkKeeper::highlight(const VerseSpan& passage, const QString& colour)
{
    ensureOpen();
    // An empty colour clears the passage's highlights, because setHighlight deletes before it
    // inserts.
    m_store.setHighlight(passage.book, passage.chapter, passage.firstVerse, passage.lastVerse, colour);
}

FileRequest BookmarkKeeper::exchangeRequest(const QString& caption) const
{
    FileRequest request;
    request.caption = caption;
    request.filter = tr("Bookmark Files (*.csv);;All Files (*)");
    request.defaultSuffix = QStringLiteral("csv");
    request.proposedName = QStringLiteral("bookmarks.csv");
    return request;
}

void BookmarkKeeper::exportFile()
{
    ensureOpen();
    const QString fileName = m_prompt.saveFileName(m_window, exchangeRequest(tr("Export Bookmarks")));
    if (fileName.isEmpty())
        return;
    // Oldest first: an import adds them in that order, and lists them as they were.
    QList<Bookmark> bookmarks = m_store.bookmarks();
    // bookmarks() lists newest first, so reversing the list gives the order of making.
    std::reverse(bookmarks.begin(), bookmarks.end());
    const QByteArray contents = writeExchangeFile(bookmarks, m_store.highlights());
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw DataError(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

void BookmarkKeeper::importFile()
{
    ensureOpen();
    FileRequest request = exchangeRequest(tr("Import Bookmarks"));
    // Nothing is proposed as a name when a file is opened.
    request.proposedName.clear();
    const QString fileName = m_prompt.openFileName(m_window, request);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError(tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    ExchangeContents contents = readExchangeFile(file.readAll());
    // merge returns one flag per item, in the order given, at the same indexes as bookmarkLines
    // and highlightLines; false means the item was there already.
    const BookmarkStore::Merged merged = m_store.merge(contents.bookmarks, contents.highlights);
    QList<SkippedLine>& skipped = contents.skipped;
    for (int i = 0; i < merged.bookmarks.size(); ++i) {
        if (!merged.bookmarks[i])
            skipped.append({contents.bookmarkLines[i], tr("the bookmark is there already")});
    }
    for (int i = 0; i < merged.highlights.size(); ++i) {
        if (!merged.highlights[i])
            skipped.append({contents.highlightLines[i], tr("the verse is highlighted already")});
    }
    // Reasons from reading and from merging are sorted together by line. A stable sort keeps a
    // bookmark's reason ahead of the highlight reasons from the same line.
    std::stable_sort(skipped.begin(), skipped.end(),
                     [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
    QString report = tr("Imported %1 bookmarks and %2 highlighted verses from %3.")
                         .arg(merged.bookmarks.count(true))
                         .arg(merged.highlights.count(true))
                         .arg(QDir::toNativeSeparators(fileName));
    if (!skipped.isEmpty())
        report += tr("\n\nLeft out:");
    for (const SkippedLine& line : std::as_const(skipped))
        report += tr("\nline %1: %2").arg(line.line).arg(line.reason);
    m_prompt.information(m_window, report);
}

namespace {

const QString WindowKey = QStringLiteral("window");

} // namespace

// Kept only where the store is open: the program ends all the same.
void BookmarkKeeper::rememberWindow(const QRect& frame)
{
    if (!m_store.isOpen())
        return;
    // A frame of 10, 20, 800 by 600 is kept as "10,20,800,600". An empty frame is kept as an empty
    // text, which splits into one part and reads back as an empty rectangle.
    m_store.setValue(
        WindowKey,
        frame.isEmpty()
            ? QString()
            : QStringLiteral("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
}

QRect BookmarkKeeper::rememberedWindow()
{
    if (!m_store.isOpen())
        return QRect();
    const QStringList parts = m_store.value(WindowKey).split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    // A part that is not a number reads as 0.
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}
