#include "sync/SincronizacionRapida.h"

#include "app/CargaConfiguracion.h"
#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/login/CDConfiguracion.h"
#include "app/login/LNPermisos.h"
#include "app/settings/ConfigPrimerLogin.h"
#include "app/settings/ContextoVenta.h"
#include "app/settings/FinSincRapida.h"
#include "app/settings/PaginaConfiguracion.h"
#include "app/settings/PeriodoSincronizacion.h"
#include "app/unidadTovanel.h"
#include "app/utilities/LNUtilerias.h"
#include "cashoffice/LNDevoluciones.h"
#include "cashoffice/PaginaCorteCaja.h"
#include "cashoffice/PaginaHistorialDevoluciones.h"
#include "masterdata/CajaClienteVenta.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/AccionUnica.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaVentas.h"
#include "services/Credenciales.h"
#include "sync/EstatusSincronizacion.h"
#include "sync/LNControl.h"
#include "sync/ModalSincronizacionRapida.h"
#include "sync/PanelResumenSincronizacion.h"
#include "sync/SincronizacionCompleta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The manual runs and uploads: one at a time, whichever button, twin or key starts them.
TAccionUnica& EnvioManual()
{
    static TAccionUnica accion;
    return accion;
}

TModalSincronizacionRapida* Modal()
{
    return static_cast<TModalSincronizacionRapida*>(frmTovanel->rectFondoSincRapida);
}

// The log-in credentials as typed, copied for the worker.
struct TUsuarioSinc {
    QString Usuario;
    QString Licencia;
    QString Password;

    static TUsuarioSinc Actual()
    {
        const CredencialesServicio c = CredencialesServicioTalCual();
        return { c.EditUsuario, c.EditLicencia, c.EditPass };
    }
    void Marcar(int valor) const { CambiaEstatusControl(Usuario, Licencia, valor, Password); }
};

void Principal(const std::function<void()>& accion)
{
    EjecutarEnHiloPrincipal(accion);
}

// Runs the step while the continue flag holds.
void Paso(const std::function<void()>& paso, const QString& log = QString())
{
    if (!ContinuarSincronizacion || !paso)
        return;
    if (!log.isEmpty())
        EscribirLogOperaciones(log);
    paso();
}

void Llamar(const std::function<void()>& paso)
{
    if (paso)
        paso();
}

void TeclasRapidas(bool activas)
{
    frmTovanel->tbitemMainPos->TeclasRapidasVentas(activas);
    frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(activas);
    frmTovanel->tbItemCorteCaja->TeclasRapidasCorteCaja(activas);
}

void MostrarModalSinc()
{
    Modal()->setGeometry(frmTovanel->rect());
    Modal()->show();
    Modal()->raise();
}

// The settings page given back after a modal of the synchronisation covered it.
void RestaurarPaginaConfiguracion()
{
    frmTovanel->tbitemConfPrincipal->CubiertaPorModal(false);
    frmTovanel->TabControl1->setEnabled(true);
    TeclasRapidas(true);
}

// The summary modal gives way to this one; the pages stay disabled.
void CerrarResumen()
{
    frmTovanel->OcultarModal(frmTovanel->recFondoDiferenciasCatalogos);
    frmTovanel->TabControl1->setEnabled(false);
}

void AbrirModalConfirmacion()
{
    Modal()->AplicarEstado(EEstadoSincRapida::Confirmacion);
    MostrarModalSinc();
    frmTovanel->tbitemConfPrincipal->CubiertaPorModal(true);
    frmTovanel->TabControl1->setEnabled(false);
}

// The modal back in its confirmation layout and hidden, as an upload's finish leaves it.
void CerrarModalEnvio()
{
    Modal()->AplicarEstado(EEstadoSincRapida::Confirmacion);
    Modal()->hide();
}

void Terminada()
{
    Modal()->ProgressBar1->setValue(Modal()->ProgressBar1->maximum());
    ShowMessage(QStringLiteral("Sincronización Terminada"));
}

// After an exception: the screen is given back whatever layout the modal had.
void DevolverPantalla()
{
    frmTovanel->Ocupado(false);
    CerrarModalEnvio();
    RestaurarPaginaConfiguracion();
}

