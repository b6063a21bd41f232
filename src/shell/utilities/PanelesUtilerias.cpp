/*
 * Builds the three modal panels of the utilities page and the button helpers they share. Each
 * panel has a fixed size, starts hidden and publishes its controls through public pointers, so the
 * code that opens it fills in the texts, connects the clicks and shows it. The look of a button
 * comes from a styled rectangle with a transparent button over it, and in the mail panel a
 * zero-size twin holds the keyboard focus for "Enviar". Apart from the focus handling set up here,
 * the panels contain no behaviour of their own.
 */
#include "shell/utilities/PanelesUtilerias.h"

#include "platform/ui/Foco.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* Titulo(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* titulo = CrearControl<QLabel>(padre, nombre, texto);
    titulo->setStyleSheet("font-size: 18px; font-weight: bold; color: #2C3E50;");
    return titulo;
}

// Gives a panel its object name, fixed size and modal look. The size is fixed, so a control added
// to a panel has to fit the measure its constructor passes here or the layout squeezes the others.
void Marco(QWidget* panel, const char* nombre, QSize tamano)
{
    panel->setObjectName(QString::fromLatin1(nombre));
    panel->setFixedSize(tamano);
    AplicarEstiloFondoBlanco(panel);
    AplicarEstiloMarcoModal(panel);
}

QLabel* Icono(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen)
{
    auto* icono = CrearControl<QLabel>(padre, nombre);
    // The picture comes from the parent's style, so it follows the platform's look. An icon may
    // return a pixmap smaller than the 48 by 48 asked for, and the centred alignment keeps it in
    // the middle then.
    icono->setPixmap(padre->style()->standardIcon(imagen).pixmap(48, 48));
    icono->setAlignment(Qt::AlignCenter);
    return icono;
}

}

// Returns both halves of the pair because callers need each one: the rectangle takes the colour
// and the place in the layout, the button takes the click, the text and the enabled state. The
// rectangle belongs to the parent and the button to the rectangle, so the returned struct owns
// nothing and can be discarded.
TBotonRectangulo CrearBotonRectangulo(
    QWidget* padre, const char* rectangulo, const char* boton, const QString& texto)
{
    TBotonRectangulo par;
    par.rectangulo = CrearControl<QWidget>(padre, rectangulo);
    par.rectangulo->setFixedHeight(40);
    auto* capa = new QHBoxLayout(par.rectangulo);
    // Without margins the button fills the whole rectangle, so a click on its edge counts too.
    capa->setContentsMargins(0, 0, 0, 0);
    par.boton = CrearControl<QPushButton>(par.rectangulo, boton, texto);
    par.boton->setFlat(true);
    par.boton->setCursor(Qt::PointingHandCursor);
    // The background stays transparent so that the rectangle's colour shows through, and the
    // greyed text is what this style itself changes when the button is disabled.
    par.boton->setStyleSheet(
        "QPushButton { color: white; font-size: 15px; font-weight: bold; background: "
        "transparent; border: none; padding: 0 18px; } QPushButton:disabled { color: #D0D8E0; }");
    capa->addWidget(par.boton);
    return par;
}

QPushButton* CrearGemelo(QWidget* padre, const char* nombre)
{
    auto* gemelo = CrearControl<QPushButton>(padre, nombre);
    // At zero size the twin draws nothing and cannot be clicked, yet while it is visible to Qt it
    // can still hold the focus. Hiding it instead would take it out of the Tab order.
    gemelo->setFixedSize(0, 0);
    gemelo->setFocusPolicy(Qt::StrongFocus);
    ClicConEnter(gemelo);
    return gemelo;
}

