#pragma once

#include "fieldvalue.h"

#include <QString>
#include <QStringList>

#include <memory>

class QSqlQuery;

// Rows of a result, read one at a time and forward only: First, Next, the end
// test and a column of the current row by name (letter case ignored). Past the
// last row eof() is true and no row is current. A failure of the engine while
// it steps through the rows (a damaged file, say) raises DataError: a result is
// never cut short in silence.
class Cursor {
public:
    Cursor();
    virtual ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Back to the first row: the result is read again unless it still stands there.
    void first();
    void next();
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }

    // Raises DataError when there is no result or no such column.
    FieldValue field(const QString& name) const;

protected:
    // Takes an executed query as the result and stands on its first row.
    void setResult(std::unique_ptr<QSqlQuery> query);
    void clearResult();
    bool hasResult() const { return m_query != nullptr; }

private:
    void requireResult() const;
    // Moves on one row; false past the last.
    bool step();

    std::unique_ptr<QSqlQuery> m_query;
    QStringList m_columns;
    bool m_bof = true;
    bool m_eof = true;
};
