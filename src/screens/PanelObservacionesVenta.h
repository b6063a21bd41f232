#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The header observations panel of the sale screens (trectFondoObservacionesEncabezado). On the
// general screen the memo keeps the sale's observations until the sale is stored or reset; on
// the agile-sale screen, opened for the sale, "Aceptar" hands its text to the agile sale.
class TPanelObservacionesVenta : public QWidget {
public:
    explicit TPanelObservacionesVenta(QWidget* padre = nullptr);

    // Shows the panel over the window with the sale hot keys off and the memo focused;
    // "Cancelar" shows only for the agile sale.
    void Abrir(bool ParaVentaAgil);
    void tspeedbuttonGuardarModificarObservacionesClick();
    void spdbtnCancelarObservacionesClick();

    // Set by the agile-sale page: stores the agile sale's observations
    // (LNPedidos.ActualizarObservacionesVenta).
    std::function<void(const QString& Observaciones)> GuardarObservacionesVentaAgil
        = [](const QString&) {};

    QLabel* Label10;
    QPlainTextEdit* memObservacionesVentaEncabezado;
    QWidget* recAceptarObservaciones;
    QPushButton* tspeedbuttonGuardarModificarObservaciones;
    QPushButton* btnFocusObservacionesEncabezado; // keyboard twin of "Aceptar"
    QWidget* recCancelarObservaciones;
    QPushButton* spdbtnCancelarObservaciones;

private:
    QWidget* CrearBoton(
        const char* rectangulo, const char* boton, const QString& texto, QPushButton*& destino);
    void Cerrar();

    bool paraVentaAgil_ = false;
};
