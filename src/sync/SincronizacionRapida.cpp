/*
 * Runs the manual synchronisations behind the buttons: the quick run, the sales and returns
 * uploads and the repair of catalogue differences. A click handler starts its body through the
 * shared EnvioManual action, and RevisarAntesDeSincronizar decides inside it whether to go on. The
 * work is called through the function table of OperacionesSincronizacion, while the screen is
 * reached through the Pantalla hooks, from a worker by way of Principal. EstadoSincronizacion
 * holds the continue flag that Paso reads before a step. Runs that claim the synchronisation set
 * the control mark to 1 when they start and to 0 on success, cancellation or failure.
 */
#include "sync/SincronizacionRapida.h"

#include "cashoffice/CDPedidosCorteEnvio.h"
#include "cashoffice/DevolucionesEnEspera.h"
#include "cashoffice/LNDevoluciones.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/login/CDConfiguracion.h"
#include "core/login/LNPermisos.h"
#include "core/settings/ConfigPrimerLogin.h"
#include "core/settings/FinSincRapida.h"
#include "core/settings/PeriodoSincronizacion.h"
#include "core/utilities/LNUtilerias.h"
#include "masterdata/CargaConfiguracion.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/AccionUnica.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "services/Credenciales.h"
#include "sync/CancelacionDescarga.h"
#include "sync/CatalogosConDiferencias.h"
#include "sync/EstatusSincronizacion.h"
#include "sync/GanchosSincronizacionRapida.h"
#include "sync/LNControl.h"
#include "sync/SincronizacionCompleta.h"

namespace {

// The manual runs and uploads: one at a time, whichever button, twin or key starts them.
TAccionUnica& EnvioManual()
{
    // One object for all handlers, which is what makes the quick run, the uploads and the repair
    // exclude one another.
    static TAccionUnica accion;
    return accion;
}

TGanchosSincronizacionRapida& Pantalla()
{
    return GanchosSincronizacionRapida();
}

// The log-in credentials as typed, copied for the worker.
struct TUsuarioSinc {
    QString Usuario;
    QString Licencia;
    QString Password;

