#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

// The confirmation panel of the returns screens: a title that says what accepting does, the
// question, accept and cancel. Esc answers as "Cancelar" does.
class TPanelConfirmacionDevolucion : public QWidget {
public:
    explicit TPanelConfirmacionDevolucion(QWidget* padre = nullptr);

    // Shows the panel over the window with `Titulo` and `Pregunta`, the focus on "Aceptar", or on
    // "Cancelar" when `AceptarPorDefecto` is false.
    void Preguntar(const QString& Titulo, const QString& Pregunta, bool AceptarPorDefecto = true);
    void Ocultar();

    QLabel* lblTituloConfirmacionesDev;
    QLabel* lblConfirmacionDev;
    QPushButton* spdbtnAceptarConfirmacionesDev;
    QPushButton* spdbtnCancelarConfirmacionesDev;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
