#pragma once

#include "entities/EConfiguracionBascula.h"
#include "entities/EImpuestoProducto.h"
#include "entities/EProducto.h"
#include "entities/ETipoCambio.h"

#include <QString>

#include <optional>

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

// The products of the current company whose number or barcode is exactly the code; read once
// per code. Throws on a database failure.
const AProducto& ProductosNumeroOCodigoCaptura(const QString& Codigo);

// CDProductos::ObtenerProductoPorCodigo (barcode) and ObtenerProductoPorNumero, answered from
// what this cache already read where that gives the same row.
TProducto ProductoPorCodigoCaptura(const QString& Codigo);
TProducto ProductoPorNumeroCaptura(const QString& Numero);

// False when no package of the current company for the sale's customer IdCliente (or for all
// customers) can have that code or description, so the package look-up may be skipped.
bool PuedeSerPaqueteCaptura(int IdCliente, const QString& Codigo);

// False when no category has sale hours (no row of IdsCategoriasHorarios in force), so no code
// can be refused by them and their look-up may be skipped.
bool HayHorariosCaptura();

// Today's rate of a currency key in the current company, as last read and kept while the day and
// the rates stay the same (CDTiposCambios::VersionTiposCambio); none when not kept. Only found
// rates are kept, so a missing one is always read again.
std::optional<TValorTipoCambio> TipoCambioHoyCaptura(const QString& Clave);
void GuardarTipoCambioHoyCaptura(const QString& Clave, const TValorTipoCambio& TipoCambio);

// The scale-label settings of a warehouse.
const AConfiguracionBascula& ConfiguracionesBasculaCaptura(int IdAlmacen);

// A price list number of the combo, 1 to 10; any other number counts as list 1.
int ListaPreciosValida(int Lista);

// Decimal places of the company's number mask.
int DecimalesEmpresa();

void VaciarAjustesCaptura();
