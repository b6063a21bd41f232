#pragma once

#include "core/settings/DatosConfiguracion.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The manual synchronisations started from the window's buttons: the quick synchronisation
// (uploads, master data, checks), the sales upload (sales-history and sale-screen variants), the
// returns upload and the repair of the catalogues whose counts differ. Each runs on a worker;
// screen changes (GanchosSincronizacionRapida) and messages go to the main thread.

enum class ECadenaSincronizacion {
    Rapida,
    VentasHistorial,
    VentasPantalla,
    Devoluciones,
    Diferencias
};

// What the chains run, by the procedures' names. Filled with the program's procedures; tests may
// replace any of them. An empty step is skipped.
struct TOperacionesSincronizacion {
    std::function<bool()> HayInternet;
    std::function<bool()> ServiciosResponden;
    std::function<void()> EnviarPedidosPendientes;
    std::function<void()> EnviarVentasAPosDemanda;
    std::function<void()> ActualizarVentasDesconectado;
    std::function<void()> SincronizarDevolucionesAWeb;
    std::function<void()> ActualizarCorteCajaPedidos;
    std::function<void()> AgregarCorteCajaRetornaDatoAutomatico;
    std::function<void(bool)> ActualizaBaseCompleta;
    std::function<TDatosConfiguracion()> AlmacenarConfigPrimerLogin;
    std::function<void()> CargarConfiguracion;
    std::function<void()> ValidarRegistrosLocalVSWeb; // mode 1: opens the summary on differences
    std::function<void()> SincronizarCatalogosConDiferencias;
    // and the register's payment forms, with the settings' choices read at the start shown again
    std::function<void(const TDatosConfiguracion&)> FinalizarSincRapida;
    std::function<void()> ObtenerGenerarBotonesMenu;
};

TOperacionesSincronizacion& OperacionesSincronizacion();

// The sales window of a period choice at `Ahora`: a week or a calendar month back (clamped to the
// month's last day), or from `FechaInicial` for any other choice; none for "Seleccione..".
std::optional<std::pair<QDateTime, QDateTime>> VentanaPeriodoSincronizacion(
    const QString& Periodo, const QDateTime& Ahora, const QDate& FechaInicial);

// The checks before a run, in order; false (after its message, if any) at the first that fails.
// In SQL Server mode the last one claims the user's Sincronizando mark for the run.
bool RevisarAntesDeSincronizar(ECadenaSincronizacion Cadena);

// Click handlers.
void spdbtnSincronizarConfigClick();
void btnrecSincCompletaDifLocalvsWebClick();
void spdbtnCancelarSincronizacionRapidaClick();
void spdbtnIniciarSincronizacionRapidaClick();
void spdbtnSincronizarVentasClick();
void btnFocusSincronizarVentasHistorialClick();
void spdbtnSincronizarVentasPantallaVentasClick();
void spdbtnSincronizarDevHistorialClick();
void spdbtnSincronizarDiferenciasClick();
