/*
 * Draws a dimming layer with a centred panel and switches that panel between confirming a
 * synchronisation and showing its progress. The constructor builds the rows from top to bottom and
 * leaves the panel in the upload layout. From then on AplicarEstado chooses which rows are
 * visible, which buttons respond and whether the progress starts again, while OfrecerCancelar adds
 * a working "Cancelar" on top of the current layout. The bar, the message and the counter are
 * public, and nothing here advances them.
 */
#include "screens/ModalSincronizacionRapida.h"

#include "platform/ui/Controles.h"
#include "screens/UnidadEstilos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Panel heights: the full one has room for the header and the button row, the lower one serves the
// upload layout, which hides both.
constexpr int AltoPanel = 250;
constexpr int AltoPanelEnvio = 130;

}

TModalSincronizacionRapida::TModalSincronizacionRapida(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("rectFondoSincRapida");
    auto* centro = new QGridLayout(this);
    Rectangle45 = CrearControl<QWidget>(this, "Rectangle45");
    Rectangle45->setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(Rectangle45);
    AplicarEstiloMarcoModal(Rectangle45);
    Rectangle45->setFixedSize(500, AltoPanel);
    centro->addWidget(Rectangle45, 0, 0, Qt::AlignCenter);

    auto* pila = new QVBoxLayout(Rectangle45);
    pila->setContentsMargins(1, 1, 1, 10);
    // CrearEncabezado and CrearBotones only create their rows as members; the position in the
    // panel is decided here, by the order of the addWidget calls.
    CrearEncabezado();
    pila->addWidget(Layout160);

    lytMensajeSinc = CrearControl<QWidget>(Rectangle45, "lytMensajeSinc");
    auto* mensaje = new QHBoxLayout(lytMensajeSinc);
    mensaje->setContentsMargins(0, 0, 0, 0);
    lblMensajeSinc = CrearControl<QLabel>(lytMensajeSinc, "lblMensajeSinc");
    lblMensajeSinc->setAlignment(Qt::AlignCenter);
    mensaje->addWidget(lblMensajeSinc);
    pila->addWidget(lytMensajeSinc);

    ProgressBar1 = CrearControl<QProgressBar>(Rectangle45, "ProgressBar1");
    ProgressBar1->setFixedHeight(50);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    pila->addWidget(ProgressBar1);

    lblContadorActualizacion = CrearControl<QLabel>(Rectangle45, "lblContadorActualizacion");
    lblContadorActualizacion->setAlignment(Qt::AlignCenter);
    lblContadorActualizacion->hide();
    pila->addWidget(lblContadorActualizacion);
    pila->addStretch(1);

    // The buttons must exist before AplicarEstado below, which shows, hides and enables them.
    CrearBotones();
    pila->addWidget(Layout162);
    // Until a synchronisation chooses its layout (the first download shows it as it is).
    AplicarEstado(EEstadoSincRapida::ProgresoEnvio);
    hide();
}

void TModalSincronizacionRapida::CrearEncabezado()
{
    Layout160 = CrearControl<QWidget>(Rectangle45, "Layout160");
    Layout160->setAttribute(Qt::WA_StyledBackground);
    Layout160->setFixedHeight(50);
    AplicarEstiloBotonAzul(Layout160);
    auto* fila = new QHBoxLayout(Layout160);
    auto* titulo = CrearControl<QLabel>(
        Layout160, "lblTituloSincRapida", QStringLiteral("¿Ejecutar sincronización completa?"));
    titulo->setAlignment(Qt::AlignCenter);
    AplicarEstiloEtiquetaBlanca(titulo);
    fila->addWidget(titulo);
}