    static TUsuarioSinc Actual()
    {
        // Taken on the thread of the click, before the worker starts, so that later edits of the
        // log-in fields do not change the user a run is marked under.
        const CredencialesServicio c = CredencialesServicioTalCual();
        return { c.EditUsuario, c.EditLicencia, c.EditPass };
    }
    // 1 announces a run and 0 ends it. A path that leaves a run after marking 1 has to mark 0 as
    // well.
    void Marcar(int valor) const { CambiaEstatusControl(Usuario, Licencia, valor, Password); }
};

// Callers that capture locals by reference, as PeriodoDeVentas does, read the result on the next
// line, so they depend on the action having finished when this returns.
void Principal(const std::function<void()>& accion)
{
    EjecutarEnHiloPrincipal(accion);
}

// Runs the step while the continue flag holds.
void Paso(const std::function<void()>& paso, const QString& log = QString())
{
    // The flag is read between steps, so a stop request lets the current step finish and skips the
    // later ones. An empty step is skipped without a log entry.
    if (!EstadoSincronizacion().ContinuarSincronizacion() || !paso)
        return;
    if (!log.isEmpty())
        EscribirLogOperaciones(log);
    paso();
}

// Runs the step when there is one; an empty step answers the result's default value.
template <typename Resultado, typename... Parametros, typename... Argumentos>
Resultado Llamar(
    const std::function<Resultado(Parametros...)>& paso, const Argumentos&... argumentos)
{
    // Unlike Paso this does not look at the continue flag, so closing steps still run after a
    // stop. For a void step the default value below is simply nothing.
    if (paso)
        return paso(argumentos...);
    return Resultado();
}

void TeclasRapidas(bool activas)
{
    Pantalla().TeclasVentas(activas);
    Pantalla().TeclasHistorialVentas(activas);
    Pantalla().TeclasCorteCaja(activas);
}

void MostrarModalSinc(EEstadoSincRapida estado)
{
    // The layout is set first so that the modal does not appear with the one left by the previous
    // run.
    Pantalla().EstadoModal(estado);
    Pantalla().MostrarModal();
}

// The settings page given back after a modal of the synchronisation covered it.
void RestaurarPaginaConfiguracion()
{
    Pantalla().CubrirConfiguracion(false);
    Pantalla().HabilitarPaginas(true);
    TeclasRapidas(true);
}

// The summary modal gives way to this one; the pages stay disabled.
void CerrarResumen()
{
    Pantalla().OcultarResumen();
    Pantalla().HabilitarPaginas(false);
}

void AbrirModalConfirmacion()
{
    // Opened from the settings page, which is covered so that it cannot be used behind the modal;
    // RestaurarPaginaConfiguracion reverses both the cover and the disabled pages.
    MostrarModalSinc(EEstadoSincRapida::Confirmacion);
    Pantalla().CubrirConfiguracion(true);
    Pantalla().HabilitarPaginas(false);
}

// The modal back in its confirmation layout and hidden, as an upload's finish leaves it.
void CerrarModalEnvio()
{
    Pantalla().EstadoModal(EEstadoSincRapida::Confirmacion);
    Pantalla().OcultarModal();
}

// The end of a run, with what it left undone that the cashier must know of (`Aviso`).
void Terminada(const QString& Aviso = QString())
{
    Pantalla().CompletarAvance();
    const QString terminada = QStringLiteral("Sincronización Terminada");
    // An empty notice gives the plain closing sentence; otherwise the notice follows it after a
    // blank line, within the same message.
    ShowMessage(Aviso.isEmpty() ? terminada : terminada + "\n\n" + Aviso);
}

// The modal of a finished run or repair closed and the settings page given back.
void CerrarModalTerminada(const QString& Aviso = QString())
{
    // The buttons were disabled by the progress layout, so they are given back before the modal is
    // hidden and can be used the next time it opens.
    Pantalla().HabilitarBotonesModal();
    Terminada(Aviso);
    Pantalla().OcultarModal();
    RestaurarPaginaConfiguracion();
}

// After an exception: the screen is given back whatever layout the modal had.
void DevolverPantalla()
{
    Pantalla().Ocupado(false);
    CerrarModalEnvio();
    RestaurarPaginaConfiguracion();
}

// The separator carries its own spaces, so the same exception can be worded one way for the log
// and another for the user.
QString TextoError(const std::exception& e, const char* separador)
{
    return NombreClase(e) + separador + MensajeDe(e);
}

// The returns an upload left at the till because of their sales; empty when none (or when they
// cannot be read: the failure is logged).
QString AvisoDevoluciones()
{
    // By now the upload has finished, so a failure to read the notice is logged and must not turn
    // the run into a failed one.
    try {
        return DevolucionesEnEspera::Aviso(DevolucionesEnEspera::Leer());
    } catch (const std::exception& e) {
        EscribirLogExcepciones(TextoError(e, " Error al leer devoluciones en espera : "));
        return {};
    }
}

const QString SinInternetGeneral
    = QStringLiteral("El sistema no cuenta con conexión a internet en este momento");
const QString SinInternetVentas
    = QStringLiteral("El sistema no cuenta con una conexión a internet en este momento.");

QString TextoSinInternet(ECadenaSincronizacion cadena)
{
    // There is no default label, so a compiler that checks enum switches can point out a chain
    // added later. The quick run and the repair share the general text after the switch.
    switch (cadena) {
    case ECadenaSincronizacion::VentasHistorial:
    case ECadenaSincronizacion::VentasPantalla:
        return SinInternetVentas;
    case ECadenaSincronizacion::Devoluciones:
        return QStringLiteral("No se cuenta con internet para realizar esta acción");
    case ECadenaSincronizacion::Rapida:
    case ECadenaSincronizacion::Diferencias:
        break;
    }
    return SinInternetGeneral;
}

void PeriodoDeVentas()
{
    // The choice lives in widgets, so it is read on the main thread and copied out for the worker.
    TPeriodoElegido periodo;
    Principal([&] { periodo = Pantalla().PeriodoElegido(); });
    // An index of 0 or less counts as no period chosen, and the stored dates stay as they are.
    if (periodo.Indice <= 0)
        return;
    // A text that gives no window also leaves the stored dates alone.
    if (const auto ventana
        = VentanaPeriodoSincronizacion(periodo.Texto, Ahora(), periodo.FechaInicial)) {
        CDConfiguracion::ActualizarFechaInicioSincronizacion(ventana->first, ventana->second);
    }
}

// Steps 3 to 16 of the quick synchronisation, inside its guard; `elecciones` are the settings'
// choices read before them, shown again at the end.
void CorrerSincronizacionRapida(const TUsuarioSinc& usuario, const TDatosConfiguracion& elecciones)
{
    TOperacionesSincronizacion& op = OperacionesSincronizacion();
    usuario.Marcar(1);
    // Sales go up before the returns, and both before the cash cut steps and the catalogue
    // download. Being called through Paso, these steps are passed over once the continue flag
    // drops.
    Paso(op.EnviarPedidosPendientes);
    Paso(op.EnviarVentasAPosDemanda);
    Paso(op.ActualizarVentasDesconectado);
    Paso(op.SincronizarDevolucionesAWeb);
    // Read right after the returns upload and held until the closing message, so the cashier hears
    // of waiting returns at the end of the run. It is read even if the upload step was skipped.
    const QString devoluciones = AvisoDevoluciones();
    Paso(op.ActualizarCorteCajaPedidos);
    Paso(op.AgregarCorteCajaRetornaDatoAutomatico);
    Principal([] { Pantalla().MostrarContador(true); });
    // Becomes true only when the flag held before the download and was gone after it. A run
    // already stopped earlier skips the download, keeps this false and goes on to the closing
    // steps.
    bool cancelada = false;
    if (EstadoSincronizacion().ContinuarSincronizacion() && op.ActualizaBaseCompleta) {
        EscribirLogOperaciones("Se inició la sincronización de resto de los catálogos");
        op.ActualizaBaseCompleta(false);
        // A cancelled download returns normally, because ActualizaBaseCompleta catches the
        // cancellation itself; the lowered continue flag is the sign of it here.
        cancelada = !EstadoSincronizacion().ContinuarSincronizacion();
        EscribirLogOperaciones("Se terminó la sincronización de resto de los catálogos");
    }
    Principal([] { Pantalla().MostrarContador(false); });
    if (cancelada) {
        // The cashier cancelled the download: nothing of it was kept, and the closing steps,
        // which store what the office says, do not run either.
        usuario.Marcar(0);
        EstadoSincronizacion().TerminarSincronizacion();
        Principal([] { DevolverPantalla(); });
        return;
    }
    // Taken before the configuration is loaded, since that may change the session's company. The
    // toolbar decision at the end rests on the value from before.
    const bool conEmpresa = Sesion().IdEmpresaActual() != 0;
    Llamar(op.CargarConfiguracion);
    Principal([] { Pantalla().HabilitarPaginas(true); });
    Llamar(op.ValidarRegistrosLocalVSWeb);
    // Receives the choices saved before the run, because the download may have replaced the stored
    // ones.
    Llamar(op.FinalizarSincRapida, elecciones);
    // Tested here instead of through Llamar, which would run it on the worker; building the menu
    // buttons belongs to the main thread.
    if (op.ObtenerGenerarBotonesMenu)
        Principal(op.ObtenerGenerarBotonesMenu);
    Principal([devoluciones] { CerrarModalTerminada(devoluciones); });
    usuario.Marcar(0);
    EstadoSincronizacion().TerminarSincronizacion();
    Principal([] {
        Pantalla().MostrarSincronizacionCompleta();
        Pantalla().PrepararPermisosVentas(Sesion().CajaVenta().IdUsuarioVendedor);
        Pantalla().HabilitarPaginas(true);
    });
    // Asked on the worker, and just the answer is carried to the main thread, so the window does
    // not wait for the check.
    const bool accesoVentas = LNPermisos::ValidarPermisoAccesoVentas();
    Principal([accesoVentas, conEmpresa] {
        // Without access to sales the user is left with the settings alone. With access the
        // toolbar appears if there was a company; with access but no company nothing more is
        // changed.
        if (!accesoVentas)
            Pantalla().SoloConfiguracion();
        else if (conEmpresa)
            Pantalla().MostrarBarraHerramientas();
    });
}

// The five steps of the sales upload; the history variant logs before each.
void PasosVentas(bool conLog)
{
    TOperacionesSincronizacion& op = OperacionesSincronizacion();
    // Returns an empty text when logging is off, which Paso takes as nothing to log.
    auto log
        = [conLog](const char* texto) { return conLog ? QString::fromUtf8(texto) : QString(); };
    // The same order as in the quick run, minus the returns: sales first, then the refresh of
    // products, then the cash cuts. Paso checks the continue flag before each of the five.
    Paso(op.EnviarPedidosPendientes, log("Enviando ventas pendientes historial de ventas"));
    Paso(op.EnviarVentasAPosDemanda, log("Enviando ventas historial de ventas"));
    Paso(op.ActualizarVentasDesconectado, log("Obtener productos historial de ventas"));
    Paso(op.ActualizarCorteCajaPedidos, log("Actualizando info cortes caja historial de ventas"));
    Paso(op.AgregarCorteCajaRetornaDatoAutomatico, log("Enviando corte caja historial de ventas"));
}

// The start step of the history variant and of the returns upload.
void IniciarEnvioHistorial(const TUsuarioSinc& usuario, bool teclasHistorial)
{
    // teclasHistorial is true for the sales history, whose shortcut keys are switched off during
    // the upload, and false for returns, which leave them alone.
    Principal([teclasHistorial] {
        Pantalla().Ocupado(false);
        if (teclasHistorial)
            Pantalla().TeclasHistorialVentas(false);
    });
    EstadoSincronizacion().EmpezarSincronizacion();
    // Marked after the checks have passed and before the first upload step; both the success path
    // and FallaEnvioHistorial set it back to 0.
    usuario.Marcar(1);
    Principal([] { MostrarModalSinc(EEstadoSincRapida::ProgresoEnvio); });
}

// The exception handling of the history variant and of the returns upload.
void FallaEnvioHistorial(const std::exception& e, const TUsuarioSinc& usuario, bool teclasHistorial)
{
    // The run is ended and its mark cleared before the screen work, so neither depends on the
    // message being shown.
    EstadoSincronizacion().TerminarSincronizacion();
    usuario.Marcar(0);
    // Built before the lambda so that the main thread gets a plain text instead of a reference to
    // the exception.
    const QString texto = TextoError(e, " Error : ");
    Principal([texto, teclasHistorial] {
        DevolverPantalla();
        ShowMessage(texto);
        if (teclasHistorial)
            Pantalla().TeclasHistorialVentas(true);
    });
    EscribirLogExcepciones(TextoError(e, " Error sinc. rápida : "));
}

}

