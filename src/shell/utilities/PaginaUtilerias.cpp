/*
 * Builds the utilities page and runs its actions: mailing the logs or a database backup, showing
 * the database state, choosing the database folder and switching manager mode. A send starts in
 * IniciarEnvio, passes the checks of Preparar on the calling thread, then reads the mail account
 * and prepares the archive in the consulta_ worker, which opens the send modal. Sending from that
 * modal runs in the correo_ worker. Workers touch widgets through EjecutarEnHiloPrincipal alone.
 * AparienciaOcupada locks the window's page control at the start, so each way out of a send, good
 * or bad, has to reach AparienciaReposo.
 */
#include "shell/utilities/PaginaUtilerias.h"

#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/settings/CarpetaBaseDatos.h"
#include "core/utilities/LNUtilerias.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/net/Internet.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"
#include "shell/login/PaginaLogin2.h"
#include "sync/UltimaSincronizacion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace EnvioCorreos;

namespace {

const QString SinInternet = QStringLiteral("Favor de verificar su conexión a internet.");
// These titles do more than head the modal: btnEnviarCorreoClick reads the title back from the
// label and passes it to Correo, so changing the text here also changes what the mail is built
// from.
const QString TituloLogs = QStringLiteral("Enviar Logs");
const QString TituloBD = QStringLiteral("Enviar BD");

// Puts the exception's class name before its message, so that the log and the message box show the
// same text.
QString TextoError(const std::exception& e)
{
    return NombreClase(e) + QStringLiteral(" Error: ") + MensajeDe(e);
}

// The restore program: the configured command, or "Vorelandix.exe" beside the program.
QString ProgramaRestauracion()
{
    // Trimming makes a configured value of nothing but spaces count as empty, so it also falls
    // back to the default program.
    const QString configurado = LeerValorConfiguracion("ProgramaRestauracion").trimmed();
    return configurado.isEmpty() ? RutaEnCarpetaPrograma(QStringLiteral("Vorelandix.exe"))
                                 : configurado;
}

// The warning is shown in the message panel of the sign-in page, not in one of this page's own,
// and raised above its sibling widgets. It goes through frmTovanel, so the main window must
// already exist.
void MensajeSinInternet()
{
    TPaginaLogin2* login = frmTovanel->tbiLogin2;
    login->MostrarMensaje(SinInternet);
    login->recFondoMensajeLogin2->raise();
}

}

// The order matters: Conectar dereferences the three panels and the buttons that CrearBotones
// makes, so it has to run last.
TPaginaUtilerias::TPaginaUtilerias(QWidget* padre)
    : TPagina("tbItemUtilerias", padre)
{
    recFondoEstatusBD = new TPanelEstatusBD(this);
    RecFondoEnvioCorreos = new TPanelEnvioCorreos(this);
    rectFondoUsuariosActivos = new TPanelUsuariosActivos(this);
    CrearBotones();
    Conectar();
}

QWidget* TPaginaUtilerias::Fila(const TBotonRectangulo& boton, QPushButton* gemelo,
    QLabel* etiqueta, const QString& descripcion)
{
    auto* fila = new QWidget(this);
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(16);
    boton.rectangulo->setFixedWidth(240);
    AplicarEstiloBotonAceptar(boton.rectangulo);
    // The twin has no size: out of the row, so that it does not push the button in.
    EnlazarGemeloAceptar(gemelo, { boton.rectangulo });
    capa->addWidget(boton.rectangulo);
    if (etiqueta) {
        etiqueta->setFixedSize(240, 40);
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setStyleSheet("font-size: 15px; font-weight: bold; color: #6B7B8C;");
        etiqueta->hide();
        capa->addWidget(etiqueta);
    }
    auto* texto = new QLabel(descripcion, fila);
    texto->setWordWrap(true);
    texto->setStyleSheet("font-size: 13px; color: #4A5A6A;");
    // Stretch 1 gives the description all the width that the fixed-size button or label leaves
    // over.
    capa->addWidget(texto, 1);
    return fila;
}

