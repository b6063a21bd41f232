#pragma once

#include "services/wsComercial.h"
#include "sync/DescargaCatalogo.h"

#include <QString>

// The tax lines of the products (idsProductosImpuestos), keyed by the server's ids.
namespace CDProductosImpuestos {

// Stores one downloaded tax line with bound values; the quotes of Tipo, Impuesto and TipoFactor
// are dropped as the stored lines have always had them. Throws on failure.
void InsertarImpuesto(const wsComercial::clProductoImpuestoComercial& Impuesto);

// The values of a tax line for the log of a failed row.
QString DescribirImpuesto(const wsComercial::clProductoImpuestoComercial& Impuesto);

// Deletes the lines of the product that carry the same four values. Errors are logged.
void ValidarImpuestoDuplicados(const QString& Tipo, const QString& Impuesto,
    const QString& TipoFactor, int IdProducto, double TasaOCuota);

// Replaces, in a transaction of its own, the tax lines of the products of one company with the
// service's. An unusable answer or any failure leaves the old lines (logged).
TResultadoDescarga ActualizarProductosImpuestos(int IdEmpresa);

}