// The table is returned as a modifiable reference, so replacing a member changes what later runs
// call. A member may be left empty where Paso, Llamar or an explicit test guards it; HayInternet
// and ServiciosResponden are called directly by RevisarAntesDeSincronizar and must be set.
TOperacionesSincronizacion& OperacionesSincronizacion()
{
    static TOperacionesSincronizacion op {
        .HayInternet = &CheckInternet,
        .ServiciosResponden = &VerificarConexionServiciosWeb,
        .EnviarPedidosPendientes = &LNPedidos::EnviarPedidosPendientes,
        .EnviarVentasAPosDemanda = &LNPedidos::EnviarVentasAPosDemanda,
        .ActualizarVentasDesconectado = &LNPedidos::ActualizarVentasDesconectado,
        .SincronizarDevolucionesAWeb = &LNDevoluciones::SincronizarDevolucionesAWeb,
        .ActualizarCorteCajaPedidos = &CDPedidos::ActualizarCorteCajaPedidos,
        .AgregarCorteCajaRetornaDatoAutomatico = &CDPedidos::AgregarCorteCajaRetornaDatoAutomatico,
        .ActualizaBaseCompleta = &ActualizaBaseCompleta,
        .AlmacenarConfigPrimerLogin = &CDConfiguracion::AlmacenarConfigPrimerLogin,
        .CargarConfiguracion = &CDConfiguracion::CargarConfiguracion,
        .ValidarRegistrosLocalVSWeb = [] { LNControl::ValidarRegistrosLocalVSWeb(1); },
        .SincronizarCatalogosConDiferencias =
            [] {
                QList<TDiferenciaCatalogo> filas;
                // The rows come from the grid, so they are copied on the main thread; the repair
                // then works on the copy from the worker.
                Principal([&] { filas = Pantalla().FilasDiferencias(); });
                LNUtilerias::SincronizarCatalogosConDiferencias(filas);
            },
        .FinalizarSincRapida =
            [](const TDatosConfiguracion& elecciones) {
                CDInformacionVendedor::FinalizarSincRapida();
                // Runs after FinalizarSincRapida so that the user's earlier choices are the last
                // thing applied.
                CDConfiguracion::CargarInfoPrimerLogin(elecciones);
            },
        .ObtenerGenerarBotonesMenu = &CDConfiguracion::ObtenerGenerarBotonesMenu,
    };
    return op;
}

