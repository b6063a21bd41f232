#pragma once

#include "core/RegistroAcotado.h"
#include "core/downloads/DescargaCatalogo.h"
#include "entities/ECliente.h"
#include "entities/EImpuestoProducto.h"
#include "entities/EMoneda.h"
#include "entities/EProducto.h"
#include "services/wsComercial.h"

#include <QString>

#include <functional>

class TVentaEnCurso;

// The tax lines of the products (idsProductosImpuestos), keyed by the server's ids.
namespace CDProductosImpuestos {

// Stores the downloaded tax lines of one download, one at a time, with one statement prepared
// for them all (on the first line) and bound values; the quotes of Tipo, Impuesto and TipoFactor
// are dropped as the stored lines have always had them. Throws on failure, and refuses a line
// whose rate or quota is out of range (CifrasDescarga).
std::function<void(const wsComercial::clProductoImpuestoComercial&)> InsercionImpuestos();

// The values of a tax line for the log of a failed row.
QString DescribirImpuesto(const wsComercial::clProductoImpuestoComercial& Impuesto);

// Deletes the lines of the product that carry the same four values. Errors are logged.
void ValidarImpuestoDuplicados(const QString& Tipo, const QString& Impuesto,
    const QString& TipoFactor, int IdProducto, double TasaOCuota);
// The same inside a download, whose errors go through its counter.
void ValidarImpuestoDuplicados(const QString& Tipo, const QString& Impuesto,
    const QString& TipoFactor, int IdProducto, double TasaOCuota, TRegistroAcotado& Registro);

// Replaces, in a transaction of its own, the tax lines of the products of one company with the
// service's. An unusable answer or any failure leaves the old lines (logged).
TResultadoDescarga ActualizarProductosImpuestos(int IdEmpresa);

// The product's own lines by Orden, every field filled. Failures are logged: empty result.
AProductoImpuesto ObtenerProductosImpuestosPorIdProducto(int IdProducto);

// The lines of the product by the company's search mode (BuscarImpuestosEn); the ids stay 0.
// Failures, an unknown mode included, are logged: empty result.
AProductoImpuesto ObtenerProductosImpuestos(
    int IdProducto, int IdEmpresa, const QString& BuscarImpuestosEn);

// As ObtenerProductosImpuestos, without the withholdings that only a company under regime 626
// keeps for a legal-person customer (RFC). The read every tax computation uses.
AProductoImpuesto ObtenerProductosImpuestosGeneral(int IdProducto, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn);

// The net tax amount of a line of AProducto on the sale Venta (Importe: the base after discounts;
// the price rate comes from its DatosMonedaProducto, the sale rate from ADatosMoneda). Leaves the
// unit price with the taxes not broken down in its PrecioConImpuestosActual and adds the
// broken-down ones to its tax totals. Throws on a quota line with no quantity or a sale rate of 0.
double CalcularImpuestosProducto(TVentaEnCurso& Venta, const TProducto& AProducto,
    const TCliente& ACliente, const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn);

// The same with the price's rate given (a line that keeps its own, like the agile sale's).
double CalcularImpuestosProducto(TVentaEnCurso& Venta, const TProducto& AProducto,
    const TCliente& ACliente, const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, double TipoCambioPrecio);
}
