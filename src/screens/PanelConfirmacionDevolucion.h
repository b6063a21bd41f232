#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The confirmation panel of the returns screens: a title that says what accepting does, the
// question, accept and cancel.
class TPanelConfirmacionDevolucion : public QWidget {
public:
    explicit TPanelConfirmacionDevolucion(QWidget* padre = nullptr);

    // Shows the panel over the window with `Titulo` and `Pregunta`.
    void Preguntar(const QString& Titulo, const QString& Pregunta);
    void Ocultar();

    QLabel* lblTituloConfirmacionesDev;
    QLabel* lblConfirmacionDev;
    QPushButton* spdbtnAceptarConfirmacionesDev;
    QPushButton* spdbtnCancelarConfirmacionesDev;
};
