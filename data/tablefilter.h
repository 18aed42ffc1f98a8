#pragma once

#include <QString>

#include <optional>

// A table filter as the readers set it: "[book] = N", optionally followed by
// " and [chapter] = M", the numbers whole 32-bit integers.
struct TableFilter {
    int book = 0;
    std::optional<int> chapter;
};

// Raises DataError for any other text.
TableFilter parseTableFilter(const QString& text);
