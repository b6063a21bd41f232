#pragma once

#include "core/registers/CDCajas.h"

namespace LNCajas {

using CDCajas::CompararSeriesFolios;
using CDCajas::IncrementarFolioDevolucionCaja;
using CDCajas::IncrementarFolioVentaCaja;
using CDCajas::ObtenerCajaPorIdCaja;
using CDCajas::ObtenerCajasDevPorAlmacen;
using CDCajas::ObtenerCajasPorAlmacen;
using CDCajas::ObtenerFolioDevolucionCaja;
using CDCajas::ObtenerFolioVentaCaja;
using CDCajas::ObtenerSerieDevolucionCaja;
using CDCajas::ObtenerSerieVentaCaja;
using CDCajas::ValidarSerieyFolio;

}
