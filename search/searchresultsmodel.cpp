#include "searchresultsmodel.h"

namespace {

constexpr int Columns = 5;

QStringList emptyRow()
{
    return QStringList(Columns, QString());
}

} // namespace

SearchResultsModel::SearchResultsModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows{emptyRow()}
{}

int SearchResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_rows.at(index.row()).at(index.column());
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{QStringLiteral("Version"), QStringLiteral("Book"), QStringLiteral("Ch"),
                                    QStringLiteral("Vs"), QStringLiteral("Text")};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return titles.value(section);
}

void SearchResultsModel::setRows(QVector<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    if (m_rows.isEmpty())
        m_rows.append(emptyRow());
    endResetModel();
}

void SearchResultsModel::clear()
{
    setRows({});
}

QString SearchResultsModel::cell(int column, int row) const
{
    if (row < 1 || row > m_rows.size() || column < 0 || column >= Columns)
        return QString();
    return m_rows.at(row - 1).at(column);
}
