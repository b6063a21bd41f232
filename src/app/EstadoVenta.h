#pragma once

#include "entities/EEmpresa.h"
#include "entities/EMoneda.h"
#include "entities/EPedido.h"

// Sale-capture state of the sale and payment screens that the master data fills: the current
// company's price-list currencies, the rate row of the sale rate and the currencies of the agile
// sale. Starts empty; written on the main thread.

inline TEmpresaExtra EmpresaExtraActual; // price-list currencies of IdEmpresaActual
inline int IdValorTipoCambioVenta = 0; // the IdsTiposCambio row of ValorTipoCambioVenta
inline TDatosMoneda MonedaClienteVentaAgil; // currency of the agile sale's customer
inline TDatosMoneda MonedaListaPreciosVentaAgil; // currency of the agile sale's price list
inline ADatosMonedaVenta MonedasPagoVentaAgil; // payment currencies of the agile payment drawer
inline TPedido PedidoVentaAgil; // the agile sale's header
