#pragma once

#include "entities/ECapa.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/EProducto.h"

// Product layers (IdsProductosCapas: series, lots, customs papers) and their stock in the
// current warehouse (IdsExistenciaCapas, base units). The layer id is the server's.
namespace CDProductosCapas {

// Sold by layer: ControlExistencias from 4 to 29 with its bit of value 2 clear.
bool TieneCapas(const TProducto& Producto);

// The layer's stock, negative kept; 0 without a row. Errors reach the caller.
double ObtenerExistenciaCapa(int IdProdCapa);
double ObtenerExistenciaCapaProducto(int IdProdCapa);

// True when the layer's stock is above 0 (a lot of 0.4 kg has stock).
bool TieneExistenciaCapa(int IdProdCapa);
bool TieneExistenciaCapaProducto(int IdProdCapa);

// The product's layer rows in query order, texts trimmed, Existencia left 0.
ACapa LeerCapasProducto(int IdProducto);

// The layers of the product that have stock, each with its stock in Existencia (base units).
// Empty for a product not sold by layer or without layer rows; `ConFilas` tells whether it has
// layer rows at all. Errors reach the caller.
ACapa CapasConExistencia(const TProducto& Producto, bool* ConFilas = nullptr);

// The layers of a package component that pass its stock check for CantidadCapturada, with the
// checked stock (sale units) in Existencia; empty when none does.
ACapa ObtenerCapasPaquete(const TPaqueteDetalle& Detalle);

// The layer text of a sale line: "Serie: s", " Lote: l" ("Lote: l" first), " Pedimento :p".
QString TextoCapa(const TCapa& Capa);

}
