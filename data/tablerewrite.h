#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Table;

// Replaces every row of an open table inside one transaction: the rows are emptied
// when it starts, appended one by one, and only commit() makes the change stick.
// A rewrite destroyed before commit(), by an error or otherwise, leaves the old rows.
class TableRewrite {
public:
    explicit TableRewrite(Table& table);
    ~TableRewrite();
    TableRewrite(const TableRewrite&) = delete;
    TableRewrite& operator=(const TableRewrite&) = delete;

    void append();
    // Column names are matched ignoring letter case; an unknown one raises DataError.
    void setValue(const QString& column, const QVariant& value);
    void post();
    void commit();

private:
    Table& m_table;
    bool m_active = false;
    QList<QPair<QString, QVariant>> m_row;
};
