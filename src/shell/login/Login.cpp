/*
 * Takes the user from the typed credentials to a working session. The log-in button starts a
 * worker that validates online, where the user then picks an account, or against the last stored
 * sign-in when there is no internet. Both paths fill the credentials page and end in
 * spdbtnIngresarSistemaClick, which runs the checks, starts the session and loads the user's data
 * before the first screen is chosen. Work runs off the main thread, so the steps touch widgets
 * through EjecutarEnHiloPrincipal. A failure enables the credentials again so that the user can
 * retry.
 */
#include "shell/login/Login.h"

#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/LNGenerales.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/login/LNConfiguracion.h"
#include "core/login/UsuarioNormalizado.h"
#include "masterdata/SesionUsuario.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Texto.h"
#include "platform/soap/SinResultado.h"
#include "platform/ui/AccionUnica.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/RemisionUsuario.h"
#include "sales/AvisosOficina.h"
#include "screens/VentanaPrincipal.h"
#include "services/servicios.h"
#include "services/wsComercial.h"
#include "shell/login/CDConfiguracionLogin.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "sync/EstatusSincronizacion.h"
#include "sync/LNControl.h"
#include "sync/LNTablasASincronizar.h"
#include "sync/LNUsuarios.h"
#include "sync/SincronizacionCompleta.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

#include <functional>

