/*
 * Builds the sign-in page as a stack of two cards and keeps its controls as public pointers,
 * through which the handlers reach them. The constructor sets the style sheet, creates the stack,
 * builds both cards inside it, adds them and shows the sign-in card; this order is needed because
 * the cards take the stack as parent and MostrarTarjeta reads both card pointers. Helpers give
 * each control its look through dynamic properties that the style sheet selects on. Nothing is
 * connected to a signal here.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// The sign-in page shown at start (tbiLogin2): a card with the user and password boxes, their
// error labels, "Iniciar Sesión", the two links and a message panel with its "Ok"; after an
// online check the same place shows the account choice (recMensajeSistemas) with "Ingresar" and
// the log-out button. Each visible button is a rectangle with a flat button on it.
class TPaginaLogin2 : public TPagina {
public:
    explicit TPaginaLogin2(QWidget* padre = nullptr)
        : TPagina("tbiLogin2", padre)
    {
        // Before the controls, so that each is polished once, with it.
        setStyleSheet(HojaEstilo());
        auto* centro = new QGridLayout(this);
        lytTarjetas = CrearControl<QStackedWidget>(this, "lytTarjetas");
        // Only the width is fixed; the height follows the card shown, as MostrarTarjeta arranges.
        lytTarjetas->setFixedWidth(420);
        centro->addWidget(lytTarjetas, 0, 0, Qt::AlignCenter);
        CrearInicioSesion();
        CrearSistemas();
        // Both cards must be in the stack before MostrarTarjeta runs, because setCurrentWidget
        // accepts only a widget the stack already holds.
        lytTarjetas->addWidget(recInicioSesion);
        lytTarjetas->addWidget(recMensajeSistemas);
        MostrarTarjeta(recInicioSesion);
    }

    // The account choice in place of the sign-in card, and back.
    void MostrarSistemas() { MostrarTarjeta(recMensajeSistemas); }
    // Only the card changes: typed text, error labels and the message panel stay as they were, so
    // a caller that wants an empty card must clear it itself.
    void OcultarSistemas() { MostrarTarjeta(recInicioSesion); }

    // The message panel under the sign-in button.
    void MostrarMensaje(const QString& texto)
    {
        // Does not change cards. The panel belongs to the sign-in card, so a message set during
        // the account choice is seen only after OcultarSistemas.
        lblMsgLogin2->setText(texto);
        recFondoMensajeLogin2->show();
    }

    // The pointers have no initial value of their own: the constructor and the Crear methods
    // assign them, and a new control must be created before anything here uses it. The widgets
    // belong to their Qt parents and are not to be deleted through these pointers.
    QStackedWidget* lytTarjetas;
    QWidget* recInicioSesion;
    QLabel* lblTituloLogin;
    QLineEdit* edtUsr;
    QLabel* lblErrorCorreo;
    QLineEdit* edtContrasena;
    QLabel* lblErrorContrasena;
    QWidget* recIngresar;
    QPushButton* spdbtnIngresar;
    QWidget* recFondoMensajeLogin2;
    QLabel* lblMsgLogin2;
    QWidget* recAceptarMensajeLogin2;
    QPushButton* spdbtAcptarMensajeLogin2;
    QLabel* lblRecuperarContrasena;
    QLabel* lblRegistrarse;

    QWidget* recMensajeSistemas;
    QLabel* lblTituloSistemas;
    QListWidget* lstSistemas;
    QWidget* recIngresarSistema;
    QPushButton* spdbtnIngresarSistema;
    QWidget* recLogOut;
    QPushButton* spdbtnLogOut;

private:
    // The card control takes the size of the card shown, not of the larger one.
    void MostrarTarjeta(QWidget* tarjeta)
    {
        // A stacked widget asks for the largest size among its pages, but a page whose policy is
        // Ignored counts as zero. Showing recMensajeSistemas therefore sets recInicioSesion to
        // Ignored and itself to Preferred, and the stack asks for the height of the account choice
        // alone. A third card would have to be added to this list.
        for (QWidget* t : { recInicioSesion, recMensajeSistemas })
            t->setSizePolicy(t == tarjeta ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                t == tarjeta ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        lytTarjetas->setCurrentWidget(tarjeta);
        // Makes the page's grid ask for the size again after the policies changed.
        lytTarjetas->updateGeometry();
    }

    // An empty card with the stack as parent. The styled background attribute makes Qt paint the
    // style sheet's background on a plain container, and the property is what the first rule of
    // HojaEstilo selects on.
    QWidget* Tarjeta(const char* nombre)
    {
        auto* tarjeta = CrearControl<QWidget>(lytTarjetas, nombre);
        tarjeta->setAttribute(Qt::WA_StyledBackground, true);
        tarjeta->setProperty("tarjeta", true);
        return tarjeta;
    }

    // A rectangle with a flat button on it: the rectangle carries the look, the button the text.
    QWidget* Boton(QWidget* padre, const char* rectangulo, const char* boton, const QString& texto,
        QPushButton*& destino)
    {
        // Returns the rectangle, which is what goes into a layout, and hands the button back
        // through destino, which is what a handler connects to. Hiding the rectangle hides both.
        auto* fondo = CrearControl<QWidget>(padre, rectangulo);
        fondo->setFixedHeight(40);
        auto* capa = new QVBoxLayout(fondo);
        // Without margins the button covers the whole rectangle, so a click anywhere on it counts.
        capa->setContentsMargins(0, 0, 0, 0);
        destino = CrearControl<QPushButton>(fondo, boton, texto);
        destino->setFlat(true);
        destino->setCursor(Qt::PointingHandCursor);
        destino->setProperty("botonPlano", true);
        capa->addWidget(destino);
        return fondo;
    }

    static QLabel* Enlace(QWidget* padre, const char* nombre, const QString& texto)
    {
        // A label has no clicked signal, so whoever binds the link has to catch its mouse events.
        auto* enlace = CrearControl<QLabel>(padre, nombre, texto);
        enlace->setProperty("enlace", true);
        enlace->setCursor(Qt::PointingHandCursor);
        enlace->setAlignment(Qt::AlignCenter);
        return enlace;
    }

    static QLabel* Error(QWidget* padre, const char* nombre, const QString& texto)
    {
        // The text is set once and the label starts hidden, so reporting the error only takes a
        // show(). While hidden it takes no room in the card's layout.
        auto* error = CrearControl<QLabel>(padre, nombre, texto);
        error->setProperty("error", true);
        error->setWordWrap(true);
        error->hide();
        return error;
    }

    // Creates the controls first and lays them out afterwards. Qt's default Tab order follows
    // creation, so the user box has to be created before the password box, and both before the
    // button.
    void CrearInicioSesion()
    {
        recInicioSesion = Tarjeta("recInicioSesion");
        auto* capa = new QVBoxLayout(recInicioSesion);
        capa->setContentsMargins(32, 28, 32, 24);
        capa->setSpacing(8);
        lblTituloLogin = CrearControl<QLabel>(recInicioSesion, "lblTituloLogin", "Tovanel");
        lblTituloLogin->setProperty("titulo", true);
        lblTituloLogin->setAlignment(Qt::AlignCenter);
        edtUsr = CrearControl<QLineEdit>(recInicioSesion, "edtUsr");
        edtUsr->setPlaceholderText("Correo Electrónico");
        lblErrorCorreo = Error(recInicioSesion, "lblErrorCorreo",
            "Favor de capturar su Usuario o su correo electrónico.");
        edtContrasena = CrearControl<QLineEdit>(recInicioSesion, "edtContrasena");
        edtContrasena->setPlaceholderText("Contraseña");
        edtContrasena->setEchoMode(QLineEdit::Password);
        lblErrorContrasena
            = Error(recInicioSesion, "lblErrorContrasena", "Favor de capturar su contraseña");
        recIngresar = Boton(
            recInicioSesion, "recIngresar", "spdbtnIngresar", "Iniciar Sesión", spdbtnIngresar);
        // Has to run after recInicioSesion exists, as the panel's parent, and before
        // recFondoMensajeLogin2 is added to the layout below.
        CrearMensaje();
        lblRecuperarContrasena
            = Enlace(recInicioSesion, "lblRecuperarContrasena", "¿Has olvidado tu contraseña?");
        lblRegistrarse
            = Enlace(recInicioSesion, "lblRegistrarse", "Registrarse como nuevo usuario");
        capa->addWidget(lblTituloLogin);
        capa->addSpacing(12);
        // The casts give the list one element type; boxes and labels could not share it otherwise.
        // Each error label sits right under its box.
        for (QWidget* control :
            { static_cast<QWidget*>(edtUsr), static_cast<QWidget*>(lblErrorCorreo),
                static_cast<QWidget*>(edtContrasena), static_cast<QWidget*>(lblErrorContrasena) })
            capa->addWidget(control);
        capa->addSpacing(8);
        capa->addWidget(recIngresar);
        capa->addWidget(recFondoMensajeLogin2);
        capa->addSpacing(8);
        capa->addWidget(lblRecuperarContrasena);
        capa->addWidget(lblRegistrarse);
    }

    void CrearMensaje()
    {
        recFondoMensajeLogin2 = CrearControl<QWidget>(recInicioSesion, "recFondoMensajeLogin2");
        recFondoMensajeLogin2->setAttribute(Qt::WA_StyledBackground, true);
        auto* capa = new QVBoxLayout(recFondoMensajeLogin2);
        capa->setContentsMargins(12, 10, 12, 10);
        lblMsgLogin2 = CrearControl<QLabel>(recFondoMensajeLogin2, "lblMsgLogin2");
        lblMsgLogin2->setWordWrap(true);
        lblMsgLogin2->setAlignment(Qt::AlignCenter);
        recAceptarMensajeLogin2 = Boton(recFondoMensajeLogin2, "recAceptarMensajeLogin2",
            "spdbtAcptarMensajeLogin2", "Ok", spdbtAcptarMensajeLogin2);
        // Narrower than the panel, hence the centred alignment when it is added to the layout.
        recAceptarMensajeLogin2->setFixedWidth(120);
        capa->addWidget(lblMsgLogin2);
        capa->addWidget(recAceptarMensajeLogin2, 0, Qt::AlignHCenter);
        // Starts hidden and is opened by MostrarMensaje.
        recFondoMensajeLogin2->hide();
    }

    void CrearSistemas()
    {
        recMensajeSistemas = Tarjeta("recMensajeSistemas");
        auto* capa = new QVBoxLayout(recMensajeSistemas);
        capa->setContentsMargins(32, 28, 32, 24);
        capa->setSpacing(10);
        lblTituloSistemas = CrearControl<QLabel>(
            recMensajeSistemas, "lblTituloSistemas", "Seleccione una cuenta");
        lblTituloSistemas->setProperty("titulo", true);
        lblTituloSistemas->setAlignment(Qt::AlignCenter);
        lstSistemas = CrearControl<QListWidget>(recMensajeSistemas, "lstSistemas");
        lstSistemas->setMinimumHeight(120);
        recIngresarSistema = Boton(recMensajeSistemas, "recIngresarSistema",
            "spdbtnIngresarSistema", "Ingresar", spdbtnIngresarSistema);
        recLogOut
            = Boton(recMensajeSistemas, "recLogOut", "spdbtnLogOut", "Cerrar Sesión", spdbtnLogOut);
        capa->addWidget(lblTituloSistemas);
        // The stretch of 1 gives the list the spare height, while the title and the two buttons
        // keep theirs. The list never gets lower than the 120 pixels set above.
        capa->addWidget(lstSistemas, 1);
        capa->addWidget(recIngresarSistema);
        capa->addWidget(recLogOut);
    }

    static QString HojaEstilo()
    {
        // The sheet is set on the page and reaches its descendants. Rules by type (QLineEdit,
        // QListWidget) apply to such controls without further work; labels, cards and flat buttons
        // need their property set to true, and the message panel is matched by object name, so
        // renaming it loses its colours. A property changed after the control is polished has no
        // effect until it is polished again.
        return QStringLiteral(
            "[tarjeta=\"true\"] { background: white; border: 1px solid #B8C4D0; border-radius: "
            "6px; }"
            "QLabel[titulo=\"true\"] { font-size: 26px; font-weight: bold; color: #2C9AD9; }"
            "QLineEdit { min-height: 34px; padding: 0 8px; font-size: 15px; border: 1px solid "
            "#C9D2DB; border-radius: 4px; }"
            "QLabel[error=\"true\"] { color: #FF0000; font-size: 12px; }"
            "QLabel[enlace=\"true\"] { color: #2C9AD9; font-size: 13px; text-decoration: "
            "underline; }"
            "QPushButton[botonPlano=\"true\"] { color: white; font-size: 15px; font-weight: bold; "
            "background: transparent; border: none; }"
            "#recFondoMensajeLogin2 { background: #FDECEC; border: 1px solid #F5B5B5; "
            "border-radius: 4px; }"
            "#lblMsgLogin2 { color: #8A1F1F; font-size: 14px; }"
            "QListWidget { font-size: 15px; border: 1px solid #C9D2DB; border-radius: 4px; }"
            "QListWidget::item { padding: 8px 10px; }");
    }
};