void TPaginaUtilerias::CrearBotones()
{
    auto* centro = new QGridLayout(this);
    auto* tarjeta = CrearControl<QWidget>(this, "recUtilerias");
    tarjeta->setFixedWidth(720);
    AplicarEstiloFondoBlanco(tarjeta);
    AplicarEstiloMarcoModal(tarjeta);
    auto* capa = new QVBoxLayout(tarjeta);
    capa->setContentsMargins(32, 24, 32, 28);
    capa->setSpacing(18);
    auto* titulo = CrearControl<QLabel>(tarjeta, "lblTituloUtilerias", "Utilerías");
    titulo->setStyleSheet("font-size: 24px; font-weight: bold; color: #2C9AD9;");
    lblFechaUltimaSincUtilerias = CrearControl<QLabel>(tarjeta, "lblFechaUltimaSincUtilerias");
    SeguirUltimaSincronizacion(lblFechaUltimaSincUtilerias);
    lblFechaUltimaSincUtilerias->setStyleSheet("font-size: 12px; color: #6B7B8C;");
    auto* encabezado = new QHBoxLayout;
    encabezado->addWidget(titulo, 1);
    encabezado->addWidget(lblFechaUltimaSincUtilerias, 0, Qt::AlignBottom);
    capa->addLayout(encabezado);

    // The ampersand in a caption is Qt's mnemonic mark: "&Validar" answers to Alt+V, "&Enviar" to
    // Alt+E, "&Generar" to Alt+G and the folder row's "&Buscar" to Alt+B. A new caption on this
    // page should keep its letter distinct.
    const TBotonRectangulo validar = CrearBotonRectangulo(
        tarjeta, "recValidarEstatusBD", "spdbtnValidarEstatusBD", "&Validar Estatus BD");
    const TBotonRectangulo logs
        = CrearBotonRectangulo(tarjeta, "recEnviarLogs", "spdbtnEnviarLogs", "&Enviar Logs");
    const TBotonRectangulo respaldo = CrearBotonRectangulo(
        tarjeta, "recGenerarBackBD", "spdbtnGenerarBackBD", "&Generar Respaldo BD");
    recValidarEstatusBD = validar.rectangulo;
    spdbtnValidarEstatusBD = validar.boton;
    recEnviarLogs = logs.rectangulo;
    spdbtnEnviarLogs = logs.boton;
    recGenerarBackBD = respaldo.rectangulo;
    spdbtnGenerarBackBD = respaldo.boton;
    btnFocusValidarEstatusBD = CrearGemelo(tarjeta, "btnFocusValidarEstatusBD");
    btnFocusEnviarLogs = CrearGemelo(tarjeta, "btnFocusEnviarLogs");
    btnFocusGenerarRespaldoBD = CrearGemelo(tarjeta, "btnFocusGenerarRespaldoBD");
    lblEnviarLogs = CrearControl<QLabel>(tarjeta, "lblEnviarLogs", "Enviar Logs");
    lblGenerarBackBD = CrearControl<QLabel>(tarjeta, "lblGenerarBackBD", "Generar Respaldo BD");
    capa->addWidget(Fila(validar, btnFocusValidarEstatusBD, nullptr,
        "Revisa la integridad de la base de datos local; requiere la clave de gerente."));
    capa->addWidget(Fila(logs, btnFocusEnviarLogs, lblEnviarLogs,
        "Envía por correo los archivos de log de operaciones y excepciones."));
    capa->addWidget(Fila(respaldo, btnFocusGenerarRespaldoBD, lblGenerarBackBD,
        "Envía por correo una copia cifrada de la base de datos local."));
    // The folder row must be built before the manager row: FilaGerente ends by calling
    // BloquearGerente, which disables recBuscarDirBD, and that pointer is set in FilaCarpetaBD.
    capa->addWidget(FilaCarpetaBD(tarjeta));
    capa->addWidget(FilaGerente(tarjeta));
    centro->addWidget(tarjeta, 0, 0, Qt::AlignCenter);
}

