#pragma once

#include "core/settings/DatosConfiguracion.h"
#include "entities/ECaja.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// What the application's data code asks of the settings page. The page installs these when it
// is built; until then, and once it is gone, showing does nothing and reading answers empty.
// Main thread.
struct TGanchosConfiguracion {
    // Fills the page from the user's data (CDConfiguracion::CargarPaginaConfiguracion).
    std::function<void()> CargarPagina;
    // Checks the page and shows the failed rules (ValidaDatosConfiguracion).
    std::function<void()> RevisarDatos;

    // edtURLServicioWeb.
    std::function<void(const QString& Url)> MostrarUrlServicio;
    // chbxActivarDesactivarSincAuto, captioned "Si" or "No".
    std::function<void(bool Activa)> MostrarSincronizacionAutomatica;
    // chbxIncluirDetallesVentaCc.
    std::function<void(bool Incluir)> MostrarDetallesCorteCaja;
    // TimeEdit1 in milliseconds.
    std::function<qint64()> IntervaloSincronizacion;

    // cbAlmacenSucursal: emptied, one warehouse added; the chosen one.
    std::function<void()> LimpiarSucursales;
    std::function<void(const QString& Almacen)> AgregarSucursal;
    std::function<QString()> SucursalElegida;
    // The chosen register of the sale (Tipo 1) or return (Tipo 2) combo.
    std::function<QString(int Tipo)> CajaElegida;
    // The combo of that type lists `Cajas`, none chosen; `LimpiarSerieFolio` empties its series
    // and folio first.
    std::function<void(int Tipo, const ACaja& Cajas, bool LimpiarSerieFolio)> MostrarCajas;
    // lstbxMetodosPago.
    std::function<void(const QStringList& Formas)> MostrarFormasPago;

    // The page's choices kept across the quick synchronisation, which reloads the page's lists;
    // putting them back restores the station choices: branch, registers, series and folios,
    // printing and the sale upload switch.
    std::function<TDatosConfiguracion()> LeerElecciones;
    std::function<void(const TDatosConfiguracion& Elecciones)> MostrarElecciones;

    // cmbPeriodoSincronizacion's text and deFechaInicial.
    std::function<QString()> PeriodoElegido;
    std::function<QDate()> FechaInicialElegida;
    // The period goes to "Un Mes" and deFechaInicial to `Inicio`.
    std::function<void(const QDateTime& Inicio)> MostrarPeriodoInicial;
};

// The hooks as installed; every member callable.
TGanchosConfiguracion& GanchosConfiguracion();