void TModalSincronizacionRapida::CrearBotones()
{
    Layout162 = CrearControl<QWidget>(Rectangle45, "Layout162");
    auto* fila = new QHBoxLayout(Layout162);
    fila->setContentsMargins(10, 0, 10, 0);
    spdbtnIniciarSincronizacionRapida = CrearControl<QPushButton>(
        Layout162, "spdbtnIniciarSincronizacionRapida", QStringLiteral("&Aceptar"));
    spdbtnCancelarSincronizacionRapida = CrearControl<QPushButton>(
        Layout162, "spdbtnCancelarSincronizacionRapida", QStringLiteral("&Cancelar"));
    AplicarEstiloBotonAceptar(spdbtnIniciarSincronizacionRapida);
    AplicarEstiloBotonCancelar(spdbtnCancelarSincronizacionRapida);
    for (QPushButton* boton :
        { spdbtnIniciarSincronizacionRapida, spdbtnCancelarSincronizacionRapida })
        boton->setFixedSize(140, 40);
    fila->addWidget(spdbtnIniciarSincronizacionRapida);
    fila->addStretch(1);
    fila->addWidget(spdbtnCancelarSincronizacionRapida);
}

void TModalSincronizacionRapida::ReiniciarAvance(bool ocultarContador)
{
    // The range is reset along with the value, so that the bar starts from 0 of 100 whatever range
    // the last run left. With `ocultarContador` false the row counter keeps its text and
    // visibility.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    if (ocultarContador) {
        lblContadorActualizacion->clear();
        lblContadorActualizacion->hide();
    }
}

void TModalSincronizacionRapida::AplicarEstado(EEstadoSincRapida Estado)
{
    const bool confirmacion = Estado == EEstadoSincRapida::Confirmacion;
    // The header is missing only in the upload layout, and the button row appears just for the
    // confirmation and the quick progress. The message is cleared on each change, so a caller sets
    // its text after choosing the layout.
    Layout160->setVisible(Estado != EEstadoSincRapida::ProgresoEnvio);
    Layout162->setVisible(confirmacion || Estado == EEstadoSincRapida::ProgresoRapida);
    lblMensajeSinc->clear();
    // The confirmation has no message, so its row shrinks to one pixel; the progress layouts give
    // it 30.
    lytMensajeSinc->setFixedHeight(confirmacion ? 1 : 30);
    switch (Estado) {
    case EEstadoSincRapida::Confirmacion:
        spdbtnIniciarSincronizacionRapida->setEnabled(true);
        spdbtnCancelarSincronizacionRapida->setEnabled(true);
        Rectangle45->setFixedHeight(AltoPanel);
        ReiniciarAvance(false);
        break;
    // The progress is not reset here: bar and counter go on from what they show. The buttons stay
    // in view but do not respond until OfrecerCancelar(true).
    case EEstadoSincRapida::ProgresoRapida:
        spdbtnIniciarSincronizacionRapida->setEnabled(false);
        spdbtnCancelarSincronizacionRapida->setEnabled(false);
        Rectangle45->setFixedHeight(AltoPanel);
        break;
    // The buttons keep their enabled state, since their whole row is hidden.
    case EEstadoSincRapida::ProgresoEnvio:
        Rectangle45->setFixedHeight(AltoPanelEnvio);
        ReiniciarAvance(true);
        break;
    // The panel keeps the height it had. "Cancelar" is enabled although its row is hidden, and
    // comes into view when OfrecerCancelar(true) shows the row.
    case EEstadoSincRapida::ProgresoDiferencias:
        spdbtnIniciarSincronizacionRapida->setEnabled(false);
        spdbtnCancelarSincronizacionRapida->setEnabled(true);
        ReiniciarAvance(true);
        break;
    }
}

void TModalSincronizacionRapida::OfrecerCancelar(bool Ofrecer)
{
    if (Ofrecer) {
        // The first download shows the modal in the upload layout, which has no button row.
        Rectangle45->setFixedHeight(AltoPanel);
        Layout162->show();
        spdbtnIniciarSincronizacionRapida->setEnabled(false);
    }
    // Withdrawing the offer only disables the button. The row and the panel height stay until the
    // next AplicarEstado, so the panel does not jump when a download ends.
    spdbtnCancelarSincronizacionRapida->setEnabled(Ofrecer);
}

void TModalSincronizacionRapida::paintEvent(QPaintEvent*)
{
    // 0x73 is 115 of 255, so the window behind is darkened by about 45 percent and can still be
    // seen.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 0x73));
}
