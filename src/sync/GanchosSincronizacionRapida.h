#pragma once

#include "sync/ReparacionCatalogos.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// The four layouts of the quick-synchronisation modal.
enum class EEstadoSincRapida {
    Confirmacion, // "¿Ejecutar sincronización completa?" with both buttons enabled
    ProgresoRapida, // the quick synchronisation runs: both buttons disabled
    ProgresoEnvio, // a sales or returns upload runs: progress only
    ProgresoDiferencias, // the differences repair runs: header and progress
};

// The sales period chosen on the settings page: the choice's index and text, and the first day
// of a custom period.
struct TPeriodoElegido {
    int Indice = 0;
    QString Texto;
    QDate FechaInicial;
};

// What the manual synchronisations show on the screens and read from them. The main window
// installs these when it is built and resets them when it goes; until then, and afterwards,
// nothing is shown, no period is chosen and no catalogue difference is listed. Main thread.
struct TGanchosSincronizacionRapida {
    // The modal: its layout, shown over the whole window or hidden, its row counter emptied and
    // shown or hidden, its progress bar filled, its two buttons enabled.
    std::function<void(EEstadoSincRapida Estado)> EstadoModal = [](EEstadoSincRapida) {};
    std::function<void()> MostrarModal = [] {};
    std::function<void()> OcultarModal = [] {};
    std::function<void(bool Visible)> MostrarContador = [](bool) {};
    std::function<void()> CompletarAvance = [] {};
    std::function<void()> HabilitarBotonesModal = [] {};
    // While a download run lasts the modal offers to cancel it (its "Cancelar" shown and enabled).
    std::function<void(bool Ofrecer)> OfrecerCancelar = [](bool) {};
    // The window: the busy overlay, the pages as a whole, the summary modal, the toolbar.
    std::function<void(bool Activo)> Ocupado = [](bool) {};
    std::function<void(bool Habilitadas)> HabilitarPaginas = [](bool) {};
    std::function<void()> OcultarResumen = [] {};
    // Without access to sales: the settings page in front and the toolbar hidden.
    std::function<void()> SoloConfiguracion = [] {};
    // The toolbar shown again when it is hidden.
    std::function<void()> MostrarBarraHerramientas = [] {};
    // The pages' shortcut keys.
    std::function<void(bool Activas)> TeclasVentas = [](bool) {};
    std::function<void(bool Activas)> TeclasHistorialVentas = [](bool) {};
    std::function<void(bool Activas)> TeclasCorteCaja = [](bool) {};
    // The settings page: covered by a modal, its period, its full-synchronisation button.
    std::function<void(bool Cubierta)> CubrirConfiguracion = [](bool) {};
    std::function<TPeriodoElegido()> PeriodoElegido = [] { return TPeriodoElegido(); };
    std::function<void()> MostrarSincronizacionCompleta = [] {};
    // The sale page's buttons prepared for the seller user.
    std::function<void(int IdUsuario)> PrepararPermisosVentas = [](int) {};
    // The rows of the summary's catalogue-difference grid.
    std::function<QList<TDiferenciaCatalogo>()> FilasDiferencias
        = [] { return QList<TDiferenciaCatalogo>(); };
    // The history grids listed again after an upload, so that they show what was sent.
    std::function<void()> RefrescarHistorialVentas = [] {};
    std::function<void()> RefrescarHistorialDevoluciones = [] {};
};

TGanchosSincronizacionRapida& GanchosSincronizacionRapida();
