#pragma once

#include "core/downloads/DescargaCatalogo.h"
#include "entities/EProducto.h"

#include <QDateTime>
#include <QString>

class TConsulta;

// The product catalogue (IdsArticulos) of every company with its ten prices, and the product
// layers (IdsProductosCapas).
namespace CDProductos {

// The product of the current company by product number (any letter case on SQLite), by barcode
// (exact) or by the server's id; the empty record when there is none. Errors are logged.
TProducto ObtenerProductoPorNumero(const QString& Numero);
TProducto ObtenerProductoPorCodigo(const QString& Codigo);
TProducto ObtenerProductoPorIdProducto(int IdProducto);

// The IdsArticulos row the query stands on, as a product.
TProducto LeerProducto(const TConsulta& Consulta);

// The price of list 1 to 10; 0 for any other list.
double ObtenerPrecioProductoPorListaDePrecio(const TProducto& Producto, int ListaPrecio);

// Downloads the products and their tax lines of every stored company, all of them (`Completa`)
// or those changed since `Desde`, into the caller's transaction. An unusable answer ends the
// download (no later company). True when nothing failed.
bool InsertarDatosProductos(bool Completa, const QDateTime& Desde);

// Replaces the products of one company with the service's, in a transaction of its own; an
// unusable answer or any failure leaves them as they were (logged). Tax lines are kept.
TResultadoDescarga ActualizarProductos(int IdEmpresa);

// Adds the layers of a company that are new and updates the known ones by the server's id.
TResultadoDescarga ActualizarProductosCapas(int IdEmpresa);

}
