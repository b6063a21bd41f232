#pragma once

#include "entities/ECaja.h"
#include "entities/EEmpresa.h"

#include <QString>

#include <functional>
#include <vector>

// The companies stored at station set-up (IdsEmpresa): the display masks that follow the
// company's decimals, the legend with the company's base currency, type and price-list
// currencies, the company records and the two per-company downloads.
namespace CDEmpresas {

// Downloads the currency of each price list of the company (IdsEmpresasExtras).
void ActualizarEmpresasExtras(int IdEmpresa);

// The company's price-list currencies (looked up in the current company); ids 0 without a row
// or on error (logged).
TEmpresaExtra ObtenerEmpresaExtra(int IdEmpresa);

// MascaraNumero "#,##0." and MascaraMoneda "$ #,##0." followed by one "0" per decimal place of
// the company (2 without a row or an empty value). On error both end in "0.00" (logged).
void ObtenerCantidadDecimales(int IdEmpresa);

// The company legend of the main window, installed by it; until then, and once it is gone,
// showing does nothing. Main thread.
struct TGanchosEmpresa {
    std::function<void(const QString& Nombre)> MostrarLeyenda = [](const QString&) {};
};

TGanchosEmpresa& GanchosEmpresa();

// For the current company IdEmpresaActual: the window's legend shows its name, MonedaBase takes its
// base currency id, TipoEmpresa its type (1 when empty) and EmpresaExtra the extras of `IdEmpresa`.
// Without a row the legend is emptied and the rest keeps its values. Errors are logged and shown.
void MostrarLeyendaEmpresa(int IdEmpresa);

// The company's row; IdEmpresa 0 without a row or on error (logged). An empty type reads as 1,
// as everywhere. A company of type 1 always invoices globally; for the other types the stored
// flag decides.
TEmpresa ObtenerEmpresaPorIdEmpresa(int IdEmpresa);

// Every company row, in table order; empty on error (logged).
AEmpresa ObtenerEmpresas();

// The ids of the companies stored on the station, in table order. Database errors reach the
// caller.
std::vector<int> ObtenerIdsEmpresasGuardadas();

// The companies of the registers of the user typed at log-in (IdCaja 0 or less) or of the
// register's seller user; only IdEmpresa is filled. Empty on error (logged).
AEmpresa ObtenerIdEmpresasPorCajasUsuario(const TCaja& Caja);

// Downloads the company's tax lines (IdsEmpresasImpuestos).
void ActualizarEmpesasImpuestos(int IdEmpresa);

}
