#pragma once

#include <QString>

#include <optional>

// Reads a whole text as a signed 32-bit integer: leading blanks are skipped, then
// an optional sign and decimal digits, and nothing may follow them.
std::optional<int> parseInteger(const QString& text);

// The message of a text that parseInteger rejects.
QString invalidIntegerMessage(const QString& text);

// parseInteger, raising DataError with invalidIntegerMessage on failure.
int toInteger(const QString& text);
