#pragma once

#include "entities/EImpuestoProducto.h"
#include "entities/EProducto.h"

#include <QString>

// What the sale lines read on every scan, read once for the current company and kept until
// InvalidarCacheCaptura (CapturaVenta.h): the settings, the company's tax data, the products by
// id and their tax lines.
struct TAjustesCaptura {
    int IdEmpresa = 0;
    bool CambioPrecioProductoUnitario = false;
    bool ValidarExistencia = false;
    bool TodosConIVA = false; // TodosLosProductosEnCONTPAQiTienenIVA
    bool ValidacionCosto = false; // ValidacionCostoProductoParaVenta
    bool CostoPorMargen = false; // ValidacionCostoProductoPorMargenUtilidad
    double MasPorcentajeCosto = 0; // MasPorcentajeCostoProductoParaVenta
    bool AutorizarEliminacion = false; // SolicitarAutorizacionEliminarProductoDeVenta
    QString ClaveRegimenFiscal;
    QString BuscarImpuestosEn;
};

// The settings of the current company (read again when the company changed).
const TAjustesCaptura& AjustesCaptura();

// The product of the current company by its server id; the empty product when there is none.
const TProducto& ProductoCaptura(int IdProducto);

// The tax lines of a product for a customer's RFC, by the company's search mode and regime.
const AProductoImpuesto& ImpuestosCaptura(int IdProducto, const QString& RFC);

// A price list number of the combo, 1 to 10; any other number counts as list 1.
int ListaPreciosValida(int Lista);

// Decimal places of the company's number mask.
int DecimalesEmpresa();

void VaciarAjustesCaptura();