QWidget* TPaginaUtilerias::FilaGerente(QWidget* padre)
{
    auto* fila = new QWidget(padre);
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    const TBotonRectangulo abrir = CrearBotonRectangulo(
        fila, "recModoGerenteUtilerias", "spdbtnModoGerenteUtilerias", "Modo Gerente");
    const TBotonRectangulo cerrar = CrearBotonRectangulo(
        fila, "recCerrarGerenteUtilerias", "spdbtnCerrarGerenteUtilerias", "Cerrar Modo Gerente");
    recModoGerenteUtilerias = abrir.rectangulo;
    spdbtnModoGerenteUtilerias = abrir.boton;
    recCerrarGerenteUtilerias = cerrar.rectangulo;
    spdbtnCerrarGerenteUtilerias = cerrar.boton;
    for (QWidget* boton : { recModoGerenteUtilerias, recCerrarGerenteUtilerias }) {
        boton->setFixedWidth(240);
        AplicarEstiloBotonAceptar(boton);
        capa->addWidget(boton);
    }
    capa->addStretch(1);
    // Starts the page locked, which also leaves just one of the two buttons of this row visible.
    BloquearGerente();
    return fila;
}

QWidget* TPaginaUtilerias::FilaCarpetaBD(QWidget* padre)
{
    auto* fila = new QWidget(padre);
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(16);
    capa->addWidget(new QLabel(QStringLiteral("Base de datos local"), fila));
    edtUbicacionBDLocal = CrearControl<QLineEdit>(fila, "edtUbicacionBDLocal");
    // The path can't be typed; it changes through the folder search, whose button is enabled in
    // manager mode.
    edtUbicacionBDLocal->setReadOnly(true);
    AplicarFondoEdit(edtUbicacionBDLocal);
    capa->addWidget(edtUbicacionBDLocal, 1);
    const TBotonRectangulo buscar
        = CrearBotonRectangulo(fila, "recBuscarDirBD", "spdbtnBuscarDirBD", "&Buscar");
    recBuscarDirBD = buscar.rectangulo;
    spdbtnBuscarDirBD = buscar.boton;
    recBuscarDirBD->setFixedWidth(120);
    AplicarEstiloBotonAceptar(recBuscarDirBD);
    capa->addWidget(recBuscarDirBD);
    return fila;
}

// Each main button and its focus twin lead to the same handler, so a handler can't assume which of
// the two was pressed.
void TPaginaUtilerias::Conectar()
{
    for (QPushButton* boton : { spdbtnValidarEstatusBD, btnFocusValidarEstatusBD })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnValidarEstatusBDClick(); });
    for (QPushButton* boton : { spdbtnEnviarLogs, btnFocusEnviarLogs })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnEnviarLogsClick(); });
    for (QPushButton* boton : { spdbtnGenerarBackBD, btnFocusGenerarRespaldoBD })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnGenerarBackBDClick(); });
    connect(spdbtnBuscarDirBD, &QPushButton::clicked, this, [this] { spdbtnBuscarDirBDClick(); });
    connect(spdbtnModoGerenteUtilerias, &QPushButton::clicked, this,
        [this] { spdbtnModoGerenteUtileriasClick(); });
    connect(spdbtnCerrarGerenteUtilerias, &QPushButton::clicked, this,
        [this] { spdbtnCerrarGerenteUtileriasClick(); });
    connect(recFondoEstatusBD->spdbtnAceptarEstatusBD, &QPushButton::clicked, this,
        [this] { spdbtnAceptarEstatusBDClick(); });
    connect(recFondoEstatusBD->spdbtnCerrarEstatusBD, &QPushButton::clicked, this,
        [this] { spdbtnCerrarEstatusBDClick(); });
    connect(rectFondoUsuariosActivos->spdbtnAceptarUsuariosActivos, &QPushButton::clicked, this,
        [this] { spdbtnAceptarUsuariosActivosClick(); });
    TPanelEnvioCorreos* modal = RecFondoEnvioCorreos;
    // Trimming with setText emits textChanged when the text really changes, so the send button is
    // evaluated again for the trimmed address.
    connect(modal->edtDestinatario, &QLineEdit::editingFinished, this,
        [modal] { modal->edtDestinatario->setText(modal->edtDestinatario->text().trimmed()); });
    connect(modal->edtDestinatario, &QLineEdit::textChanged, this,
        [this] { edtDestinatarioChangeTracking(); });
    // Enter follows the same conditions as the button. The handler trims the address itself, so it
    // does not depend on editingFinished having run first.
    connect(modal->edtDestinatario, &QLineEdit::returnPressed, this, [this, modal] {
        if (!modal->edtDestinatario->text().isEmpty() && modal->btnEnviarCorreo->isEnabled())
            btnEnviarCorreoClick();
    });
    for (QPushButton* boton : { modal->btnEnviarCorreo, modal->btnFocusEnviarCorreo })
        connect(boton, &QPushButton::clicked, this, [this] { btnEnviarCorreoClick(); });
    connect(modal->btnCerrarModalEnvioCorreos, &QPushButton::clicked, this,
        [this] { btnCerrarModalEnvioCorreosClick(); });
}

