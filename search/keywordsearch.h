#pragma once

#include <QStringList>
#include <QVariantMap>

#include <optional>

// The statement that finds the verses of one version containing all, or any, of
// up to five keywords, each in its capital, small and capitalised form or as
// typed. The
// keywords reach it only as bound values; "%" and "_" in them still act as the
// patterns of "like".
struct KeywordSearch {
    QStringList lines;
    QVariantMap bindings;
};

// A keyword counts unless it is empty or exactly one blank.
bool isUsedKeyword(const QString& keyword);

// The capital, small and capitalised forms, and the keyword as typed, so that a
// phrase such as "the LORD" is found as it stands; only the letters a to z change case.
QStringList caseForms(const QString& keyword);

// None when no keyword is used.
std::optional<KeywordSearch> keywordSearch(const QString& version, const QStringList& keywords, bool all);
