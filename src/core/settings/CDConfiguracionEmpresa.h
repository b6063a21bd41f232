#pragma once

#include <QString>

// The per-company settings read through the user's configuration unit, for the current company
// IdEmpresaActual unless a company is passed. Without a row: false or an empty text. Unless
// stated, database errors and values that do not convert reach the caller.
namespace CDConfiguracion {

// "ValidacionCostoProductoParaVenta": true exactly when 1.
bool ObtenerValidacionCostoProductoParaVenta();

// "CambioPrecioProductoUnitario" of that company; false on any error (logged).
bool ObtenerCambioPrecioProductoUnitario(int IdEmpresa);

QString ObtenerMensajeRetirosMaximoEnCaja();

// "PermitirPagarVentaConDetalleEn0": true only for the text "1".
bool ObtenerPermitirPagarVentaConDetalleEn0();

}