void TPaginaUtilerias::spdbtnBuscarDirBDClick()
{
    try {
        // An empty result leaves the path on screen as it was.
        const QString carpeta = CDConfiguracion::BuscarCarpetaBaseDatos();
        if (!carpeta.isEmpty())
            edtUbicacionBDLocal->setText(carpeta);
    } catch (const EDatabaseError& e) {
        ShowMessage(QStringLiteral("Error al cargar BD: ") + MensajeDe(e));
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Excepción Cargar BD: ") + MensajeDe(e));
    }
}

// The click does not run the check itself: with engine 1 it asks for manager mode, and with
// another value it does nothing. The check and its dialog are in MostrarEstatusBD.
void TPaginaUtilerias::spdbtnValidarEstatusBDClick()
{
    if (Estacion().MotorBaseDatos() != 1)
        return;
    spdbtnModoGerenteUtileriasClick();
}

void TPaginaUtilerias::spdbtnModoGerenteUtileriasClick()
{
    // The hook is tested first, so the button does nothing while no one has set it.
    if (AbrirModoGerente)
        AbrirModoGerente();
}

void TPaginaUtilerias::spdbtnCerrarGerenteUtileriasClick()
{
    if (CerrarModoGerente)
        CerrarModoGerente();
}

// Counterpart of BloquearGerente: the two must change the same three widgets, so that exactly one
// of the open and close buttons is offered and the folder search follows the mode.
void TPaginaUtilerias::DesbloquearGerente()
{
    recBuscarDirBD->setEnabled(true);
    recModoGerenteUtilerias->hide();
    recCerrarGerenteUtilerias->show();
}

void TPaginaUtilerias::BloquearGerente()
{
    recBuscarDirBD->setEnabled(false);
    recCerrarGerenteUtilerias->hide();
    recModoGerenteUtilerias->show();
}

void TPaginaUtilerias::MostrarEstatusBD()
{
    // A response of 0 means stable: the OK icon shows, the accept button is hidden and focus goes
    // to the close button. A response of 3, for example, shows the warning icon and the accept
    // button, which takes the focus and leads to the restore program.
    const bool estable = LNUtilerias::VAlidarEstutsBD().IdRespuesta == 0;
    TPanelEstatusBD* dialogo = recFondoEstatusBD;
    dialogo->imgOkEstatusBD->setVisible(estable);
    dialogo->imgWaringEstatusBD->setVisible(!estable);
    dialogo->recAceptarEstatusBD->setVisible(!estable);
    dialogo->lblMensajeEstatusBD->setText(estable
            ? QStringLiteral("La base de datos se encuentra estable")
            : QStringLiteral("La base de datos se encuentra en un estado inestable.\rAl presionar "
                             "aceptar iniciara el programa de restauracion."));
    frmTovanel->MostrarModal(
        dialogo, estable ? dialogo->spdbtnCerrarEstatusBD : dialogo->spdbtnAceptarEstatusBD);
}

