/*
 * Runs one SQL statement, written as lines, over table files of the program directory. open()
 * makes a fresh in-memory engine connection, turns on case-sensitive like, and rewrites the joined
 * statement with attachTables(), which calls attachTable() once per distinct file name to attach
 * that file and name its first table. The prepared statement then gets every stored binding and
 * runs, and its forward-only result becomes the Cursor's. The lines and the bindings stay across
 * open() and close(); the connection and the result live only between them.
 */
#include "query.h"

#include "connection.h"
#include "dataerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

Query::Query(const ProgramDirectory& directory)
    : m_directory(directory)
{}

Query::~Query()
{
    close();
}

void Query::bindValue(const QString& placeholder, const QVariant& value)
{
    m_bindings.insert(placeholder, value);
}

void Query::open()
{
    // Reopening starts over: the old result and connection, with every file they attached, go
    // first.
    close();
    m_connection = std::make_unique<Connection>(QStringLiteral(":memory:"), waitWhileBusyOption());
    try {
        m_connection->execute(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        const QString statement = attachTables(m_sql.join(QLatin1Char('\n')));
        auto query = std::make_unique<QSqlQuery>(m_connection->database());
        query->setForwardOnly(true);
        if (!query->prepare(statement))
            throw DataError(engineMessage(query->lastError()));
        for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it)
            query->bindValue(it.key(), it.value());
        if (!query->exec())
            throw DataError(engineMessage(query->lastError()));
        setResult(std::move(query));
    } catch (...) {
        // Any failure leaves the query closed, with no half-made connection, before the error goes
        // on.
        close();
        throw;
    }
}

void Query::close()
{
    // The result reads through the connection, so it is released first.
    clearResult();
    m_connection.reset();
}

// Each table file the statement names is attached under a schema of its own, and
// the name in the statement becomes that schema's table.
QString Query::attachTables(const QString& statement)
{
    // A file name is either quoted, any characters but quotes before .db, or bare: word
    // characters, ~ and - before .db, not part of a longer word, a dotted name or a quoted name.
    static const QRegularExpression tableFile(
        QStringLiteral("\"([^\"]+\\.db)\"|(?<![\\w.\"])([\\w~-]+\\.db)(?![\\w\"])"),
        QRegularExpression::CaseInsensitiveOption);

    QHash<QString, QString> attached;
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : tableFile.globalMatch(statement)) {
        const QString fileName = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
        // Names that differ only in letter case are one file, attached once: in kjvbible.db join
        // "KJVBible.db" both become the table of schema t0, and a second distinct file gets t1.
        const QString key = fileName.toLower();
        if (!attached.contains(key))
            attached.insert(key, attachTable(fileName, QStringLiteral("t%1").arg(attached.size())));
        // The whole match, quotes included, is replaced; the text between matches is copied as it
        // stands.
        result += statement.mid(copied, match.capturedStart() - copied) + attached.value(key);
        copied = match.capturedEnd();
    }
    return result + statement.mid(copied);
}

// Returns the attached file's table as the statement is to name it.
QString Query::attachTable(const QString& fileName, const QString& schema)
{
    // Resolved ignoring letter case, then checked, so a missing file is named as the statement
    // wrote it.
    const QString path = m_directory.resolve(fileName);
    if (!QFileInfo::exists(path))
        throw DataError(QCoreApplication::translate("DataError", "Table does not exist. File: %1").arg(fileName));
    QSqlQuery attach(m_connection->database());
    // The path goes in as a bound value; the schema is a generated name, t and a number.
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + schema);
    attach.addBindValue(path);
    if (!attach.exec())
        throw DataError(engineMessage(attach.lastError()));

    QSqlQuery firstTable(m_connection->database());
    const QString lookup =
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY rowid LIMIT 1");
    // The file's first table by rowid stands for the file; a file with none, or whose catalogue
    // cannot be read, is refused.
    if (!firstTable.exec(lookup.arg(schema)) || !firstTable.next())
        throw DataError(QCoreApplication::translate("DataError", "The file holds no table: %1").arg(fileName));
    // A table Verses in schema t0 comes back as t0."Verses".
    return schema + QStringLiteral(".\"") + firstTable.value(0).toString() + QLatin1Char('"');
}
