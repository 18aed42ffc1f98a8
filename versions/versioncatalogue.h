#pragma once

#include "programdirectory.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A SWORD Bible module installed on this machine, as the data builder lists it.
struct SwordBible {
    QString name;
    QString language;
    QString description;
    QString versification;
};

// The lines of the data builder's "list": name, language, description and
// versification, separated by tabs. Lines with fewer fields are passed over.
QList<SwordBible> parseBibleList(const QString& output);

// What a version's information page tells of it.
struct VersionFacts {
    QString description;
    QString module; // the SWORD module it was made from; empty where unknown
};

VersionFacts readVersionFacts(const ProgramDirectory& directory, const QString& code);

// The version code for a module: its letters and digits in small letters, so it
// is a safe file name anywhere; a code taken by another version gets a number.
QString versionCodeFor(const QString& module, const QStringList& takenCodes);

// The versions the user added, by code, with the module of each: kept beside
// them in the writable files directory. Only these may be removed.
class AddedVersions {
public:
    explicit AddedVersions(const ProgramDirectory& writableFiles);

    QMap<QString, QString> modulesByCode() const;
    QString codeOf(const QString& module) const; // empty when not added
    void add(const QString& code, const QString& module);
    void remove(const QString& code);

private:
    QString m_path;
};

// The data builder's machine-readable lines, read as they come.
class BuilderOutput {
public:
    // Takes the next piece of output; true if it moved the progress on.
    bool take(const QByteArray& piece);

    int booksDone() const { return m_booksDone; }
    int bookCount() const { return m_bookCount; }
    // What became of the verses with no King James place, for the user; empty
    // when every verse had one.
    QString placementSummary() const;

private:
    bool takeLine(const QString& line);

    QByteArray m_pending;
    int m_booksDone = 0;
    int m_bookCount = 0;
    QStringList m_moved; // "Ps.151.1 → Ps.150.6"
    QMap<QString, int> m_omitted;
};
