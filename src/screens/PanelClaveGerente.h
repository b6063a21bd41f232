#pragma once

#include "cashoffice/ClaveGerente.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Object names of one manager-key dialog's controls.
struct TNombresPanelClave {
    const char* Panel;
    const char* LayoutUsuario;
    const char* ComboUsuario;
    const char* Clave;
    const char* Error;
    const char* RectanguloAceptar;
    const char* Aceptar;
    const char* RectanguloAceptarEliminar; // nullptr: the dialog has no line-deletion accept
    const char* AceptarEliminar;
    const char* Cancelar;
    const char* GemeloAceptar; // the keyboard twins of "Aceptar" and "Cancelar"
    const char* GemeloCancelar;
};

// A manager-key dialog: the manager-user choice (shown only when manager users are stored), the
// masked key, the error line and the accept and cancel buttons.
class TPanelClaveGerente : public QWidget {
public:
    TPanelClaveGerente(const TNombresPanelClave& Nombres, QWidget* padre);

    TCapturaClaveGerente Captura() const;
    void Limpiar();
    // The manager combo when its layout is shown, otherwise the key box.
    QWidget* PrimerCampo() const;

    QWidget* LayoutUsuario;
    QComboBox* ComboUsuario;
    QLineEdit* Clave;
    QLabel* Error;
    QWidget* RectanguloAceptar;
    QPushButton* Aceptar;
    QWidget* RectanguloAceptarEliminar = nullptr;
    QPushButton* AceptarEliminar = nullptr;
    QPushButton* Cancelar;
    QPushButton* GemeloAceptar; // take the focus for Aceptar and Cancelar
    QPushButton* GemeloCancelar;
};
