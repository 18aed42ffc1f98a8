#pragma once

#include "cursor.h"
#include "programdirectory.h"
#include "tablefilter.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class Connection;
class QSqlQuery;

// A cursor over the one table of a .db file in the program directory, in the order
// of its index, optionally narrowed by a book (and chapter) filter.
class Table : public Cursor {
public:
    explicit Table(const ProgramDirectory& directory);
    ~Table() override;

    // The file name, resolved ignoring letter case. Only while closed.
    void setTableName(const QString& fileName);
    QString tableName() const { return m_fileName; }

    // The order as column names separated by ";" ("Book;Chapter;Verse").
    void setIndexFieldNames(const QString& fieldNames);
    // The order as an index of the file ("IDX_BookAbbr"), with its collation.
    void setIndexName(const QString& indexName);

    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Holds the file locked against every other connection while open.
    void setExclusive(bool exclusive) { m_exclusive = exclusive; }

    void open();
    void close();
    bool isOpen() const;

    // "[book] = N", optionally followed by " and [chapter] = M"; empty for all rows.
    // Applied at once when open. Any other text raises DataError.
    void setFilter(const QString& filter);
    QString filter() const { return m_filter; }

    // Stands on the first row whose index key is equal to or greater than the text,
    // in the index's order and collation, or on the last row when none is.
    void findNearest(const QString& key);

    QStringList columnNames() const { return m_columns; }

private:
    friend class TableRewrite;

    struct OrderColumn {
        QString name;
        QString collation;
    };

    void requireOpen() const;
    void requireClosed(const char* what) const;
    void readSchema();
    void readIndex();
    void refresh();
    // Descending: the last row alone, for a nearest-key search beyond every key.
    enum class Order { Ascending, Descending };
    std::unique_ptr<QSqlQuery> select(const QString& extraCondition, const QVariant& extraValue,
                                      Order order = Order::Ascending) const;
    QString quotedTable() const;
    QString orderClause(Order order) const;

    ProgramDirectory m_directory;
    QString m_fileName;
    QString m_indexFieldNames;
    QString m_indexName;
    bool m_readOnly = false;
    bool m_exclusive = false;
    QString m_filter;
    std::optional<TableFilter> m_parsedFilter;
    std::shared_ptr<Connection> m_connection;
    QString m_sqlTable;
    QStringList m_columns;
    QList<OrderColumn> m_order;
};
