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

// The engine's message of a failed operation.
QString engineMessage(const QSqlError& error);
