#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// A return line. A default-constructed record is the empty value.
struct TDetalleDevolucion {
    int IdDetalleDevolucion = 0;
    int IdDetalleDevolucionWeb = 0;
    int IdDevolucion = 0;
    int IdAlmacen = 0;
    int IdProducto = 0;
    double Cantidad = 0;
    double PrecioUnitario = 0;
    double PorcDescuento = 0;
    double ImporteDescuento = 0;
    double SubTotal = 0;
    // The taxes the line gives back on top of its amount before taxes: IEPS in
    // ImporteImpuestosEspeciales, every other tax (net of withholdings) in ImporteImpuestos.
    double ImporteImpuestos = 0;
    double ImporteImpuestosEspeciales = 0;
    double Importe = 0;
    QDateTime FechaHoraAlta;
    QString Observaciones;
    int IdRazonDevolucion = 0;
    int IdDetallePedido = 0;
    bool EnviadoWeb = false;
    QDateTime FechaHoraEnvioWeb;
    double PrecioUnitarioOriginal = 0;
    QString ClaveUnidad;
    double CantidadBase = 0;
    QString ClaveUnidadBase;
};
using ADetalleDevolucion = std::vector<TDetalleDevolucion>;
