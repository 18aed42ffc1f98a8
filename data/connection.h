#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// One named SQLite connection, closed and removed with the object.
class Connection {
public:
    Connection(const QString& databaseName, const QString& connectOptions);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase database() const;

    // Runs a statement that returns no rows; raises DataError on failure.
    void execute(const QString& statement) const;

private:
    QString m_name;
};

// The connect option that lets a statement wait a few seconds for a file that
// another process holds (a backup, a query run by hand) before it fails.
QString waitWhileBusyOption();

// The engine's message of a failed operation.
QString engineMessage(const QSqlError& error);
