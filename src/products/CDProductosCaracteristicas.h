#pragma once

#include "entities/ECaracteristica.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/EProducto.h"

#include <QString>

// Product variants of a company (IdsProductosCaracteristicas): up to three characteristics each.
namespace CDProductosCaracteristicas {

// Each variant sent is updated or inserted by its server id; variants no longer sent stay with
// their last Baja.
void ActualizarProductosCaracteristicas(int IdEmpresa);

// Sold by variant: ControlExistencias 2 or 3.
bool TieneCaracteristicas(const TProducto& Producto);

// With the company's stock checking on, true when the variant has a stock row in the current
// warehouse; with it off, true without reading.
bool ValidarRegistroExistenciaCaracteristica(int IdProdCar, int IdEmpresa);

// The variant's stock in the current warehouse; negative reads 0, no row 0.
double ObtenerExistenciaProductoCaracteristica(int IdProdCar);

// The product's variant rows in query order, texts trimmed, Existencia left 0.
ACaracteristica LeerCaracteristicasProducto(int IdProducto);

// The variants of the product that pass the existence test, each with its stock (base units)
// in Existencia: by code the current company's setting decides, for a record the product's
// company's. Empty for a product not sold by variant; `ConFilas` tells whether it has variant
// rows at all. Errors reach the caller.
ACaracteristica CaracteristicasConExistencia(
    const TProducto& Producto, bool PorCodigo, bool* ConFilas = nullptr);

// The variants of a package component that pass its stock check for CantidadCapturada, with the
// checked stock (sale units) in Existencia; empty when none does.
ACaracteristica ObtenerCaracteristicasPaquete(const TPaqueteDetalle& Detalle, int IdEmpresa);

// A characteristic as the choice grid shows it: "R/Rojo", "Rojo" without a key, empty when both
// are.
QString TextoCeldaCaracteristica(const QString& Clave, const QString& Descripcion);

// What a variant code typed on the agile sale resolves to.
struct TProductoPorCaracteristica {
    TProducto Producto; // the variant's product; empty when the code is no variant
    int IdCaracteristica = 0;
    QString Observaciones; // the variant's text for the line notes
    bool SinExistencia = false; // the stock check refused the quantity
};

// The current company's product of the variant whose number is Codigo, when the company's stock
// check lets Cantidad go (otherwise SinExistencia). Failures are logged and give the empty value.
TProductoPorCaracteristica ObtenerProductoCaracteristicaPorCodigo(
    const QString& Codigo, double Cantidad);

// The variant text of a sale line: the three descriptions joined by "/".
QString TextoCaracteristica(const TCaracteristica& Caracteristica);

}
