/*
 * Wraps a QSqlDatabase registered under a generated name unique in the process, so several
 * connections, even to one file, never collide in Qt's registry. The registration is removed when
 * the object is destroyed. sharedReadOnly keeps weak pointers keyed by file and options, so a
 * shared connection lives only while some caller holds it.
 */
#include "connection.h"

#include "dataerror.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString nextConnectionName()
{
    static quint64 counter = 0;
    // Every call gives a new name, suffixed 1, then 2, and so on.
    return QStringLiteral("vellamor-%1").arg(++counter);
}

} // namespace

QString engineMessage(const QSqlError& error)
{
    // The database's own text is preferred; the driver's text is used when the database gave none.
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

Connection::Connection(const QString& databaseName, const QString& connectOptions)
    : m_name(nextConnectionName())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(databaseName);
    db.setConnectOptions(connectOptions);
    if (!db.open()) {
        const QString message = engineMessage(db.lastError());
        // The local handle is dropped before removeDatabase, which expects no live copies of the
        // connection.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DataError(message);
    }
}

Connection::~Connection()
{
    database().close();
    QSqlDatabase::removeDatabase(m_name);
}

std::shared_ptr<Connection> Connection::sharedReadOnly(const QString& databaseName, const QString& connectOptions)
{
    static QHash<QString, std::weak_ptr<Connection>> shared;
    // The newline keeps a file name and its options from running together into another pair's key.
    const QString key = databaseName + QLatin1Char('\n') + connectOptions;
    // An expired entry locks to null, and a fresh connection then replaces it.
    if (std::shared_ptr<Connection> open = shared.value(key).lock())
        return open;
    auto created = std::make_shared<Connection>(databaseName, connectOptions);
    shared.insert(key, created);
    return created;
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void Connection::execute(const QString& statement) const
{
    QSqlQuery query(database());
    if (!query.exec(statement))
        throw DataError(engineMessage(query.lastError()));
}
