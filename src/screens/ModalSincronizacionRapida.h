#pragma once

#include "sync/GanchosSincronizacionRapida.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The quick-synchronisation modal (rectFondoSincRapida): a translucent black layer over the whole
// window with the centred white panel Rectangle45 holding the header, the message area, the
// progress bar, the row counter and the button row. It serves as confirmation and as progress
// display of every manual synchronisation and of the first download.
class TModalSincronizacionRapida : public QWidget {
public:
    explicit TModalSincronizacionRapida(QWidget* padre);

    void AplicarEstado(EEstadoSincRapida Estado);
    // While a download runs: its "Cancelar" shown and enabled, "Aceptar" disabled; afterwards
    // "Cancelar" disabled until the layout changes.
    void OfrecerCancelar(bool Ofrecer);

    QWidget* Rectangle45;
    QWidget* Layout160;
    QWidget* lytMensajeSinc;
    QLabel* lblMensajeSinc;
    QProgressBar* ProgressBar1;
    QLabel* lblContadorActualizacion;
    QWidget* Layout162;
    QPushButton* spdbtnIniciarSincronizacionRapida;
    QPushButton* spdbtnCancelarSincronizacionRapida;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void CrearEncabezado();
    void CrearBotones();
    void ReiniciarAvance(bool ocultarContador);
};