namespace {

const QString TextoErrorInicioSesion
    = QStringLiteral("Ocurrió un error al iniciar sesión, favor de intentarlo mas tarde.");
const QString TextoSinConexion = QStringLiteral("Favor de verificar su conexión a internet.");
const QString TextoSinCuentas
    = QStringLiteral("El usuario no cuenta con cuentas asignadas para este sistema.");
constexpr int TipoSistemaDesconectado = 2;
// Item data role under which MostrarCuentas stores the account key and ConectarLogin reads it
// back.
constexpr int RolLicencia = Qt::UserRole;

TPaginaLogin2* Pagina()
{
    return frmTovanel->tbiLogin2;
}

TPaginaLogin* Credenciales()
{
    return frmTovanel->tbitemLoginPage;
}

// The sign-in and the entry with the chosen account: one worker at a time, whether "Iniciar
// Sesión", Enter (held or repeated) or the account list started it.
TAccionUnica& AccionInicioSesion()
{
    static TAccionUnica accion;
    return accion;
}

// Runs `accion` when the label is clicked.
class TClicEtiqueta : public QObject {
public:
    TClicEtiqueta(QLabel* etiqueta, std::function<void()> accion)
        : QObject(etiqueta)
        , accion_(std::move(accion))
    {
        etiqueta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease)
            accion_();
        // The event still goes on to the label after the action.
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> accion_;
};

void MostrarMensajeLogin(const QString& texto)
{
    // Capturing by reference needs EjecutarEnHiloPrincipal to return only after the lambda has
    // run; the other reference captures in these functions need the same.
    EjecutarEnHiloPrincipal([&texto] { Pagina()->MostrarMensaje(texto); });
}

// The accounts of the identity answer on the account choice; each item keeps its key.
void MostrarCuentas(const std::vector<servicios::App>& aplicaciones)
{
    QListWidget* lista = Pagina()->lstSistemas;
    lista->clear();
    for (const servicios::App& app : aplicaciones) {
        // An account without a key cannot be entered and is skipped. One without a name shows its
        // key instead: a blank name with the key " A1 " is listed as "A1".
        const QString licencia = Trim(app.Licencia);
        if (licencia.isEmpty())
            continue;
        const QString nombre = Trim(app.Nombre).isEmpty() ? licencia : Trim(app.Nombre);
        auto* elemento = new QListWidgetItem(nombre, lista);
        elemento->setData(RolLicencia, licencia);
        elemento->setToolTip(licencia);
    }
    if (lista->count() == 0) {
        Pagina()->MostrarMensaje(TextoSinCuentas);
        return;
    }
    // Selecting the first row lets the enter button work at once, since it acts on the current
    // item.
    lista->setCurrentRow(0);
    Pagina()->MostrarSistemas();
    lista->setFocus();
}

void IniciarSesionEnLinea(const QString& usuario, const QString& password)
{
    // Clears the offline mark an earlier attempt may have left; with it set, the credential and
    // register checks would pass without asking the services.
    CambiarSesion().ElegirConexion(false);
    try {
        const servicios::Resultado resultado
            = servicios::GetServiciosSoap().validaUsuarioRetLicencias(
                usuario, Trim(password), true, QStringLiteral("Tovanel Desconectado"));
        EjecutarEnHiloPrincipal([&resultado] {
            if (resultado.Exito)
                MostrarCuentas(resultado.Aplicaciones);
            else
                Pagina()->MostrarMensaje(resultado.Mensaje);
        });
    } catch (const soap::ESinResultado&) {
        // No answer: the panel says so, without a message box.
        MostrarMensajeLogin(TextoErrorInicioSesion);
    } catch (const std::exception& e) {
        ShowMessage(MensajeDe(e));
        MostrarMensajeLogin(TextoErrorInicioSesion);
    }
}

// Accepts the user only if ObtenerUltimoUsuarioLogueado answers 0 for this name and password. Its
// value then fills the account key, so no account list is needed.
void IniciarSesionSinConexion(const QString& usuario, const QString& password)
{
    const TRespuesta ultimo
        = LNConfiguracion::ObtenerUltimoUsuarioLogueado(usuario, Trim(password));
    if (ultimo.IdRespuesta != 0) {
        CambiarSesion().ElegirConexion(false);
        MostrarMensajeLogin(TextoSinConexion);
        return;
    }
    CambiarSesion().ElegirConexion(true);
    EjecutarEnHiloPrincipal([&] {
        Credenciales()->EditUsuario->setText(usuario);
        Credenciales()->EditPass->setText(Trim(password));
        Credenciales()->EditLicencia->setText(ultimo.ValorRespuesta);
        Pagina()->OcultarSistemas();
    });
    // Called directly because this already runs inside the sign-in worker; ElegirCuenta would
    // return at once while that action is in progress.
    spdbtnIngresarSistemaClick();
}

void IniciarSesion(const QString& usuario, const QString& password)
{
    if (CheckInternet())
        IniciarSesionEnLinea(usuario, password);
    else
        IniciarSesionSinConexion(usuario, password);
}

void HabilitarControlesCredenciales(bool habilitar)
{
    EjecutarEnHiloPrincipal([habilitar] {
        // The casts give the list a single element type, which the braced range needs.
        for (QWidget* control : { static_cast<QWidget*>(Credenciales()->EditUsuario),
                 static_cast<QWidget*>(Credenciales()->EditPass),
                 static_cast<QWidget*>(Credenciales()->EditLicencia),
                 static_cast<QWidget*>(Pagina()->spdbtnIngresarSistema) })
            control->setEnabled(habilitar);
    });
}

// A failed first download leaves nothing of this user behind, so that the next sign-in runs it
// again: his configuration row and the synchronisation stamp go together.
void DeshacerPrimerIngreso(const QString& usuario)
{
    try {
        // One transaction, so that the row and the stamp cannot be removed separately.
        // EntrarAlSistema counts configuration rows to recognise a first download, so a leftover
        // row would make the next sign-in skip it.
        EnTransaccion([&] {
            LNConfiguracion::EliminarConfigUsuario(usuario);
            LNControl::EliminarValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion);
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al deshacer el primer inicio de sesión: " + MensajeDe(e));
    }
}

void PrimeraSincronizacion(const QString& usuario)
{
    // The stamp is written before the download, so a failed download has to remove it again.
    LNControl::AgregarUltimaFechaHoraSincronizacion(
        CDControl::ClaveUltimaSincronizacion, 0, DateTimeToTexto(QDateTime::currentDateTime()));
    MostrarPanelSincronizacion(true);
    ActualizaBaseCompleta(true);
    MostrarPanelSincronizacion(false);
    if (EstadoSincronizacion().ErrorDescarga())
        DeshacerPrimerIngreso(usuario);
}

void CargarEmpresaUsuario(const QString& usuario, const CredencialesServicio& credenciales)
{
    CambiaEstatusControl(
        credenciales.EditUsuario, credenciales.EditLicencia, 0, credenciales.EditPass);
    CDConfiguracion::CargarEmpresaDelUsuario(usuario);
}

// Steps that run once the checks passed and the user is marked as signed in.
void EntrarAlSistema(const QString& usuario, const CredencialesServicio& credenciales)
{
    if (LNConfiguracion::VerificarNoHayUsuario(usuario)) {
        LNConfiguracion::AgregarConfigUsuario(
            usuario, NormalizarPassword(credenciales.EditPass), credenciales.EditLicencia, 1, 0);
        // The count is taken after the new row is added, so 1 means that this is the station's
        // first user and everything is downloaded. With 2 or more the station already has data,
        // and only the new user's own information is added.
        if (LNConfiguracion::ObtenerContadorCantidadRegistros() == 1)
            PrimeraSincronizacion(usuario);
        else
            LNUsuarios::AgregaInformacionUsuarioNuevo();
    } else {
        CargarEmpresaUsuario(usuario, credenciales);
    }
    // A failed download stops here: the menu and toolbar stay untouched, no company remains
    // chosen, and the credentials are enabled for another try.
    if (EstadoSincronizacion().ErrorDescarga()) {
        HabilitarCredenciales();
        CambiarSesion().ElegirEmpresa(0);
        return;
    }
    // The menu is built before ValidaConfiguracion, which chooses the page and may enable that
    // menu.
    EjecutarEnHiloPrincipal([] {
        LNConfiguracion::ObtenerGenerarBotonesMenu();
        frmTovanel->trectToolbar->show();
    });
    CDConfiguracion::ValidaConfiguracion();
    // What the office did to the station's sales that a crash kept the cashier from reading.
    AvisosOficina::MostrarPendientes();
}

// The checks that must pass before anything of the station changes.
bool ValidarIngreso()
{
    const TValidacionIngreso acceso = CDConfiguracion::ValidarAccesoUsuario();
    if (!acceso.Valida) {
        ShowMessage(acceso.Mensaje);
        HabilitarCredenciales();
        return false;
    }
    const TValidacionIngreso caja = ValidarCajaVentaUsuario();
    if (!caja.Valida) {
        // ValidarCajaVentaUsuario leaves the message empty when it has no reason to give, and this
        // general text takes its place.
        ShowMessage(caja.Mensaje.isEmpty() ? QStringLiteral(
                        "El usuario no cuenta con caja asignada para el sistema Desconectado")
                                           : caja.Mensaje);
        HabilitarCredenciales();
        return false;
    }
    if (Estacion().MotorBaseDatos() == 1 && !LNGenerales::EliminarBD())
        return false;
    return Estacion().MotorBaseDatos() != 2
        || LNGenerales::CrearBaseDatosSQLServer(
            NormalizarLicencia(CredencialesServicioTalCual().EditLicencia), CargarDatosUsuario);
}

}

// Switches the operation mark and the progress panel together, so each call with true needs a
// matching one with false. Counter and bar are reset both ways, so no old progress shows the next
// time.
void MostrarPanelSincronizacion(bool mostrar)
{
    EjecutarEnHiloPrincipal([mostrar] {
        EstadoSincronizacion().MarcarOperacion(mostrar);
        frmTovanel->lblContadorActualizacion->clear();
        frmTovanel->lblContadorActualizacion->setVisible(mostrar);
        frmTovanel->ProgressBar1->setRange(0, 100);
        frmTovanel->ProgressBar1->setValue(0);
        frmTovanel->rectFondoSincRapida->setVisible(mostrar);
        if (mostrar)
            frmTovanel->rectFondoSincRapida->raise();
    });
}

void ConectarLogin(TVentanaPrincipal* Ventana)
{
    TPaginaLogin2* pagina = Ventana->tbiLogin2;
    QObject::connect(
        pagina->spdbtnIngresar, &QPushButton::clicked, Ventana, [] { spdbtnIngresarClick(); });
    // Enter goes through the button's click, so it follows the same path and does nothing while
    // the button is disabled.
    QObject::connect(pagina->edtContrasena, &QLineEdit::returnPressed, pagina->spdbtnIngresar,
        &QPushButton::click);
    QObject::connect(pagina->spdbtAcptarMensajeLogin2, &QPushButton::clicked, Ventana,
        [] { spdbtAcptarMensajeLogin2Click(); });
    QObject::connect(
        pagina->spdbtnLogOut, &QPushButton::clicked, Ventana, [] { spdbtnLogOutClick(); });
    // Without a current item nothing happens. The button and the activation of a list item share
    // this path.
    const auto elegir = [pagina] {
        if (const QListWidgetItem* elemento = pagina->lstSistemas->currentItem())
            ElegirCuenta(elemento->data(RolLicencia).toString());
    };
    QObject::connect(pagina->spdbtnIngresarSistema, &QPushButton::clicked, Ventana, elegir);
    QObject::connect(pagina->lstSistemas, &QListWidget::itemActivated, Ventana, elegir);
    new TClicEtiqueta(pagina->lblRecuperarContrasena, [] { lblRecuperarContrasenaClick(); });
    new TClicEtiqueta(pagina->lblRegistrarse, [] { lblRegistrarseClick(); });
}

void spdbtnIngresarClick()
{
    TPaginaLogin2* pagina = Pagina();
    pagina->recFondoMensajeLogin2->hide();
    pagina->lblErrorContrasena->setVisible(Trim(pagina->edtContrasena->text()).isEmpty());
    // isHidden reads each label's own state, whereas isVisible would also be false whenever a
    // parent is hidden. Either error showing stops the sign-in.
    if (!pagina->lblErrorCorreo->isHidden() || !pagina->lblErrorContrasena->isHidden())
        return;
    if (AccionInicioSesion().EnCurso())
        return;
    // The fields are read here, on the main thread, and copied into the lambda, because the worker
    // goes on after this function returns.
    const QString usuario = pagina->edtUsr->text();
    const QString password = pagina->edtContrasena->text();
    AccionInicioSesion().Iniciar([usuario, password] { IniciarSesion(usuario, password); });
}

void EnfocarInicioSesion()
{
    TPaginaLogin2* pagina = Pagina();
    QLineEdit* campo
        = Trim(pagina->edtUsr->text()).isEmpty() ? pagina->edtUsr : pagina->edtContrasena;
    campo->setFocus(Qt::OtherFocusReason);
}

// The credentials page is filled before the worker starts, because spdbtnIngresarSistemaClick
// takes no arguments and reads the credentials itself.
void ElegirCuenta(const QString& Licencia)
{
    if (AccionInicioSesion().EnCurso())
        return;
    Credenciales()->EditUsuario->setText(Pagina()->edtUsr->text());
    Credenciales()->EditPass->setText(Pagina()->edtContrasena->text());
    Credenciales()->EditLicencia->setText(Licencia);
    Pagina()->OcultarSistemas();
    AccionInicioSesion().Iniciar([] { spdbtnIngresarSistemaClick(); });
}

// Runs on the sign-in worker. Until ValidarIngreso succeeds no user is marked as selected and no
// session starts, so a refusal only has to return.
void spdbtnIngresarSistemaClick()
{
    // Comes first because EntrarAlSistema later reads ErrorDescarga from this same state to decide
    // whether to go on.
    EstadoSincronizacion().EmpezarDescarga();
    const CredencialesServicio credenciales = CredencialesServicioTalCual();
    EscribirLogOperaciones("Intento de inicio de sesión por usuario :" + credenciales.EditUsuario);
    if (!ValidarIngreso())
        return;
    EscribirLogOperaciones("Inicio de sesión por usuario :" + credenciales.EditUsuario);
    // The normalised name and key identify the user in the session and in the local configuration,
    // while `credenciales` keeps the values as typed for the calls that need them.
    const QString usuario = NormalizarUsuario(credenciales.EditUsuario);
    const QString licencia = NormalizarLicencia(credenciales.EditLicencia);
    LNConfiguracion::CambiarUsuarioSeleccionSistema(
        usuario, credenciales.EditPass, licencia, 1, 0, 1);
    // The controls stay disabled after a successful entry; the failure paths and
    // LimpiarInicioSesion enable them again.
    HabilitarControlesCredenciales(false);
    CambiarSesion().Iniciar(usuario, licencia, NormalizarPassword(credenciales.EditPass));
    try {
        EntrarAlSistema(usuario, credenciales);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        HabilitarCredenciales();
    }
}

// Passes without asking after an offline sign-in. Online, the user needs at least one register
// with TipoCaja 1 in the service's answer; the others do not count.
TValidacionIngreso ValidarCajaVentaUsuario()
{
    if (Sesion().LoginSinConexion())
        return { true, {} };
    try {
        const auto cajas = wsComercial::GetwsComercialSoap().ObtenerCajasPorIdTipoSistema(
            TipoSistemaDesconectado);
        // With fewer than two entries the service's message is the reason, unless it is "Exito!",
        // which would make no sense as a refusal; the message is then left empty.
        if (cajas.size() < 2) {
            if (cajas.Mensaje() != QStringLiteral("Exito!"))
                return { false, cajas.Mensaje() };
            return { false, {} };
        }
        for (const wsComercial::clCajaComercial& caja : cajas)
            if (caja.TipoCaja == 1)
                return { true, {} };
        return { false,
            QStringLiteral("El usuario logueado no cuenta con caja de venta asignada") };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al validar la caja de venta del usuario: " + MensajeDe(e));
        // The cause goes to the log, and the empty message lets ValidarIngreso show its general
        // text.
        return { false, {} };
    }
}

// Touches widgets directly, so it must run on the main thread. The fields are cleared before
// EnfocarInicioSesion, which therefore puts the focus on the user field.
void spdbtnLogOutClick()
{
    TPaginaLogin2* pagina = Pagina();
    pagina->OcultarSistemas();
    pagina->lstSistemas->clear();
    frmTovanel->TabControl1->setCurrentWidget(pagina);
    pagina->edtUsr->clear();
    pagina->edtContrasena->clear();
    RemisionUsuario().Olvidar();
    CambiarSesion().Terminar();
    EnfocarInicioSesion();
}

void spdbtAcptarMensajeLogin2Click()
{
    Pagina()->recFondoMensajeLogin2->hide();
}

void lblRecuperarContrasenaClick()
{
    frmTovanel->AbrirUrl(LeerValorConfiguracion("UrlContrasena"));
}

void lblRegistrarseClick()
{
    frmTovanel->AbrirUrl(LeerValorConfiguracion("UrlRegistro"));
}

// Can be called from the sign-in worker, because the change itself is made on the main thread.
void HabilitarCredenciales()
{
    HabilitarControlesCredenciales(true);
}

// Keeps the typed user and clears only the password, so a later EnfocarInicioSesion goes to the
// password field. It must run on the main thread.
void LimpiarInicioSesion()
{
    HabilitarCredenciales();
    Pagina()->edtContrasena->clear();
}

// Handed by ValidarIngreso to CrearBaseDatosSQLServer as the step that loads the user's data, the
// list of tables to synchronise and the last synchronisation date.
void CargarDatosUsuario()
{
    LNConfiguracion::CargarDatosUsuarioServicioWeb();
    LNTablasASincronizar::CargarInfoTablasParaSincronizar();
    LNControl::ObtenerFechaUltimaSinc();
}
