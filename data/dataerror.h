#pragma once

#include <QString>

#include <stdexcept>

// The one error the data layer raises: a database-engine failure or a value that
// cannot be converted. It carries the engine's (or the conversion's) message.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
