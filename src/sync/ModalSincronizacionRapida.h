#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The four layouts of the quick-synchronisation modal.
enum class EEstadoSincRapida {
    Confirmacion, // "¿Ejecutar sincronización completa?" with both buttons enabled
    ProgresoRapida, // the quick synchronisation runs: both buttons disabled
    ProgresoEnvio, // a sales or returns upload runs: progress only
    ProgresoDiferencias, // the differences repair runs: header and progress
};

// The quick-synchronisation modal (rectFondoSincRapida): a translucent black layer over the whole
// window with the centred white panel Rectangle45 holding the header, the message area, the
// progress bar, the row counter and the button row. It serves as confirmation and as progress
// display of every manual synchronisation and of the first download.
class TModalSincronizacionRapida : public QWidget {
public:
    explicit TModalSincronizacionRapida(QWidget* padre);

    void AplicarEstado(EEstadoSincRapida Estado);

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
