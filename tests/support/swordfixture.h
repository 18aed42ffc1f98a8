#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// A private SWORD library of small Bible modules made by osis2mod, which the
// data builder finds through SWORD_PATH (and HOME, so that the user's own
// ~/.sword stays out): set for the processes the test starts.
class SwordFixture {
public:
    using Verses = QList<QPair<QString, QString>>; // OSIS reference ("Ps.9.22"), text; in the book's order

    SwordFixture();
    ~SwordFixture();

    QString path() const { return m_dir.path(); }

    // Makes the module; false (with the reason as a test warning) where osis2mod fails.
    bool addBible(const QString& name, const QString& versification, const Verses& verses,
                  const QString& description = QString());
    // A module whose configuration is installed but whose text is not.
    void addUnreadableBible(const QString& name);

private:
    void writeConfiguration(const QString& name, const QString& versification, const QString& description);

    QTemporaryDir m_dir;
    QByteArray m_savedSwordPath;
    QByteArray m_savedHome;
};
