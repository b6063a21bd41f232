#pragma once

#include "platform/ui/Controles.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// A rectangle that carries a button's look with a flat button on it (the text and the click),
// and the hidden-in-plain-sight keyboard twin that takes the focus for it.
struct TBotonRectangulo {
    QWidget* rectangulo = nullptr;
    QPushButton* boton = nullptr;
};
TBotonRectangulo CrearBotonRectangulo(
    QWidget* padre, const char* rectangulo, const char* boton, const QString& texto);
// A keyboard twin: no size of its own, it only holds the focus and answers Enter and Space.
QPushButton* CrearGemelo(QWidget* padre, const char* nombre);

// The database-status dialog (recFondoEstatusBD): the stable or the warning picture, the
// message and "Aceptar" (starts the restore program) or "Cerrar".
class TPanelEstatusBD : public QWidget {
public:
    explicit TPanelEstatusBD(QWidget* padre = nullptr);

    QLabel* imgOkEstatusBD;
    QLabel* imgWaringEstatusBD;
    QLabel* lblMensajeEstatusBD;
    QWidget* recAceptarEstatusBD;
    QPushButton* spdbtnAceptarEstatusBD;
    QWidget* recCerrarEstatusBD;
    QPushButton* spdbtnCerrarEstatusBD;
};

// The mail modal (RecFondoEnvioCorreos): the title, the hidden account rows, the recipient and
// "Enviar".
class TPanelEnvioCorreos : public QWidget {
public:
    explicit TPanelEnvioCorreos(QWidget* padre = nullptr);

    QLabel* lblTituloEnviarLogs;
    QPushButton* btnCerrarModalEnvioCorreos;
    QCheckBox* ChkBxUsaSSL;
    QLineEdit* edtServidor;
    QLineEdit* edtClaveEnvioCorreo;
    QLineEdit* edtRemitenteUsuario;
    QLineEdit* edtRemitente;
    QLineEdit* edtPuerto;
    QLineEdit* edtDestinatario;
    QWidget* recEnviarCorreo;
    QPushButton* btnEnviarCorreo;
    QPushButton* btnFocusEnviarCorreo;
    QPushButton* edtFocusEnvioCorreo;
};

// The notice of the other users still signed in (rectFondoUsuariosActivos).
class TPanelUsuariosActivos : public QWidget {
public:
    explicit TPanelUsuariosActivos(QWidget* padre = nullptr);

    QListWidget* lstUsuariosActivos;
    QWidget* recAceptarUsuariosActivos;
    QPushButton* spdbtnAceptarUsuariosActivos;
};
