/*
 * Describes a return as a whole, with its parties, amounts, currency and dates; the lines are
 * separate TDetalleDevolucion records that carry an IdDevolucion.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// A return header. A default-constructed record is the empty value.
struct TDevolucion {
    int IdDevolucionLocal = 0;
    int IdDevolucionWeb = 0;
    int IdAlmacen = 0;
    int IdCliente = 0;
    int IdVendedor = 0;
    QDateTime FechaHoraAlta;
    // A default QDateTime is null, so an unset date must be tested with isValid() before it is
    // used.
    QDateTime FechaHoraTermino;
    int IdEstatusDevolucion = 0;
    double SubTotal = 0;
    double ImporteTotal = 0;
    double CantidadProductos = 0;
    QString Referencia;
    bool EnviadoWeb = false;
    QDateTime FechaHoraEnvioWeb;
    double PorcDescuento = 0;
    double ImporteDescuento = 0;
    QString Observaciones;
    QString ClaveMonedaExtranjera;
    double ValorTipocambio = 0;
    int IdRazonDevolucion = 0;
    QString Serie;
    // A number here, while TPedido keeps its Folio as text.
    int Folio = 0;
    int IdCaja = 0;
    bool CorteCaja = false;
    int IdEmpresa = 0;
};
using ADevolucion = std::vector<TDevolucion>;

inline TDevolucion DevolucionVacia()
{
    return {};
}