QString TextoError(const std::exception& e, const char* separador)
{
    return NombreClase(e) + separador + MensajeDe(e);
}

const QString SinInternetGeneral
    = QStringLiteral("El sistema no cuenta con conexión a internet en este momento");
const QString SinInternetVentas
    = QStringLiteral("El sistema no cuenta con una conexión a internet en este momento.");

QString TextoSinInternet(ECadenaSincronizacion cadena)
{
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
    QString periodo;
    QDate fechaInicial;
    int indice = 0;
    Principal([&] {
        const TPaginaConfiguracion* p = frmTovanel->tbitemConfPrincipal;
        indice = p->cmbPeriodoSincronizacion->currentIndex();
        periodo = p->cmbPeriodoSincronizacion->currentText();
        fechaInicial = p->deFechaInicial->date();
    });
    if (indice <= 0)
        return;
    if (const auto ventana = VentanaPeriodoSincronizacion(periodo, Ahora(), fechaInicial)) {
        InicioVentanaVentas = ventana->first;
        FinVentanaVentas = ventana->second;
        CDConfiguracion::ActualizarFechaInicioSincronizacion();
    }
}

// Steps 3 to 16 of the quick synchronisation, inside its guard.
void CorrerSincronizacionRapida(const TUsuarioSinc& usuario)
{
    TOperacionesSincronizacion& op = OperacionesSincronizacion();
    usuario.Marcar(1);
    Paso(op.EnviarPedidosPendientes);
    Paso(op.EnviarVentasAPosDemanda);
    Paso(op.ActualizarVentasDesconectado);
    Paso(op.SincronizarDevolucionesAWeb);
    Paso(op.ActualizarCorteCajaPedidos);
    Paso(op.AgregarCorteCajaRetornaDatoAutomatico);
    Principal([] {
        Modal()->lblContadorActualizacion->clear();
        Modal()->lblContadorActualizacion->show();
    });
    if (ContinuarSincronizacion && op.ActualizaBaseCompleta) {
        EscribirLogOperaciones("Se inició la sincronización de resto de los catálogos");
        op.ActualizaBaseCompleta(false);
        EscribirLogOperaciones("Se terminó la sincronización de resto de los catálogos");
    }
    Principal([] {
        Modal()->lblContadorActualizacion->clear();
        Modal()->lblContadorActualizacion->hide();
    });
    const bool conEmpresa = IdEmpresaActual != 0;
    Llamar(op.CargarConfiguracion);
    Principal([] { frmTovanel->TabControl1->setEnabled(true); });
    Llamar(op.ValidarRegistrosLocalVSWeb);
    Llamar(op.FinalizarSincRapida);
    if (op.ObtenerGenerarBotonesMenu)
        Principal(op.ObtenerGenerarBotonesMenu);
    Principal([] {
        Modal()->spdbtnIniciarSincronizacionRapida->setEnabled(true);
        Modal()->spdbtnCancelarSincronizacionRapida->setEnabled(true);
        Terminada();
        Modal()->hide();
        RestaurarPaginaConfiguracion();
    });
    usuario.Marcar(0);
    SincronizacionEnProceso = false;
    Principal([] {
        frmTovanel->tbitemConfPrincipal->btnFocusSincronizacionCompleta->show();
        frmTovanel->tbitemMainPos->PrepararPermisos(CajaVentaActual.IdUsuarioVendedor);
        frmTovanel->TabControl1->setEnabled(true);
    });
    const bool accesoVentas = LNPermisos::ValidarPermisoAccesoVentas();
    Principal([accesoVentas, conEmpresa] {
        if (!accesoVentas) {
            frmTovanel->TabControl1->setCurrentWidget(frmTovanel->tbitemConfPrincipal);
            frmTovanel->trectToolbar->hide();
        } else if (conEmpresa && frmTovanel->trectToolbar->isHidden()) {
            frmTovanel->trectToolbar->show();
            frmTovanel->trectCubreMenu->hide();
            frmTovanel->lytElementosToolBar->show();
        }
    });
}

