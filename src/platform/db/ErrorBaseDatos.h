#pragma once

#include <stdexcept>

#include <QString>

// A failure reported by the database engine or by the data-access layer (connection, statement,
// transaction). Its message is the engine's own text.
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};
