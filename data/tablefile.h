#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// The one table of a table file, read through the engine's C interface: text
// comes as the UTF-8 bytes the file holds, with no conversion on the way. It
// opens its own read-only connection, so it may be used on any thread.
class TableFile {
public:
    // A row of a statement, valid while the call that receives it runs.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement)
            : m_statement(statement)
        {}
        int integer(int column) const;
        // Empty for a null value.
        QByteArrayView text(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // The file at the path, named in errors by the name it was asked for.
    // Raises DataError as Query does: the file missing, holding no table, or
    // unreadable.
    TableFile(const QString& path, const QString& name);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Runs "select COLUMNS from the table TAIL" and hands over each row in turn.
    // Both are the program's own text, never the user's.
    void select(const QString& columns, const QString& tail, const std::function<void(const Row&)>& row) const;

private:
    void run(const QByteArray& sql, const std::function<void(const Row&)>& row) const;
    [[noreturn]] void fail() const;
    QString quotedTableName() const;

    QString m_name;
    sqlite3* m_db = nullptr;
};
