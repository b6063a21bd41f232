#pragma once

#include <QString>

// The result record of procedures and status-returning service calls. A default-constructed record
// is the empty value.
struct TRespuesta {
    int IdRespuesta = -1; // 0 success, -1 failure, other values passed through from the services
    QString MensajeRespuesta; // text for the user or the log
    QString ValorRespuesta; // a returned value as text (an identifier, an amount)
};

// The amounts of a package line, in the order the package amount routines fill them.
struct TImportesPaquete {
    double PrecioUnitario = 0;
    double SubTotal = 0;
    double ImporteDescuento = 0;
    double Impuestos = 0;
};

inline TRespuesta RespuestaVacia()
{
    return {};
}

inline TImportesPaquete ImportesPaqueteVacios()
{
    return {};
}
