#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// A sale header. A default-constructed record is the empty value.
struct TPedido {
    int IdPedido = 0;
    int IdPedidoWeb = 0;
    int Numero = 0;
    QString Fecha;
    int IdEstatus = 0;
    int IdCliente = 0;
    bool Enviado = false;
    QByteArray FotoAntes; // BLOB column FotoAntes of IdsPedidos
    QByteArray FotoDespues; // BLOB column FotoDespues of IdsPedidos
    double LatA = 0;
    double LonA = 0;
    double LatD = 0;
    double LonD = 0;
    QDateTime FechaTermino;
    int IdFormaPago = 0;
    double ImporteTotal = 0;
    double Saldo = 0;
    double ImportePagado = 0;
    QString NumeroOrden;
    QString Serie;
    QString Folio;
    int IdCaja = 0;
    bool CorteCajaRealizado = false;
    QString ObservacionesPedido;
    bool Pendiente = false;
    QDateTime FechaHoraEnvioWeb;
    int IdAlmacen = 0;
    QDateTime FechaHoraCancelacion;
    double PorcDescuentoGlobal = 0;
    int IdEmpresa = 0;
    double DescuentoTotal = 0;
    int IdVendedor = 0;
    QString ClaveMoneda;
    double ValorTipoCambio = 0;
    QString ClaveMonedaBase;
    QString Referencia;
    int DiasCredito = 0; // granted by the credit check when the sale was stored
};
using APedido = std::vector<TPedido>;

// Its two photo streams are new and empty, owned by the returned record.
inline TPedido PedidoVacio()
{
    return {};
}
