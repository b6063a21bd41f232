#pragma once

#include "masterdata/CDTiposCambios.h"

namespace LNTiposCambios {

using CDTiposCambios::ActualizarTiposCambio;
using CDTiposCambios::AgregarValorTipoCambioRetId;
using CDTiposCambios::ConversionMonedaBase;
using CDTiposCambios::ConvertirImporteConTipoCambio;
using CDTiposCambios::ModificarValorTipoCambio;
using CDTiposCambios::ObtenerTipoCambioHoy;
using CDTiposCambios::ObtenerValorTipoCambioListaPreciosAgil;
using CDTiposCambios::ObtenerValorTipoCambioMonedaEmpresa;
using CDTiposCambios::ObtenerValorTipoCambioPagoAgli;
using CDTiposCambios::ObtenerValorTipoCambioPorClave;
using CDTiposCambios::ObtenreValorTipoCambioCliente;

}