// Turns the chosen period into a start and end pair, or nothing when the text gives no start. The
// end is the given Ahora, so the function does not read a clock itself.
std::optional<std::pair<QDateTime, QDateTime>> VentanaPeriodoSincronizacion(
    const QString& Periodo, const QDateTime& Ahora, const QDate& FechaInicial)
{
    // The date gets midnight as its time: 5 March is passed on as 5 March 00:00, so that whole day
    // is included when the period starts there.
    const std::optional<QDateTime> inicio
        = InicioPeriodoSincronizacion(Periodo, Ahora, QDateTime(FechaInicial, QTime(0, 0)));
    if (!inicio)
        return std::nullopt;
    return std::pair { *inicio, Ahora };
}

// The checks go from the cheapest condition to the one with an effect: claiming the
// synchronisation comes last, so a refusal by an earlier check leaves no claim behind. It calls
// the network and belongs on the worker. False means the caller must not start, whether or not a
// message was shown.
bool RevisarAntesDeSincronizar(ECadenaSincronizacion Cadena)
{
    const TOperacionesSincronizacion& op = OperacionesSincronizacion();
    if (!op.HayInternet()) {
        ShowMessage(TextoSinInternet(Cadena));
        return false;
    }
    // The quick run is exempt here because the two handlers that open its confirmation modal
    // already refuse an offline log-in.
    if (Cadena != ECadenaSincronizacion::Rapida && Sesion().LoginSinConexion()) {
        ShowMessage(
            QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales."));
        return false;
    }
    if (!op.ServiciosResponden()) {
        // The repair words this failure itself; the other chains just get false.
        if (Cadena == ECadenaSincronizacion::Diferencias)
            ShowMessage(
                QStringLiteral("No fue posible conectase con los servicios web en este moemnto."));
        return false;
    }
    // The repair takes no claim, and accordingly its handler sets no control mark.
    if (Cadena == ECadenaSincronizacion::Diferencias)
        return true;
    const TUsuarioSinc u = TUsuarioSinc::Actual();
    // Any answer other than OtraEnCurso lets the run go ahead.
    if (ReclamarSincronizacion(u.Usuario, u.Licencia, u.Password)
        == EReclamoSincronizacion::OtraEnCurso) {
        ShowMessage(QStringLiteral(
            "No es posible realizar la acción solicitada en este momento ya que se encuentra "
            "ejecutándose una tarea de sincronización en segundo plano."));
        return false;
    }
    return true;
}

void spdbtnSincronizarConfigClick()
{
    EscribirLogOperaciones("Se abrió modal sincronización completa");
    // Tested before the modal opens, so that a user who logged in offline never reaches the start
    // button from here.
    if (Sesion().LoginSinConexion()) {
        ShowMessage(
            QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales."));
        return;
    }
    AbrirModalConfirmacion();
}

void btnrecSincCompletaDifLocalvsWebClick()
{
    if (Sesion().LoginSinConexion()) {
        ShowMessage(
            QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales."));
        return;
    }
    EscribirLogOperaciones(
        "Se abrió modal sincronización completa desde modal resumén de sincronización");
    // Shown before the summary is hidden. CerrarResumen then keeps the pages disabled, since the
    // confirmation now has the screen.
    MostrarModalSinc(EEstadoSincRapida::Confirmacion);
    CerrarResumen();
}

// One button with two meanings: it cancels a download in progress, or closes the modal when there
// is none.
void spdbtnCancelarSincronizacionRapidaClick()
{
    // While a download runs the button cancels it; the modal stays until the run ends.
    if (CancelacionDescarga::Cancelar()) {
        EscribirLogOperaciones("Se pidió cancelar la sincronización en curso");
        // The offer is withdrawn at once so the request is not repeated while the run winds down;
        // the run itself gives the screen back.
        Pantalla().OfrecerCancelar(false);
        return;
    }
    EscribirLogOperaciones("Se cerró modal de sincronización manual");
    Pantalla().OcultarModal();
    RestaurarPaginaConfiguracion();
}

void spdbtnIniciarSincronizacionRapidaClick()
{
    // Tested before the log entry, so a second click during a run leaves no trace of a start that
    // did not happen.
    if (EnvioManual().EnCurso())
        return;
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual");
    const TUsuarioSinc usuario = TUsuarioSinc::Actual();
    EnvioManual().Iniciar([usuario] {
        if (RevisarAntesDeSincronizar(ECadenaSincronizacion::Rapida)) {
            try {
                // The period is stored before the run begins, so its steps find the dates the
                // cashier chose.
                PeriodoDeVentas();
                // Saved now and passed along, because the run may overwrite the settings it was
                // started with.
                const TDatosConfiguracion elecciones
                    = Llamar(OperacionesSincronizacion().AlmacenarConfigPrimerLogin);
                EstadoSincronizacion().EmpezarSincronizacion();
                // The confirmation modal is already open at this point, so changing its layout is
                // enough.
                Principal([] {
                    Pantalla().EstadoModal(EEstadoSincRapida::ProgresoRapida);
                    Pantalla().Ocupado(false);
                });
                CorrerSincronizacionRapida(usuario, elecciones);
            } catch (const std::exception& e) {
                EscribirLogExcepciones(TextoError(e, " Error Sinc. Rápida: "));
                const QString texto = TextoError(e, " Error : ");
                // The screen is given back before the message, whatever stage the run had reached.
                Principal([texto] {
                    DevolverPantalla();
                    ShowMessage(texto);
                });
                // Undoes the mark set at the start of CorrerSincronizacionRapida; without it the
                // control would still show a run in progress.
                usuario.Marcar(0);
                EstadoSincronizacion().TerminarSincronizacion();
            }
        }
        // Reached after success, failure and a refused check alike, so the busy sign is cleared in
        // the three cases.
        Principal([] { Pantalla().Ocupado(false); });
        EscribirLogOperaciones("Termina Proceso Sicronización Manual");
    });
}

namespace {

// An upload started from a history screen: the checks, the start step, `pasos`, then on success
// the modal closed, the end told with what `pasos` left undone, and `refrescar` run on the main
// thread; on a failure the screen is restored.
void EnvioDesdeHistorial(ECadenaSincronizacion Cadena, bool TeclasHistorial,
    const std::function<QString()>& Pasos, const std::function<void()>& Refrescar,
    const QString& LogFin)
{
    const TUsuarioSinc usuario = TUsuarioSinc::Actual();
    // The functions arrive as references but are captured as copies, because the caller's
    // temporaries are gone once this function returns while the worker may still be running.
    EnvioManual().Iniciar([usuario, Cadena, TeclasHistorial, Pasos, Refrescar, LogFin] {
        if (RevisarAntesDeSincronizar(Cadena)) {
            try {
                IniciarEnvioHistorial(usuario, TeclasHistorial);
                // The steps run on the worker and return what they left undone, which Terminada
                // adds to the closing message.
                const QString aviso = Pasos();
                usuario.Marcar(0);
                Principal([TeclasHistorial, Refrescar, aviso] {
                    CerrarModalEnvio();
                    if (TeclasHistorial)
                        Pantalla().TeclasHistorialVentas(true);
                    Terminada(aviso);
                    EstadoSincronizacion().TerminarSincronizacion();
                    // Comes last, when the modal is closed and the state ended, so the list is
                    // reloaded with the results of the upload.
                    Refrescar();
                });
            } catch (const std::exception& e) {
                FallaEnvioHistorial(e, usuario, TeclasHistorial);
            }
        }
        // Also needed when the checks refuse the upload, since neither the success nor the failure
        // path has run then.
        Principal([] {
            Pantalla().Ocupado(false);
            Pantalla().HabilitarPaginas(true);
        });
        EscribirLogOperaciones(LogFin);
    });
}

}

void spdbtnSincronizarVentasClick()
{
    if (EnvioManual().EnCurso())
        return;
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual");
    EnvioDesdeHistorial(
        ECadenaSincronizacion::VentasHistorial, true,
        [] {
            // The sales upload logs its steps and has nothing left over to report, hence the empty
            // notice.
            PasosVentas(true);
            return QString();
        },
        [] { Pantalla().RefrescarHistorialVentas(); },
        QStringLiteral("Termina Proceso Sincronización Manual"));
}

void btnFocusSincronizarVentasHistorialClick()
{
    spdbtnSincronizarVentasClick();
}

void spdbtnSincronizarVentasPantallaVentasClick()
{
    if (EnvioManual().EnCurso())
        return;
    // Keys and pages are blocked right on the click, before the worker begins its checks, so that
    // the sale cannot be edited in between.
    Pantalla().TeclasVentas(false);
    Pantalla().HabilitarPaginas(false);
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual Pantalla Ventas");
    const TUsuarioSinc usuario = TUsuarioSinc::Actual();
    EnvioManual().Iniciar([usuario] {
        EscribirLogOperaciones("Inicia Proceso Sincronización Manual Pantalla Ventas");
        if (RevisarAntesDeSincronizar(ECadenaSincronizacion::VentasPantalla)) {
            try {
                Principal([] {
                    Pantalla().TeclasVentas(true);
                    EstadoSincronizacion().EmpezarSincronizacion();
                    Pantalla().EstadoModal(EEstadoSincRapida::ProgresoEnvio);
                    Pantalla().Ocupado(false);
                    Pantalla().MostrarModal();
                });
                usuario.Marcar(1);
                // No log line per step here, unlike the upload from the sales history.
                PasosVentas(false);
                usuario.Marcar(0);
                Principal([] {
                    CerrarModalEnvio();
                    Terminada();
                    EstadoSincronizacion().TerminarSincronizacion();
                    Pantalla().TeclasVentas(true);
                    Pantalla().HabilitarPaginas(true);
                });
            } catch (const std::exception& e) {
                EscribirLogExcepciones(
                    "Ocurrio un error en la sincronización manual: " + MensajeDe(e));
                usuario.Marcar(0);
                Principal([] {
                    DevolverPantalla();
                    EstadoSincronizacion().TerminarSincronizacion();
                });
            }
        }
        // Reverses the block set on the click. When the checks refuse the upload this is the one
        // place that does so; without it the sales page would stay disabled.
        Principal([] {
            Pantalla().Ocupado(false);
            Pantalla().TeclasVentas(true);
            Pantalla().HabilitarPaginas(true);
        });
        EscribirLogOperaciones("Termina Proceso Sincronización Manual Pantalla Ventas");
    });
}

void spdbtnSincronizarDevHistorialClick()
{
    if (EnvioManual().EnCurso())
        return;
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual Devoluciones");
    // False because this screen does not touch the shortcut keys of the sales history.
    EnvioDesdeHistorial(
        ECadenaSincronizacion::Devoluciones, false,
        [] {
            Paso(OperacionesSincronizacion().SincronizarDevolucionesAWeb,
                QStringLiteral("Enviando devoluciones historial de devoluciones"));
            // Read after the upload, so it names the returns still waiting for their sales once
            // this attempt is over.
            return AvisoDevoluciones();
        },
        [] { Pantalla().RefrescarHistorialDevoluciones(); },
        QStringLiteral("Termina Proceso Sincronización Manual Devolucione"));
}

// Downloads again the catalogues listed with differing counts. It differs from the other runs in
// taking no credentials, since it neither claims the synchronisation nor marks the control.
void spdbtnSincronizarDiferenciasClick()
{
    if (EnvioManual().EnCurso())
        return;
    EnvioManual().Iniciar([] {
        Principal([] { Pantalla().Ocupado(false); });
        EscribirLogOperaciones("Inicia Proceso Sincronización Manual");
        if (RevisarAntesDeSincronizar(ECadenaSincronizacion::Diferencias)) {
            TOperacionesSincronizacion& op = OperacionesSincronizacion();
            // The progress modal is shown first and the summary hidden after it, in the same call
            // on the main thread, so the window is not left without a modal in between.
            Principal([] {
                MostrarModalSinc(EEstadoSincRapida::ProgresoDiferencias);
                CerrarResumen();
            });
            try {
                // The rows are read from the grid inside this operation, after the summary was
                // hidden, so hiding it must not clear them.
                Llamar(op.SincronizarCatalogosConDiferencias);
                Principal([] { Pantalla().MostrarContador(false); });
                Llamar(op.CargarConfiguracion);
                Principal([] { Pantalla().HabilitarPaginas(true); });
                // Run after the repair, so the comparison works on the repaired catalogues.
                Llamar(op.ValidarRegistrosLocalVSWeb);
                Principal([] {
                    CerrarModalTerminada();
                    Pantalla().MostrarSincronizacionCompleta();
                    Pantalla().PrepararPermisosVentas(Sesion().CajaVenta().IdUsuarioVendedor);
                    EstadoSincronizacion().TerminarSincronizacion();
                });
            } catch (const std::exception& e) {
                EscribirLogExcepciones(TextoError(e, " Error Sinc. Rápida: "));
                Principal(&DevolverPantalla);
            }
        }
        EscribirLogOperaciones("Termina Proceso Sicronización Manual");
    });
}
