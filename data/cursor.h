#pragma once

#include "fieldvalue.h"

#include <QString>

#include <memory>

class QSqlQuery;

// Rows of a result, read one at a time: First, Next, the end test and a column
// of the current row by name (letter case ignored). After Next has run past the
// last row, the last row stays current and eof() is true.
class Cursor {
public:
    Cursor();
    virtual ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    void first();
    void next();
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }

    // Raises DataError when there is no result or no such column.
    FieldValue field(const QString& name) const;

protected:
    // Takes an executed query as the result and stands on its first row.
    void setResult(std::unique_ptr<QSqlQuery> query);
    // Stands on the last row (none when the result is empty).
    void goToLast();
    void clearResult();
    bool hasResult() const { return m_query != nullptr; }

private:
    std::unique_ptr<QSqlQuery> m_query;
    bool m_bof = true;
    bool m_eof = true;
};