// The message label takes the spare height through its stretch of 1, which keeps the buttons at
// the bottom whether the text has one line or several.
TPanelEstatusBD::TPanelEstatusBD(QWidget* padre)
    : QWidget(padre)
{
    Marco(this, "recFondoEstatusBD", { 460, 250 });
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 20);
    capa->addWidget(Titulo(this, "lblTituloEstatusBD", "Estatus de la base de datos"));
    // Both pictures go into the same column and neither is hidden here; the code that opens the
    // dialog chooses which one is seen. A hidden picture gives up its space to the message.
    imgOkEstatusBD = Icono(this, "imgOkEstatusBD", QStyle::SP_DialogApplyButton);
    imgWaringEstatusBD = Icono(this, "imgWaringEstatusBD", QStyle::SP_MessageBoxWarning);
    lblMensajeEstatusBD = CrearControl<QLabel>(this, "lblMensajeEstatusBD");
    lblMensajeEstatusBD->setWordWrap(true);
    lblMensajeEstatusBD->setAlignment(Qt::AlignCenter);
    lblMensajeEstatusBD->setStyleSheet("font-size: 14px;");
    capa->addWidget(imgOkEstatusBD);
    capa->addWidget(imgWaringEstatusBD);
    capa->addWidget(lblMensajeEstatusBD, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    const TBotonRectangulo cerrar
        = CrearBotonRectangulo(this, "recCerrarEstatusBD", "spdbtnCerrarEstatusBD", "Cerrar");
    const TBotonRectangulo aceptar
        = CrearBotonRectangulo(this, "recAceptarEstatusBD", "spdbtnAceptarEstatusBD", "Aceptar");
    recCerrarEstatusBD = cerrar.rectangulo;
    spdbtnCerrarEstatusBD = cerrar.boton;
    recAceptarEstatusBD = aceptar.rectangulo;
    spdbtnAceptarEstatusBD = aceptar.boton;
    AplicarEstiloBotonCancelar(recCerrarEstatusBD);
    AplicarEstiloBotonAceptar(recAceptarEstatusBD);
    // The dialog opens with one of them focused: Enter answers it, as Space does.
    ClicConEnter(spdbtnCerrarEstatusBD);
    ClicConEnter(spdbtnAceptarEstatusBD);
    botones->addWidget(recCerrarEstatusBD);
    botones->addWidget(recAceptarEstatusBD);
    capa->addLayout(botones);
    hide();
}

