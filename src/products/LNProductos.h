#pragma once

#include "products/CDProductos.h"

namespace LNProductos {

using CDProductos::ActualizarProductos;
using CDProductos::ActualizarProductosCapas;
using CDProductos::InsertarDatosProductos;
using CDProductos::ObtenerPrecioProductoPorListaDePrecio;
using CDProductos::ObtenerProductoPorCodigo;
using CDProductos::ObtenerProductoPorIdProducto;
using CDProductos::ObtenerProductoPorNumero;

}
