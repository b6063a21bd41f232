#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// An overlay of the agile screen: a framed box with a blue title bar, its own content and a row
// of "Aceptar" and "Cancelar" buttons, shown over the window with MostrarModal.
class TPanelVentaAgil : public QFrame {
public:
    // The names of the panel, its title bar, title label and two buttons; an empty button name
    // leaves that button out.
    struct TNombres {
        const char* Panel;
        const char* Encabezado;
        const char* Titulo;
        const char* Aceptar;
        const char* Cancelar;
    };
    TPanelVentaAgil(const TNombres& Nombres, const QString& Titulo, QSize Tamano);

    QLabel* lblTitulo;
    QVBoxLayout* Contenido;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;

protected:
    // Enter presses the panel's button that has the focus; Esc presses "Cancelar".
    void keyPressEvent(QKeyEvent* Evento) override;
};