// The account fields and the recipient live in the same panel, but only the recipient row is meant
// to be seen. The account values are held in hidden edits, where other code can write and read
// them through the public pointers.
TPanelEnvioCorreos::TPanelEnvioCorreos(QWidget* padre)
    : QWidget(padre)
{
    Marco(this, "RecFondoEnvioCorreos", { 480, 220 });
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 16, 16, 20);
    auto* encabezado = new QHBoxLayout;
    lblTituloEnviarLogs = Titulo(this, "lblTituloEnviarLogs", "Enviar Logs");
    btnCerrarModalEnvioCorreos = CrearControl<QPushButton>(this, "btnCerrarModalEnvioCorreos", "✕");
    btnCerrarModalEnvioCorreos->setFlat(true);
    btnCerrarModalEnvioCorreos->setFixedSize(32, 32);
    btnCerrarModalEnvioCorreos->setStyleSheet("font-size: 18px; color: #6B7B8C; border: none;");
    encabezado->addWidget(lblTituloEnviarLogs, 1);
    encabezado->addWidget(btnCerrarModalEnvioCorreos);
    capa->addLayout(encabezado);

    auto* cuenta = CrearControl<QWidget>(this, "lytCuentaEnvioCorreos");
    auto* filas = new QFormLayout(cuenta);
    ChkBxUsaSSL = CrearControl<QCheckBox>(cuenta, "ChkBxUsaSSL", "Usa SSL");
    edtServidor = CrearControl<QLineEdit>(cuenta, "edtServidor");
    edtClaveEnvioCorreo = CrearControl<QLineEdit>(cuenta, "edtClaveEnvioCorreo");
    edtClaveEnvioCorreo->setEchoMode(QLineEdit::Password);
    edtRemitenteUsuario = CrearControl<QLineEdit>(cuenta, "edtRemitenteUsuario");
    edtRemitente = CrearControl<QLineEdit>(cuenta, "edtRemitente");
    edtPuerto = CrearControl<QLineEdit>(cuenta, "edtPuerto");
    // Accepts digits only, and also an empty text, since the pattern allows zero of them. It sets
    // no upper limit: 70000 passes although it is no valid port, so the code that reads the field
    // must convert it with that in mind.
    edtPuerto->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edtPuerto));
    filas->addRow(ChkBxUsaSSL);
    filas->addRow("Servidor", edtServidor);
    filas->addRow("Contraseña", edtClaveEnvioCorreo);
    filas->addRow("Usuario", edtRemitenteUsuario);
    filas->addRow("Remitente", edtRemitente);
    filas->addRow("Puerto", edtPuerto);
    // Hiding the container hides all its rows at once, and the layout then reserves no height for
    // them, which is why 220 pixels are enough for the panel.
    cuenta->hide();
    capa->addWidget(cuenta);

    auto* fila = new QHBoxLayout;
    auto* etiqueta = CrearControl<QLabel>(this, "lblDestinatario", "Destinatario");
    etiqueta->setStyleSheet("font-size: 14px;");
    edtDestinatario = CrearControl<QLineEdit>(this, "edtDestinatario");
    edtDestinatario->setPlaceholderText("ejemplo@correo.com");
    AplicarFondoEdit(edtDestinatario);
    fila->addWidget(etiqueta);
    fila->addWidget(edtDestinatario, 1);
    capa->addStretch(1);
    capa->addLayout(fila);
    capa->addSpacing(12);

    const TBotonRectangulo enviar
        = CrearBotonRectangulo(this, "recEnviarCorreo", "btnEnviarCorreo", "Enviar");
    recEnviarCorreo = enviar.rectangulo;
    btnEnviarCorreo = enviar.boton;
    // "Enviar" starts disabled because the recipient is still empty; enabling it is left to the
    // code that watches the field.
    btnEnviarCorreo->setEnabled(false);
    recEnviarCorreo->setFixedWidth(140);
    AplicarEstiloBotonAceptar(recEnviarCorreo);
    btnFocusEnviarCorreo = CrearGemelo(this, "btnFocusEnviarCorreo");
    // Despite its prefix this is a button twin, not an edit: it serves as the end stop of the Tab
    // order.
    edtFocusEnvioCorreo = CrearGemelo(this, "edtFocusEnvioCorreo");
    // Both twins start hidden, so Tab cannot land on them until other code shows them.
    btnFocusEnviarCorreo->hide();
    edtFocusEnvioCorreo->hide();
    EnlazarGemeloAceptar(btnFocusEnviarCorreo, { recEnviarCorreo });
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(btnFocusEnviarCorreo);
    pie->addWidget(edtFocusEnvioCorreo);
    pie->addWidget(recEnviarCorreo);
    capa->addLayout(pie);
    // Tab goes from the recipient to "Enviar" and back; the end stop hands the focus back too.
    InstalarCicloFoco(this, { edtDestinatario, btnFocusEnviarCorreo });
    // Reacts only to gaining the focus; acting on the loss as well would pull the focus back to
    // the recipient each time it left the end stop.
    AlCambiarFoco(edtFocusEnvioCorreo, [this](bool enfocado) {
        if (enfocado)
            edtDestinatario->setFocus(Qt::TabFocusReason);
    });
    hide();
}

// The list is created empty and gets the spare height, so more names scroll inside it while the
// text and "Aceptar" keep their place.
TPanelUsuariosActivos::TPanelUsuariosActivos(QWidget* padre)
    : QWidget(padre)
{
    Marco(this, "rectFondoUsuariosActivos", { 460, 320 });
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 20);
    capa->addWidget(Titulo(this, "lblTituloUsuariosActivos", "Aviso"));
    auto* texto = CrearControl<QLabel>(this, "lblMensajeUsuariosActivos",
        "Es necesario cerrar las siguientes sesiones para realizar el proceso de respaldo y "
        "envío ");
    texto->setWordWrap(true);
    capa->addWidget(texto);
    lstUsuariosActivos = CrearControl<QListWidget>(this, "lstUsuariosActivos");
    capa->addWidget(lstUsuariosActivos, 1);
    const TBotonRectangulo aceptar = CrearBotonRectangulo(
        this, "recAceptarUsuariosActivos", "spdbtnAceptarUsuariosActivos", "Aceptar");
    recAceptarUsuariosActivos = aceptar.rectangulo;
    spdbtnAceptarUsuariosActivos = aceptar.boton;
    AplicarEstiloBotonAceptar(recAceptarUsuariosActivos);
    capa->addWidget(recAceptarUsuariosActivos, 0, Qt::AlignRight);
    hide();
}