// The five steps of the sales upload; the history variant logs before each.
void PasosVentas(bool conLog)
{
    TOperacionesSincronizacion& op = OperacionesSincronizacion();
    auto log
        = [conLog](const char* texto) { return conLog ? QString::fromUtf8(texto) : QString(); };
    Paso(op.EnviarPedidosPendientes, log("Enviando ventas pendientes historial de ventas"));
    Paso(op.EnviarVentasAPosDemanda, log("Enviando ventas historial de ventas"));
    Paso(op.ActualizarVentasDesconectado, log("Obtener productos historial de ventas"));
    Paso(op.ActualizarCorteCajaPedidos, log("Actualizando info cortes caja historial de ventas"));
    Paso(op.AgregarCorteCajaRetornaDatoAutomatico, log("Enviando corte caja historial de ventas"));
}

// The start step of the history variant and of the returns upload.
void IniciarEnvioHistorial(const TUsuarioSinc& usuario, bool teclasHistorial)
{
    Principal([teclasHistorial] {
        frmTovanel->Ocupado(false);
        if (teclasHistorial)
            frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(false);
    });
    SincronizacionEnProceso = true;
    ContinuarSincronizacion = true;
    usuario.Marcar(1);
    Principal([] {
        Modal()->AplicarEstado(EEstadoSincRapida::ProgresoEnvio);
        MostrarModalSinc();
    });
}

// The exception handling of the history variant and of the returns upload.
void FallaEnvioHistorial(const std::exception& e, const TUsuarioSinc& usuario, bool teclasHistorial)
{
    SincronizacionEnProceso = false;
    usuario.Marcar(0);
    const QString texto = TextoError(e, " Error : ");
    Principal([texto, teclasHistorial] {
        DevolverPantalla();
        ShowMessage(texto);
        if (teclasHistorial)
            frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(true);
    });
    EscribirLogExcepciones(TextoError(e, " Error sinc. rápida : "));
}

}

TOperacionesSincronizacion& OperacionesSincronizacion()
{
    static TOperacionesSincronizacion op {
        .HayInternet = &CheckInternet,
        .ServiciosResponden = &VerificarConexionServiciosWeb,
        .EnviarPedidosPendientes = &LNPedidos::EnviarPedidosPendientes,
        .EnviarVentasAPosDemanda = &LNPedidos::EnviarVentasAPosDemanda,
        .ActualizarVentasDesconectado = &LNPedidos::ActualizarVentasDesconectado,
        .SincronizarDevolucionesAWeb = &LNDevoluciones::SincronizarDevolucionesAWeb,
        .ActualizarCorteCajaPedidos = &LNPedidos::ActualizarCorteCajaPedidos,
        .AgregarCorteCajaRetornaDatoAutomatico = &LNPedidos::AgregarCorteCajaRetornaDatoAutomatico,
        .ActualizaBaseCompleta = &ActualizaBaseCompleta,
        .AlmacenarConfigPrimerLogin = &CDConfiguracion::AlmacenarConfigPrimerLogin,
        .CargarConfiguracion = &CDConfiguracion::CargarConfiguracion,
        .ValidarRegistrosLocalVSWeb = [] { LNControl::ValidarRegistrosLocalVSWeb(1); },
        .SincronizarCatalogosConDiferencias =
            [] {
                QList<TDiferenciaCatalogo> filas;
                Principal([&] {
                    filas = LNUtilerias::FilasDiferencias(
                        *frmTovanel->recFondoDiferenciasCatalogos->strgrdCatalogosDiferencias);
                });
                LNUtilerias::SincronizarCatalogosConDiferencias(filas);
            },
        .FinalizarSincRapida =
            [] {
                CDInformacionVendedor::FinalizarSincRapida();
                CDConfiguracion::CargarInfoPrimerLogin();
            },
        .ObtenerGenerarBotonesMenu = &CDConfiguracion::ObtenerGenerarBotonesMenu,
    };
    return op;
}