void TPaginaUtilerias::spdbtnAceptarEstatusBDClick()
{
    // The restore program runs on its own; a missing one fails silently and the window closes.
    QProcess::startDetached(ProgramaRestauracion(), {});
    frmTovanel->close();
}

void TPaginaUtilerias::spdbtnCerrarEstatusBDClick()
{
    frmTovanel->OcultarModal(recFondoEstatusBD);
}

void TPaginaUtilerias::spdbtnEnviarLogsClick()
{
    IniciarEnvio(Logs);
}

void TPaginaUtilerias::spdbtnGenerarBackBDClick()
{
    IniciarEnvio(BaseDatos);
}

// Hides both send buttons whichever send was asked for, and shows the labels in their place, so a
// second send can't be started from them. The whole page control is disabled too, and stays so
// until AparienciaReposo runs.
void TPaginaUtilerias::AparienciaOcupada(TTipoEnvio tipo)
{
    (tipo == Logs ? spdbtnEnviarLogs : spdbtnGenerarBackBD)->setEnabled(false);
    recEnviarLogs->hide();
    recGenerarBackBD->hide();
    lblEnviarLogs->show();
    lblGenerarBackBD->show();
    if (tipo == BaseDatos)
        for (QPushButton* gemelo : { btnFocusEnviarLogs, btnFocusGenerarRespaldoBD })
            gemelo->hide();
    frmTovanel->TabControl1->setEnabled(false);
}

// Undoes both variants of AparienciaOcupada without knowing which one was applied, so it can be
// called after either kind of send, or twice in a row, with the same result.
void TPaginaUtilerias::AparienciaReposo()
{
    spdbtnEnviarLogs->setEnabled(true);
    spdbtnGenerarBackBD->setEnabled(true);
    lblEnviarLogs->hide();
    lblGenerarBackBD->hide();
    recEnviarLogs->show();
    recGenerarBackBD->show();
    for (QPushButton* gemelo : { btnFocusEnviarLogs, btnFocusGenerarRespaldoBD })
        gemelo->show();
    frmTovanel->TabControl1->setEnabled(true);
}

void TPaginaUtilerias::IniciarEnvio(TTipoEnvio tipo)
{
    // One send at a time: a click is ignored while the account query or the mail itself is still
    // running.
    if (consulta_.EnCurso() || correo_.EnCurso())
        return;
    try {
        Preparar(tipo);
    } catch (const std::exception& e) {
        // Preparar may throw after locking the page, so the lock is lifted here, before the
        // message is shown.
        EscribirLogExcepciones(TextoError(e));
        AparienciaReposo();
        ShowMessage(TextoError(e));
    }
}

// Checks run in order: connection, other active users, files to send. Each failed check restores
// the page before it returns. When all pass, the page is left busy on purpose: it is released by
// an error in the query, by a successful send or by closing the modal.
void TPaginaUtilerias::Preparar(TTipoEnvio tipo)
{
    AparienciaOcupada(tipo);
    if (!CheckInternet()) {
        AparienciaReposo();
        MensajeSinInternet();
        return;
    }
    if (!MostrarUsuariosActivos()) {
        AparienciaReposo();
        return;
    }
    if (!HayArchivos(tipo)) {
        AparienciaReposo();
        ShowMessage(TextoSinArchivos(tipo));
        return;
    }
    // Set once the checks have passed, so a rejected attempt leaves the previous value in place.
    BanderaEnvioCorreo = tipo;
    ConsultarDatosEnvio(tipo);
}

