/*
 * A table model over search results that are held as verse indices into a shared VerseText. No
 * strings are stored: cell() builds each one when it is asked for, so a large result costs nothing
 * until its rows are shown. Model row r is result row r + 1 in cell() and passage(). setRows swaps
 * all of the state inside one model reset, and clear() is setRows with empty values. The text
 * column also answers MatchedWordsRole with keyword ranges worked out from the verse's text on
 * each request.
 */
#include "searchresultsmodel.h"

#include "matchranges.h"
#include "versetext.h"

#include <QStringList>

namespace {

// The columns are version, book, chapter, verse and text, which match the titles in headerData.
constexpr int Columns = 5;
constexpr int TextColumn = 4;

} // namespace

SearchResultsModel::SearchResultsModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

int SearchResultsModel::rowCount(const QModelIndex& parent) const
{
    // At least one row, so an empty result still shows one blank row; cell() returns empty strings
    // for it.
    return parent.isValid() ? 0 : std::max(1, resultCount());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The ranges are computed again on every request, usually once for each paint of a visible
    // cell.
    if (role == MatchedWordsRole && index.column() == TextColumn)
        return QVariant::fromValue(keywordRanges(cell(TextColumn, index.row() + 1), m_keywords));
    if (role != Qt::DisplayRole)
        return {};
    // The model's 0-based row becomes cell()'s 1-based row.
    return cell(index.column(), index.row() + 1);
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles{tr("Version"), tr("Book"), tr("Ch"), tr("Vs"), tr("Text")};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    // value() gives an empty string for sections outside 0 to 4.
    return titles.value(section);
}

void SearchResultsModel::setRows(const QString& version, std::shared_ptr<const VerseText> text, QVector<int> verses,
                                 const QStringList& keywords)
{
    beginResetModel();
    m_keywords = keywords;
    m_version = version;
    m_text = std::move(text);
    m_verses = std::move(verses);
    endResetModel();
}

void SearchResultsModel::clear()
{
    setRows(QString(), nullptr, {}, {});
}

QString SearchResultsModel::cell(int column, int row) const
{
    // With no results, row 1 is greater than resultCount() of 0, so the blank row's cells come
    // back empty.
    if (row < 1 || row > resultCount())
        return QString();
    const int index = m_verses.at(row - 1);
    const VerseText::Verse& verse = m_text->verse(index);
    switch (column) {
    case 0:
        return m_version;
    case 1:
        return m_text->bookName(verse.book);
    case 2:
        return QString::number(verse.chapter);
    case 3:
        return QString::number(verse.verse);
    case TextColumn:
        return m_text->text(index);
    default:
        return QString();
    }
}

VerseRef SearchResultsModel::passage(int row) const
{
    // Callers must pass a row from 1 to resultCount(), because the index is not checked here.
    const VerseText::Verse& verse = m_text->verse(m_verses.at(row - 1));
    return {m_version, verse.book, verse.chapter, verse.verse};
}
