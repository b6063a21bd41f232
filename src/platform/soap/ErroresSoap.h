#pragma once

#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"

#include <stdexcept>
#include <string_view>

#include <QString>

// Failures of a service call. Every one reaches the caller as an exception of one of these
// types; the message carries the technical detail.
namespace soap {

// A piece of the reply (a value, a name) as an error message quotes it: escaped and cut as
// network text is logged.
inline QString TextoRecibido(std::string_view texto)
{
    return TextoRedParaLog(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
}

// Base of the call failures other than conversions.
class ESoap : public std::runtime_error {
public:
    explicit ESoap(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};

// No connection, refused connection, unknown host, invalid address or a transfer broken off.
class ETransporte : public ESoap {
public:
    using ESoap::ESoap;
};

// The reply is larger than the call's limit; it was refused before being held whole.
class ERespuestaExcesiva : public ETransporte {
public:
    using ETransporte::ETransporte;
};

// The call was stopped from outside (the window closing, the cashier cancelling) before it ended.
class ELlamadaDetenida : public ETransporte {
public:
    using ETransporte::ETransporte;
};

// One of the connect, send or receive time-outs, the reply's pace, the call's deadline or its
// ceiling was not kept.
class ETiempoAgotado : public ESoap {
public:
    using ESoap::ESoap;
};

// The service answered with an HTTP status other than success and without a SOAP fault.
class EEstadoHttp : public ESoap {
public:
    EEstadoHttp(int estado, const QString& mensaje)
        : ESoap(mensaje)
        , estado_(estado)
    {
    }
    int Estado() const { return estado_; }

private:
    int estado_;
};

// The reply is not a SOAP envelope (empty, HTML, malformed XML). The message always contains
// "elemento de nivel superior": callers recognise an unreachable service by it.
class ERespuestaIlegible : public ESoap {
public:
    using ESoap::ESoap;
};

// The service answered with a SOAP fault; the message is its fault string, and the code its
// fault code, both as network text is logged (escaped and cut, TextoRedParaLog).
class EFalloSoap : public ESoap {
public:
    EFalloSoap(const QString& codigo, const QString& texto)
        : ESoap(TextoRedParaLog(texto))
        , codigo_(TextoRedParaLog(codigo))
    {
    }
    const QString& Codigo() const { return codigo_; }

private:
    QString codigo_;
};

// The reply is a SOAP envelope but not what the operation declares: another element, a value
// that does not read as its type, a required result missing. A conversion error like any other.
class EConversion : public EConvertError {
public:
    using EConvertError::EConvertError;
};

}