// Returns true when the send may go on. Otherwise it opens the panel with the users' names and
// returns false, and the caller gives up: accepting the panel just hides it, so the user has to
// start the send again.
bool TPaginaUtilerias::MostrarUsuariosActivos()
{
    // Cleared before the query, so names from an earlier attempt do not remain or appear twice.
    rectFondoUsuariosActivos->lstUsuariosActivos->clear();
    const TUsuariosActivos activos = UsuariosActivos(Sesion().UsuarioSesion());
    if (activos.seguir)
        return true;
    rectFondoUsuariosActivos->lstUsuariosActivos->addItems(activos.usuarios);
    frmTovanel->MostrarModal(
        rectFondoUsuariosActivos, rectFondoUsuariosActivos->spdbtnAceptarUsuariosActivos);
    return false;
}

void TPaginaUtilerias::spdbtnAceptarUsuariosActivosClick()
{
    frmTovanel->OcultarModal(rectFondoUsuariosActivos);
}

// Runs the account query and the archive preparation in the worker. Failures come back as a
// message with the page released; success opens the send modal with the page still busy.
void TPaginaUtilerias::ConsultarDatosEnvio(TTipoEnvio tipo)
{
    // Read before the worker starts and captured by value, so the worker does not use the session
    // object.
    const QString licencia = Sesion().CuentaSesion();
    consulta_.Iniciar([this, tipo, licencia] {
        // The text is captured by value because the inner function may run after the worker's own
        // variables are gone. The page is released before the message box appears.
        const auto avisar = [this](const QString& texto) {
            EjecutarEnHiloPrincipal([this, texto] {
                AparienciaReposo();
                ShowMessage(texto);
            });
        };
        std::optional<TDatosEnvioCorreos> datos;
        try {
            // A failure here needs no file cleanup, since the archive is prepared further down.
            datos = ConsultarCuenta(licencia);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(TextoError(e));
            avisar(TextoError(e));
            return;
        }
        // An empty optional is not an exception: the query worked but found no account, so it gets
        // its own message and no log entry.
        if (!datos) {
            avisar(QStringLiteral("No se encontraron datos para el envío de correos"));
            return;
        }
        try {
            // The result is dropped here; MostrarModalEnvio asks again for the check box.
            // Evaluated at this point, an exception from it would be handled by the catch below
            // before any archive is prepared.
            UsaSSL(*datos);
            PrepararArchivo(tipo);
            EjecutarEnHiloPrincipal([this, datos, tipo] {
                MostrarModalEnvio(*datos, tipo == Logs ? TituloLogs : TituloBD);
            });
        } catch (const std::exception& e) {
            // PrepararArchivo may have failed halfway, so whatever it left is deleted before the
            // error is reported.
            EliminarArchivosEnvio();
            EscribirLogExcepciones(TextoError(e));
            avisar(NombreClase(e)
                + QStringLiteral(" Error al consultar los datos de envío de correos ")
                + MensajeDe(e));
        }
    });
}

// Fills the modal from the account data and opens it with the focus on the recipient, the one
// value that does not come from the account. Must run on the main thread.
void TPaginaUtilerias::MostrarModalEnvio(const TDatosEnvioCorreos& datos, const QString& titulo)
{
    TPanelEnvioCorreos* modal = RecFondoEnvioCorreos;
    modal->lblTituloEnviarLogs->setText(titulo);
    modal->edtServidor->setText(datos.ServidorSMTP);
    modal->edtPuerto->setText(datos.PuertoServidorSMTP);
    modal->edtRemitente->setText(datos.Email);
    modal->edtRemitenteUsuario->setText(modal->edtRemitente->text());
    modal->edtClaveEnvioCorreo->setText(datos.ClaveEmail);
    modal->ChkBxUsaSSL->setChecked(UsaSSL(datos));
    modal->edtDestinatario->clear();
    // Called directly because clear() emits no textChanged when the field is already empty, and
    // the other fields have no connection that would update the send button.
    edtDestinatarioChangeTracking();
    frmTovanel->MostrarModal(modal, modal->edtDestinatario);
}

