#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// A sale line. A default-constructed record is the empty value.
struct TPedidoDetalle {
    int IdDetalleLocal = 0;
    int IdDetallePedido = 0;
    int IdPedido = 0;
    int IdProducto = 0;
    double Cantidad = 0;
    double PrecioUnitario = 0;
    double SubTotal = 0;
    double Total = 0;
    double ImporteDescuento = 0;
    double PorcentajeDescuento = 0;
    QString Observaciones;
    QDateTime FechaHoraEnvioWeb;
    bool EnviadoWeb = false;
    int IdPaquete = 0;
    int IdProdCapa = 0;
    int IdProdCaracteristica = 0;
    double PrecioUnitarioOriginal = 0;
    QString ClaveUnidad;
    double CantidadBase = 0;
    QString ClaveUnidadBase;
    double FactorConversion = 0;
    double ValorTipoCambioPrecio = 0;
    bool Baja = false;
    // The product's (a package line: the package's) code and description when it was sold.
    QString NumeroProducto;
    QString DescripcionProducto;
};
using APedidoDetalle = std::vector<TPedidoDetalle>;

inline TPedidoDetalle PedidoDetalleVacio()
{
    return {};
}
