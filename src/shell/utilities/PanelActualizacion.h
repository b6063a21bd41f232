#pragma once

#include "platform/ui/Controles.h"

class QHBoxLayout;
class QPushButton;

// The update banner of the log-in page (recFondoActualizaKarvo): a translucent black layer over
// the whole window with a white box, its text and the "Descargar" and "Cancelar" buttons.
class TPanelActualizacion : public QWidget {
public:
    explicit TPanelActualizacion(QWidget* padre);

    // Only "Descargar" stays when the update may not be postponed.
    void SoloDescargar(bool forzar);

    QWidget* recbtnAceptarActualizar;
    QPushButton* spdbtnAceptarActualizar;
    QWidget* recbtnCancelarActualizar;
    QPushButton* spdbtnCancelarActualizacion;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QWidget* CrearBoton(
        const char* marco, const char* boton, const QString& texto, QPushButton*& destino);
    QHBoxLayout* botones_;
};
