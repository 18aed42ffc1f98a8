#pragma once

#include "cursor.h"
#include "programdirectory.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class Connection;

// An SQL statement over the tables of the program directory, written as lines of
// text. Tables are named by their file names ("kjvbible.db", quoted or bare);
// values come in only as bound parameters (":name"). "like" is case-sensitive.
class Query : public Cursor {
public:
    explicit Query(const ProgramDirectory& directory);
    ~Query() override;

    QStringList& sql() { return m_sql; }
    void bindValue(const QString& placeholder, const QVariant& value);

    void open();
    void close();
    bool isOpen() const { return hasResult(); }

private:
    QString attachTables(const QString& statement);
    QString attachTable(const QString& fileName, const QString& schema);

    ProgramDirectory m_directory;
    QStringList m_sql;
    QVariantMap m_bindings;
    std::unique_ptr<Connection> m_connection;
};
