#pragma once

#include "products/CDProductos.h"
#include "products/CDProductosPrecios.h"

namespace LNProductos {

using CDProductos::ActualizarProductos;
using CDProductos::ActualizarProductosCapas;
using CDProductos::CalcularImporteImpuesto;
using CDProductos::CalcularPorcentajeSobrePrecio;
using CDProductos::CalcularPrecioConImpuestos;
using CDProductos::CalcularPrecioUnitario;
using CDProductos::CalcularTotalImpuestosProducto;
using CDProductos::InsertarDatosProductos;
using CDProductos::ObtenerPrecioProductoPorListaDePrecio;
using CDProductos::ObtenerProductoPorCodigo;
using CDProductos::ObtenerProductoPorIdProducto;
using CDProductos::ObtenerProductoPorNumero;

}
