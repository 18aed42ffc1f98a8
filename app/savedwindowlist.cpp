/*
 * Keeps the saved reader windows in the table behind TableSettings, opened exclusively and indexed
 * on Order. Every open and read step runs inside reading(), so any DataError it raises sets
 * m_unread. Only finding the list empty or finishing read() clears that flag, and write() refuses
 * while it is set, so a list this run never saw whole is not overwritten.
 */
#include "savedwindowlist.h"

#include "dataerror.h"
#include "savedwindowtable.h"
#include "tablerewrite.h"

#include <QCoreApplication>

SavedWindowList::SavedWindowList(const ProgramDirectory& directory, WhenMissing whenMissing)
    : m_directory(directory)
    , m_whenMissing(whenMissing)
    , TableSettings(directory)
{
    TableSettings.setTableName(QStringLiteral("settings.db"));
    TableSettings.setIndexFieldNames(QStringLiteral("Order"));
    TableSettings.setExclusive(true);
}

template <class Step> auto SavedWindowList::reading(Step step)
{
    try {
        return step();
    } catch (const DataError&) {
        m_unread = true;
        throw;
    }
}

void SavedWindowList::open()
{
    reading([this] {
        // Only in Make mode is a missing file first created as an empty list.
        if (m_whenMissing == WhenMissing::Make && !m_directory.exists(QStringLiteral("settings.db")))
            createSavedWindowList(path());
        TableSettings.open();
    });
}

QString SavedWindowList::path() const
{
    return m_directory.resolve(QStringLiteral("settings.db"));
}

bool SavedWindowList::isEmpty()
{
    const bool empty = reading([this] {
        TableSettings.first();
        return TableSettings.eof();
    });
    // An empty list counts as read whole, while a non-empty one stays marked as it was until
    // read() finishes.
    if (empty)
        m_unread = false;
    return empty;
}

void SavedWindowList::read(const std::function<void(const VerseRef&)>& openReader)
{
    reading([this, &openReader] {
        for (TableSettings.first(); !TableSettings.eof(); TableSettings.next()) {
            const FieldValue version = TableSettings.field(QStringLiteral("version"));
            openReader({version.isNull() ? defaultVersion() : version.asText(),
                        TableSettings.field(QStringLiteral("book")).asInteger(),
                        TableSettings.field(QStringLiteral("chapter")).asInteger(),
                        TableSettings.field(QStringLiteral("verse")).asInteger()});
        }
    });
    // This line is reached only when every row was handed over, since a throw leaves through
    // reading() first.
    m_unread = false;
}

void SavedWindowList::write(const QList<SavedReader>& readers)
{
    if (m_unread) {
        throw DataError(QCoreApplication::translate(
            "SavedWindowList", "the list could not be read at the start, so it was kept as it was rather "
                               "than replaced by this run's windows"));
    }
    TableRewrite rewrite(TableSettings);
    for (int n = 0; n < readers.size(); ++n) {
        const SavedReader& reader = readers.at(n);
        rewrite.append();
        // Order takes the position in readers, so the index gives the list back in the order it
        // was passed in.
        rewrite.setValue(QStringLiteral("Order"), n);
        rewrite.setValue(QStringLiteral("version"), reader.passage.version);
        rewrite.setValue(QStringLiteral("book"), reader.passage.book);
        rewrite.setValue(QStringLiteral("chapter"), reader.passage.chapter);
        rewrite.setValue(QStringLiteral("verse"), reader.passage.verse);
        rewrite.setValue(QStringLiteral("top"), reader.bounds.top());
        rewrite.setValue(QStringLiteral("left"), reader.bounds.left());
        rewrite.setValue(QStringLiteral("height"), reader.bounds.height());
        rewrite.setValue(QStringLiteral("width"), reader.bounds.width());
        rewrite.post();
    }
    rewrite.commit();
}