std::optional<std::pair<QDateTime, QDateTime>> VentanaPeriodoSincronizacion(
    const QString& Periodo, const QDateTime& Ahora, const QDate& FechaInicial)
{
    if (Periodo == QStringLiteral("Seleccione.."))
        return std::nullopt;
    if (Periodo == QStringLiteral("Una Semana"))
        return std::pair { Ahora.addDays(-7), Ahora };
    if (Periodo == QStringLiteral("Un Mes"))
        return std::pair { Ahora.addMonths(-1), Ahora };
    return std::pair { QDateTime(FechaInicial, QTime(0, 0)), Ahora };
}

bool RevisarAntesDeSincronizar(ECadenaSincronizacion Cadena)
{
    const TOperacionesSincronizacion& op = OperacionesSincronizacion();
    if (!op.HayInternet()) {
        ShowMessage(TextoSinInternet(Cadena));
        return false;
    }
    if (Cadena != ECadenaSincronizacion::Rapida && LoginSinConexion) {
        ShowMessage(
            QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales."));
        return false;
    }
    if (!op.ServiciosResponden()) {
        if (Cadena == ECadenaSincronizacion::Diferencias)
            ShowMessage(
                QStringLiteral("No fue posible conectase con los servicios web en este moemnto."));
        return false;
    }
    if (Cadena == ECadenaSincronizacion::Diferencias)
        return true;
    const TUsuarioSinc u = TUsuarioSinc::Actual();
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
    if (LoginSinConexion) {
        ShowMessage(
            QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales."));
        return;
    }
    AbrirModalConfirmacion();
}

void btnrecSincCompletaDifLocalvsWebClick()
{
    if (LoginSinConexion) {
        ShowMessage(
            QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales."));
        return;
    }
    EscribirLogOperaciones(
        "Se abrió modal sincronización completa desde modal resumén de sincronización");
    Modal()->AplicarEstado(EEstadoSincRapida::Confirmacion);
    MostrarModalSinc();
    CerrarResumen();
}

void spdbtnCancelarSincronizacionRapidaClick()
{
    EscribirLogOperaciones("Se cerró modal de sincronización manual");
    Modal()->hide();
    RestaurarPaginaConfiguracion();
}

void spdbtnIniciarSincronizacionRapidaClick()
{
    if (EnvioManual().EnCurso())
        return;
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual");
    const TUsuarioSinc usuario = TUsuarioSinc::Actual();
    EnvioManual().Iniciar([usuario] {
        if (RevisarAntesDeSincronizar(ECadenaSincronizacion::Rapida)) {
            try {
                PeriodoDeVentas();
                Llamar(OperacionesSincronizacion().AlmacenarConfigPrimerLogin);
                SincronizacionEnProceso = true;
                ContinuarSincronizacion = true;
                Principal([] {
                    Modal()->AplicarEstado(EEstadoSincRapida::ProgresoRapida);
                    frmTovanel->Ocupado(false);
                });
                CorrerSincronizacionRapida(usuario);
            } catch (const std::exception& e) {
                EscribirLogExcepciones(TextoError(e, " Error Sinc. Rápida: "));
                const QString texto = TextoError(e, " Error : ");
                Principal([texto] {
                    DevolverPantalla();
                    ShowMessage(texto);
                });
                usuario.Marcar(0);
                SincronizacionEnProceso = false;
            }
        }
        Principal([] { frmTovanel->Ocupado(false); });
        EscribirLogOperaciones("Termina Proceso Sicronización Manual");
    });
}

namespace {

// An upload started from a history screen: the checks, the start step, `pasos`, then on success
// the modal closed and `vaciar` run on the main thread; on a failure the screen is restored.
void EnvioDesdeHistorial(ECadenaSincronizacion Cadena, bool TeclasHistorial,
    const std::function<void()>& Pasos, const std::function<void()>& Vaciar, const QString& LogFin)
{
    const TUsuarioSinc usuario = TUsuarioSinc::Actual();
    EnvioManual().Iniciar([usuario, Cadena, TeclasHistorial, Pasos, Vaciar, LogFin] {
        if (RevisarAntesDeSincronizar(Cadena)) {
            try {
                IniciarEnvioHistorial(usuario, TeclasHistorial);
                Pasos();
                usuario.Marcar(0);
                Principal([TeclasHistorial, Vaciar] {
                    CerrarModalEnvio();
                    if (TeclasHistorial)
                        frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(true);
                    Terminada();
                    SincronizacionEnProceso = false;
                    Vaciar();
                });
            } catch (const std::exception& e) {
                FallaEnvioHistorial(e, usuario, TeclasHistorial);
            }
        }
        Principal([] {
            frmTovanel->Ocupado(false);
            frmTovanel->TabControl1->setEnabled(true);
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
        ECadenaSincronizacion::VentasHistorial, true, [] { PasosVentas(true); },
        [] { frmTovanel->tbitemBusquedaArticulos->strgrdDetalleVentaHistorial->setRowCount(0); },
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
    frmTovanel->tbitemMainPos->TeclasRapidasVentas(false);
    frmTovanel->TabControl1->setEnabled(false);
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual Pantalla Ventas");
    const TUsuarioSinc usuario = TUsuarioSinc::Actual();
    EnvioManual().Iniciar([usuario] {
        EscribirLogOperaciones("Inicia Proceso Sincronización Manual Pantalla Ventas");
        if (RevisarAntesDeSincronizar(ECadenaSincronizacion::VentasPantalla)) {
            try {
                Principal([] {
                    frmTovanel->tbitemMainPos->TeclasRapidasVentas(true);
                    SincronizacionEnProceso = true;
                    Modal()->AplicarEstado(EEstadoSincRapida::ProgresoEnvio);
                    frmTovanel->Ocupado(false);
                    MostrarModalSinc();
                    ContinuarSincronizacion = true;
                });
                usuario.Marcar(1);
                PasosVentas(false);
                usuario.Marcar(0);
                Principal([] {
                    CerrarModalEnvio();
                    Terminada();
                    SincronizacionEnProceso = false;
                    frmTovanel->tbitemMainPos->TeclasRapidasVentas(true);
                    frmTovanel->TabControl1->setEnabled(true);
                });
            } catch (const std::exception& e) {
                EscribirLogExcepciones(
                    "Ocurrio un error en la sincronización manual: " + MensajeDe(e));
                usuario.Marcar(0);
                Principal([] {
                    DevolverPantalla();
                    SincronizacionEnProceso = false;
                });
            }
        }
        Principal([] {
            frmTovanel->Ocupado(false);
            frmTovanel->tbitemMainPos->TeclasRapidasVentas(true);
            frmTovanel->TabControl1->setEnabled(true);
        });
        EscribirLogOperaciones("Termina Proceso Sincronización Manual Pantalla Ventas");
    });
}

void spdbtnSincronizarDevHistorialClick()
{
    if (EnvioManual().EnCurso())
        return;
    EscribirLogOperaciones("Inicia Proceso Sincronización Manual Devoluciones");
    EnvioDesdeHistorial(
        ECadenaSincronizacion::Devoluciones, false,
        [] {
            Paso(OperacionesSincronizacion().SincronizarDevolucionesAWeb,
                QStringLiteral("Enviando devoluciones historial de devoluciones"));
        },
        [] { frmTovanel->tbHistorialDevoluciones->strgrdHistorialDevoluciones->setRowCount(0); },
        QStringLiteral("Termina Proceso Sincronización Manual Devolucione"));
}

void spdbtnSincronizarDiferenciasClick()
{
    if (EnvioManual().EnCurso())
        return;
    EnvioManual().Iniciar([] {
        Principal([] { frmTovanel->Ocupado(false); });
        EscribirLogOperaciones("Inicia Proceso Sincronización Manual");
        if (RevisarAntesDeSincronizar(ECadenaSincronizacion::Diferencias)) {
            TOperacionesSincronizacion& op = OperacionesSincronizacion();
            Principal([] {
                Modal()->AplicarEstado(EEstadoSincRapida::ProgresoDiferencias);
                MostrarModalSinc();
                CerrarResumen();
            });
            try {
                Llamar(op.SincronizarCatalogosConDiferencias);
                Principal([] {
                    Modal()->lblContadorActualizacion->clear();
                    Modal()->lblContadorActualizacion->hide();
                });
                Llamar(op.CargarConfiguracion);
                Principal([] { frmTovanel->TabControl1->setEnabled(true); });
                Llamar(op.ValidarRegistrosLocalVSWeb);
                Principal([] {
                    Modal()->spdbtnIniciarSincronizacionRapida->setEnabled(true);
                    Modal()->spdbtnCancelarSincronizacionRapida->setEnabled(true);
                    Terminada();
                    Modal()->hide();
                    RestaurarPaginaConfiguracion();
                    frmTovanel->tbitemConfPrincipal->btnFocusSincronizacionCompleta->show();
                    frmTovanel->tbitemMainPos->PrepararPermisos(CajaVentaActual.IdUsuarioVendedor);
                    SincronizacionEnProceso = false;
                });
            } catch (const std::exception& e) {
                EscribirLogExcepciones(TextoError(e, " Error Sinc. Rápida: "));
                Principal(&DevolverPantalla);
            }
        }
        EscribirLogOperaciones("Termina Proceso Sicronización Manual");
    });
}

void spdbtnAceptarModalVentasPendientesClick()
{
    frmTovanel->tbitemMainPos->trectCatalogoDinamico->recVentasPendientes->hide();
    spdbtnSincronizarVentasPantallaVentasClick();
    spdbtnCancelarModalVentasPendientesClick();
}

void spdbtnCancelarModalVentasPendientesClick()
{
    TPaginaVentas* p = frmTovanel->tbitemMainPos;
    p->trectCatalogoDinamico->recVentasPendientes->hide();
    frmTovanel->TabControl1->setEnabled(true);
    if (p->CajaClienteVenta->edtClienteSeleccionado->text().isEmpty())
        p->CajaClienteVenta->edtClienteSeleccionado->setFocus();
    else if (p->TabControl2->currentWidget() == p->tbitemManual)
        p->edtElementoABuscar->setFocus();
    else
        p->edtCodigoEscaner->setFocus();
}

void ConectarSincronizacionRapida(TfrmTovanel* Ventana)
{
    auto enlazar = [Ventana](QPushButton* boton, void (*accion)()) {
        QObject::connect(boton, &QPushButton::clicked, Ventana, [accion] { accion(); });
    };
    TPaginaConfiguracion* config = Ventana->tbitemConfPrincipal;
    enlazar(config->spdbtnSincronizarConfig, &spdbtnSincronizarConfigClick);
    TPanelResumenSincronizacion* resumen = Ventana->recFondoDiferenciasCatalogos;
    enlazar(resumen->btnrecSincCompletaDifLocalvsWeb, &btnrecSincCompletaDifLocalvsWebClick);
    enlazar(resumen->btnFocusModalSincronizacionCompleta, &btnrecSincCompletaDifLocalvsWebClick);
    enlazar(resumen->spdbtnSincronizarDiferencias, &spdbtnSincronizarDiferenciasClick);
    enlazar(Modal()->spdbtnIniciarSincronizacionRapida, &spdbtnIniciarSincronizacionRapidaClick);
    enlazar(Modal()->spdbtnCancelarSincronizacionRapida, &spdbtnCancelarSincronizacionRapidaClick);
    enlazar(
        Ventana->tbitemBusquedaArticulos->spdbtnSincronizarVentas, &spdbtnSincronizarVentasClick);
    enlazar(Ventana->tbitemBusquedaArticulos->SincronizarVentas.Gemelo,
        &btnFocusSincronizarVentasHistorialClick);
    enlazar(Ventana->tbitemMainPos->SincronizarVentas.Boton,
        &spdbtnSincronizarVentasPantallaVentasClick);
    enlazar(Ventana->tbitemMainPos->btnFocusSincronizarVentas,
        &spdbtnSincronizarVentasPantallaVentasClick);
    enlazar(Ventana->tbHistorialDevoluciones->spdbtnSincronizarDevHistorial,
        &spdbtnSincronizarDevHistorialClick);
    TModalCatalogoDinamico* pago = Ventana->tbitemMainPos->trectCatalogoDinamico;
    enlazar(pago->spdbtnAceptarModalVentasPendientes, &spdbtnAceptarModalVentasPendientesClick);
    enlazar(pago->spdbtnCancelarModalVentasPendientes, &spdbtnCancelarModalVentasPendientesClick);
}
