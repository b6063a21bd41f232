#pragma once

#include "entities/EEmpresa.h"
#include "entities/EMoneda.h"

#include <QString>

#include <optional>

// The sale rate box of the general sale page once a customer's currency took the sale.
struct TTipoCambioVentaMostrado {
    bool Visible = false; // layTipoCambioVenta: a currency other than the base one
    bool ConTasa = false; // today's rate was found: the box shows Texto and Clave
    QString Texto; // edtTipoCambioVenta, the rate with the company decimals
    QString Clave; // lblClaveTipoCambioVenta
};

// The currencies of the companies (IdsMonedas): look-ups, the base currency, the switch of the
// sale to a customer's currency, amount checks and the agile payment amounts.
namespace CDMonedas {

// The currency row with that id (of any company); none without a row. Database errors reach the
// caller.
std::optional<TMoneda> LeerMonedaPorId(int IdMoneda);

// The currency of the current company with that id; the empty record without a row or on error
// (logged).
TMoneda ObtenerMonedaPorIdMoneda(int IdMoneda);

// The currency of price list 1 to 10 of the company extras; the empty record for other numbers.
TMoneda ObtenerMonedaPrecioProducto(const TEmpresaExtra& EmpresaExtra, int ListaPrecio);

// `Importe` of a currency at `Tasa` in the base currency, rounded to the company decimals.
double ValorEnMonedaBase(double Importe, double Tasa);

// The least amount of a currency at `Tasa`, in the company decimals, whose value in the base
// currency covers `ImporteBase`: 271.22 at 17.25 is 15.73 (worth 271.34), as 15.72 is worth
// only 271.17. 0 without a rate.
double ImporteQueCubre(double ImporteBase, double Tasa);

// Downloads the currencies of every company, replacing the table after a usable answer.
void ActualizarMonedas();

// For an id above 0 with a row: MonedaBase takes its id, key and plural. Otherwise nothing
// changes. The sale on screen keeps its currency and rate until the new sale that follows a
// sign-in or a settings save takes its customer's. Errors are shown and logged.
void ObtenerDatosMonedaPorIdMoneda(int IdMoneda);

// Look-ups by key or description in the current company (description ones as noted).
bool ExisteMonedaPorClave(const QString& Clave);
bool ObtenerMonedaParaCobroPorClave(const QString& Clave);
// True when no currency of any company has the description, or the first one is the base.
bool EsMonedaBasePorDescripcion(const QString& Descripcion);
bool ExisteMonedaPorDescripcion(const QString& Descripcion);
// Plural of the first currency of any company with the key; empty for an empty key.
QString ObtenerDescripcionPluralPorClave(const QString& Clave);
int ObtenerIdMonedaPorClave(const QString& Clave);

AMoneda ObtenerMonedasPorIdEmpresa(int IdEmpresa);
QString ObtenerDescripcionPorClaveMoneda(const QString& Clave, int IdEmpresa);

// The payment currencies of the company, highest id first, amounts 0.
ADatosMonedaVenta ObtenerMonedasParaCobroPorIdEmpresa(int IdEmpresa);

}
