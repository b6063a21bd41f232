#pragma once

#include "entities/EMoneda.h"
#include "entities/ERespuesta.h"
#include "entities/ETipoCambio.h"

#include <QString>

// The exchange rates of the companies (IdsTiposCambio) and every conversion between the base
// currency, the sale currency and other currencies. The valid-rate rule: the rate of a currency
// is the row with the greatest IdTipoCambio of the company and key, and only when it applies
// today (Hoy()). The base currency always has the rate 1.
namespace CDTiposCambios {

// The valid rate of `Clave` in `IdEmpresa`: (row id, True, Valor), or the empty value when the
// newest row is missing or not of today. A date that cannot be read is not today's; it is logged
// after `ErrorFecha`. Database errors reach the caller.
TValorTipoCambio ObtenerTipoCambioHoy(
    const QString& Clave, int IdEmpresa, const QString& ErrorFecha);

// (0, True, 1): the rate of the base currency.
TValorTipoCambio TipoCambioBase();
bool EsMonedaBase(const TMoneda& Moneda);
bool EsClaveBase(const QString& Clave);

// ObtenerTipoCambioHoy of `Clave` in the current company; an unreadable date is logged after
// `ErrorFecha` (empty: the general text).
TValorTipoCambio TipoCambioHoy(const QString& Clave, const QString& ErrorFecha = {});

// Today's rate of `Clave` in the current company, 0 when it has none (1 for the base key).
double TasaHoy(const QString& Clave, const QString& ErrorFecha = {});

// Opens the rate capture panel of `Clave` for `Origen` ("Cliente", "Producto", "Pago") on the main
// thread (GanchosTipoCambio), emptied when `Vaciar`.
void PedirCaptura(const QString& Origen, const QString& Clave, bool Vaciar);

// Counts the rate writes of this run (capture, edit, download): a rate read earlier holds while
// the count has not moved.
int VersionTiposCambio();
void TiposCambioModificados();

// Sets the rate of a row of the current company, rounded to the company decimals.
TRespuesta ModificarValorTipoCambio(int IdTipoCambio, double Valor);

// Downloads today's rates of every company, each checked against the rate the station took the
// last day before its today (TiposCambioDia). A captured rate whose id a downloaded row needs
// moves to a fresh id above both first, so neither is lost and it stays the newer one.
void ActualizarTiposCambio();

// `Importe` of the currency `Clave` in the base currency, rounded; 0 without a rate of today.
double ConversionMonedaBase(const QString& Clave, double Importe);

// Today's rate of `Clave` in the current company, 1 without one.
double ObtenerValorTipoCambioPorClave(const QString& Clave);

// `Importe` x `TipoCambio` / today's rate of `Clave` (not rounded); 0 without a rate of today.
double ConvertirImporteConTipoCambio(const QString& Clave, double Importe, double TipoCambio);

// Today's rate of the currency in `IdEmpresa`; 1 for the base currency, none, or a missing rate.
double ObtenerValorTipoCambioMonedaEmpresa(const TMoneda& Moneda, int IdEmpresa);

// Rate of a customer's currency; a missing rate opens the capture panel ("Cliente").
TValorTipoCambio ObtenreValorTipoCambioCliente(const TMoneda& Moneda);

// Rate of the agile sale's price-list currency; a missing rate opens the panel ("Producto").
TValorTipoCambio ObtenerValorTipoCambioListaPreciosAgil(const TMoneda& Moneda);

// Stores a captured rate as today's with the greatest id plus 1: (new id, True, Valor).
TValorTipoCambio AgregarValorTipoCambioRetId(const TMoneda& Moneda, double Valor);

// Rate of a payment currency in `IdEmpresa`; a missing rate opens the capture panel ("Pago").
TValorTipoCambio ObtenerValorTipoCambioPagoAgli(const TMoneda& Moneda, int IdEmpresa);

}
