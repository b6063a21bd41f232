#pragma once

#include "entities/EImpuestoProducto.h"

#include <QString>

// Reading the tax lines of a product or a package by the company's search mode, and the filter
// of the two withholdings that only regime 626 keeps for a legal-person customer.

// The pieces of the statements that differ between the product and the package tables.
struct TFuenteImpuestos {
    QString TablaPropia; // idsProductosImpuestos / IdsPaquetesImpuestos
    QString ClavePropia; // IdProducto / IdPaquete
    QString Parametro; // PIdProducto / PIdPaquete
    QString IdLinea; // IdProductoImpuesto / IdPaqueteImpuesto
    QString EmpresaPropia; // joins from the own lines to IdsEmpresa e
    QString FinPropiaEmpresa; // ORDER BY of the "own lines first" mode
};

const TFuenteImpuestos& FuenteProductos();
const TFuenteImpuestos& FuentePaquetes();

// The statement of a search mode; empty for a mode that is not one of the four.
QString SentenciaImpuestos(const TFuenteImpuestos& fuente, const QString& BuscarImpuestosEn);

// The lines of `Id` (product or package) by mode, in the order returned. Throws on failure, an
// unknown mode included.
AProductoImpuesto LeerImpuestos(
    const TFuenteImpuestos& fuente, int Id, int IdEmpresa, const QString& BuscarImpuestosEn);

// The customer counts as a legal person: an empty RFC, or one that validates as "MORAL".
bool ClientePersonaMoral(const QString& RFC);

// `lineas` without the IVA 0.1067 and ISR 0.0125 withholdings, unless the company is under
// regime 626 and the customer a legal person.
AProductoImpuesto FiltrarRetenciones(
    AProductoImpuesto lineas, const QString& ClaveRegimenFiscal, const QString& RFC);
