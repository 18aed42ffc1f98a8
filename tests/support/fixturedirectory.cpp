/*
 * Fills a test's temporary program directory. createTable makes one SQLite file per table through
 * a short-lived named connection, and writeFile writes any other file. savedPassages reads
 * settings.db back through the program's own Table class. SQL failures become std::runtime_error,
 * so a broken fixture stops the test at once.
 */
#include "fixturedirectory.h"

#include "table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <stdexcept>

namespace {

// Throws with the driver's error text when a statement fails.
void run(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        throw std::runtime_error(query.lastError().text().toStdString());
}

} // namespace

FixtureDirectory::FixtureDirectory() = default;

void FixtureDirectory::createTable(const QString& fileName, const QString& columns, const QList<QVariantList>& rows,
                                   const QStringList& statements)
{
    // Each file gets its own connection name, so tables made for different files never share a
    // connection.
    const QString connection = QStringLiteral("fixture-") + fileName;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(filePath(fileName));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        // The table is named after the file: "kjvbible.db" becomes kjvbible.
        const QString table = QFileInfo(fileName).completeBaseName();
        QSqlQuery query(db);
        run(query, QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, columns));
        // All rows are inserted in one transaction.
        db.transaction();
        for (const QVariantList& row : rows) {
            QStringList marks;
            // One placeholder per value, so a three-value row gives "?,?,?"; rows may differ in
            // length because the statement is prepared again for each row.
            for (int i = 0; i < row.size(); ++i)
                marks << QStringLiteral("?");
            query.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marks.join(QLatin1Char(','))));
            for (const QVariant& value : row)
                query.addBindValue(value);
            if (!query.exec())
                throw std::runtime_error(query.lastError().text().toStdString());
        }
        db.commit();
        // Extra statements run after the rows are committed, so an index is built over the data
        // already present.
        for (const QString& statement : statements)
            run(query, statement);
    }
    // Runs only after db and query have left scope, because Qt warns when a connection still in
    // use is removed.
    QSqlDatabase::removeDatabase(connection);
}

void FixtureDirectory::writeFile(const QString& relativeName, const QByteArray& contents)
{
    const QString target = filePath(relativeName);
    // Creates any missing parent folders first, so a name like "help/index.htm" works.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write fixture file " + target.toStdString());
}

QList<VerseRef> FixtureDirectory::savedPassages() const
{
    Table saved(programDirectory());
    saved.setTableName(QStringLiteral("settings.db"));
    // Rows are read in the order of the Order column.
    saved.setIndexFieldNames(QStringLiteral("Order"));
    saved.open();
    QList<VerseRef> passages;
    for (saved.first(); !saved.eof(); saved.next()) {
        passages.append(
            {saved.field(QStringLiteral("version")).asText(), saved.field(QStringLiteral("book")).asInteger(),
             saved.field(QStringLiteral("chapter")).asInteger(), saved.field(QStringLiteral("verse")).asInteger()});
    }
    return passages;
}