// Applies PuedeEnviar to the six texts as they stand in the modal. The button is disabled when
// they don't pass, while its focus helpers are hidden.
void TPaginaUtilerias::edtDestinatarioChangeTracking()
{
    TPanelEnvioCorreos* modal = RecFondoEnvioCorreos;
    const bool permitido = PuedeEnviar({ modal->edtServidor->text(), modal->edtPuerto->text(),
        modal->edtRemitente->text(), modal->edtRemitenteUsuario->text(),
        modal->edtClaveEnvioCorreo->text(), modal->edtDestinatario->text() });
    modal->btnEnviarCorreo->setEnabled(permitido);
    modal->btnFocusEnviarCorreo->setVisible(permitido);
    modal->edtFocusEnvioCorreo->setVisible(permitido);
}

// Blocks the recipient and the send buttons while the mail is on its way. Both outcomes of the
// worker must turn them on again, or the next use of the modal would find them disabled.
void TPaginaUtilerias::HabilitarEnvio(bool activo)
{
    TPanelEnvioCorreos* modal = RecFondoEnvioCorreos;
    // The casts give the list a single element type, as the controls are of different classes.
    for (QWidget* control : { static_cast<QWidget*>(modal->btnEnviarCorreo),
             static_cast<QWidget*>(modal->edtDestinatario),
             static_cast<QWidget*>(modal->btnFocusEnviarCorreo) })
        control->setEnabled(activo);
}

void TPaginaUtilerias::btnEnviarCorreoClick()
{
    TPanelEnvioCorreos* modal = RecFondoEnvioCorreos;
    // The test is repeated here because the focus twin also leads to this method, and a second
    // call during a send must not start another.
    if (!modal->btnEnviarCorreo->isEnabled() || correo_.EnCurso())
        return;
    // The archives stay until a send succeeds or the modal closes, so a retry sends them again.
    if (!CheckInternet()) {
        MensajeSinInternet();
        return;
    }
    HabilitarEnvio(false);
    // The widgets are read here, on the main thread, and the worker receives copies. For the port,
    // " 587 " gives 587, while text that is not a number gives 0, since toInt reports no error
    // here.
    const TCuentaSmtp cuenta { modal->edtServidor->text(),
        modal->edtPuerto->text().trimmed().toInt(), modal->edtRemitente->text(),
        modal->edtClaveEnvioCorreo->text(), modal->ChkBxUsaSSL->isChecked() };
    const TCorreo correo = Correo(modal->lblTituloEnviarLogs->text(), modal->edtRemitente->text(),
        modal->edtDestinatario->text().trimmed());
    correo_.Iniciar([this, cuenta, correo] {
        try {
            EnviarCorreo(cuenta, correo);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(TextoError(e));
            // The text is built now, in the capture, because the exception no longer exists when
            // the function runs on the main thread. The modal stays open and the page busy, ready
            // for a retry.
            EjecutarEnHiloPrincipal([this, texto = TextoError(e)] {
                HabilitarEnvio(true);
                ShowMessage(texto);
            });
            return;
        }
        EscribirLogOperaciones(
            QStringLiteral("Se enviaron Logs al correo: ") + correo.Destinatario);
        // Reached after a successful send alone, since the catch above returns; the archives are
        // no longer needed for a retry.
        EliminarArchivosEnvio();
        EjecutarEnHiloPrincipal([this] {
            HabilitarEnvio(true);
            frmTovanel->OcultarModal(RecFondoEnvioCorreos);
            AparienciaReposo();
            ShowMessage(QStringLiteral("Correo enviado con éxito"));
        });
    });
}

// Gives up the send: besides hiding the modal, it releases the page, busy since Preparar, and
// deletes the prepared archives, so a later send has to prepare them again.
void TPaginaUtilerias::btnCerrarModalEnvioCorreosClick()
{
    frmTovanel->OcultarModal(RecFondoEnvioCorreos);
    RecFondoEnvioCorreos->edtDestinatario->clear();
    AparienciaReposo();
    EliminarArchivosEnvio();
}
