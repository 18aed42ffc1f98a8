#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlError;

// One named SQLite connection, closed and removed with the object.
class Connection {
public:
    Connection(const QString& databaseName, const QString& connectOptions);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase database() const;

    // The one read-only connection to the file that every reader of it shares
    // while any holds it: the engine's schema and page cache are held once,
    // however many windows read the file. Raises DataError where it cannot open.
    static std::shared_ptr<Connection> sharedReadOnly(const QString& databaseName, const QString& connectOptions);

    // Runs a statement that returns no rows; raises DataError on failure.
    void execute(const QString& statement) const;

private:
    QString m_name;
};

// The engine's message of a failed operation.
QString engineMessage(const QSqlError& error);
