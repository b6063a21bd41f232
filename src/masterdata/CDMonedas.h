#pragma once

// The currencies of the companies (IdsMonedas): the base currency and the sale currency.
namespace CDMonedas {

// For an id above 0 with a row: MonedaBase takes its id, key and plural, and the sale rate
// ValorTipoCambioVenta goes back to 1. Otherwise nothing changes. Errors are shown and logged.
void ObtenerDatosMonedaPorIdMoneda(int IdMoneda);

// Switches the sale to the currency of a customer: MonedaVenta takes the row's id, key, plural
// and flags, and the sale rate is 1 for the base currency. The rate of a foreign currency is not
// looked up here. Without a row nothing changes; database errors reach the caller.
void ObtenerDatosMonedaCliente(int IdMoneda);

}
