#pragma once

#include <QString>

#include <functional>
#include <vector>

// Typed getters of the per-company settings (table Configuraciones) of the current company
// IdEmpresaActual, unless a company is passed. Without a row every getter gives its default:
// false, 0. Unless stated, database errors and values that do not convert reach the caller.
namespace CDConfiguraciones {

// " SolicitarAutorizacionRetirosDepositos", key stored with its leading blank.
bool ObtenerSolicitarAutorizacionRetirosDepositos();
inline const QString ClaveAutorizacionRetirosDepositos
    = QStringLiteral(" SolicitarAutorizacionRetirosDepositos");

// "MasPorcentajeCostoProductoParaVenta" as a number.
double ObtenerMasPorcentajeCostoProductoParaVenta();

// "ValidacionCostoProductoPorMargenUtilidad": true exactly when 1.
bool ObtenerValidacionCostoProductoPorMargenUtilidad();

bool ObtenerSolicitarAutorizacionEliminarProductoDeVenta();

// False on any error (logged).
bool ObtenerTodosLosProductosEnCONTPAQiTienenIVA(int IdEmpresa);

// A variant of a product line asked for: its stock and the quantity asked.
struct TFilaCaracteristica {
    double Existencia = 0;
    double Cantidad = 0;
};

// The stock check of product variants, when "ValidarExistencia" is on (otherwise true). With a
// variant id: its stock in the current warehouse (`Existencia`, negative counts as 0) covers
// `Cantidad`. Without: no row asked for (quantity above 0) has less stock than asked.
bool ValidarExistenciaCaracteristica(const QString& IdCaracteristica, double Cantidad,
    const std::vector<TFilaCaracteristica>& Filas,
    const std::function<double(const QString&)>& Existencia);

}
