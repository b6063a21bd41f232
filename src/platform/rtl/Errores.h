#pragma once

#include <stdexcept>
#include <string>

#include <QString>

// A text that does not convert to the requested type (number, date, Boolean).
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};

// The message of any exception as a QString (UTF-8 what()).
inline QString MensajeDe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The exception's class name ("EDatabaseError"), which some log lines put before the message.
QString NombreClase(const std::exception& e);
