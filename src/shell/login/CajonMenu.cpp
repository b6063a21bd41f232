/*
 * Builds the menu drawer's controls once and then runs on events. The constructor adds the button
 * to the toolbar and the status row to the drawer, then installs this object as event filter on
 * the drawer, the window and the floating background. Through that filter, showing the drawer
 * starts a connection check, resizing the window lays the drawer out again, and a press on the
 * background can stand in for the button. The check runs on a worker and comes back to the main
 * thread to paint.
 */
#include "shell/login/CajonMenu.h"

#include "platform/net/Internet.h"
#include "platform/ui/Controles.h"
#include "platform/ui/FondoFlotante.h"
#include "platform/ui/Trabajadores.h"
#include "screens/ModalSkims.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int AnchoCajon = 300;
constexpr int DiametroCirculo = 14;

}

TCajonMenu::TCajonMenu(TfrmTovanel* ventana)
    : QObject(ventana)
    , ventana_(ventana)
{
    QWidget* barra = ventana->lytElementosToolBar;
    auto* elementos = qobject_cast<QHBoxLayout*>(barra->layout());
    if (!elementos) {
        // The stretch fills the new row, so the button inserted at index 0 stays at the left edge.
        elementos = new QHBoxLayout(barra);
        elementos->setContentsMargins(0, 0, 0, 0);
        elementos->addStretch(1);
    }
    btnMuestraMenu = CrearControl<QPushButton>(barra, "btnMuestraMenu", QStringLiteral("☰"));
    btnMuestraMenu->setFixedSize(44, 36);
    btnMuestraMenu->setStyleSheet("font-size: 22px;");
    elementos->insertWidget(0, btnMuestraMenu);

    // The drawer must already have a QVBoxLayout, because the result of the cast below is used
    // without a test. The id selector keeps the white background from cascading to the drawer's
    // child widgets.
    QWidget* cajon = ventana->MenuTovanel;
    cajon->setAttribute(Qt::WA_StyledBackground, true);
    cajon->setStyleSheet("#MenuTovanel { background-color: #FFFFFF; }");
    auto* estado = new QHBoxLayout;
    cirEstatusConexion = CrearControl<QLabel>(cajon, "cirEstatusConexion");
    cirEstatusConexion->setFixedSize(DiametroCirculo, DiametroCirculo);
    lblEstatusConexion = CrearControl<QLabel>(cajon, "lblEstatusConexion");
    estado->addWidget(cirEstatusConexion);
    estado->addWidget(lblEstatusConexion, 1);
    qobject_cast<QVBoxLayout*>(cajon->layout())->addLayout(estado);
    // Grey until the first check answers; both labels must exist by now.
    PintarConexion(false);

    connect(btnMuestraMenu, &QPushButton::clicked, this, [this] { btnMuestraMenuClick(); });
    cajon->installEventFilter(this);
    ventana->installEventFilter(this);
    ventana->trectFondoFlotante->installEventFilter(this);
}

void TCajonMenu::btnMuestraMenuClick()
{
    QWidget* cajon = ventana_->MenuTovanel;
    if (cajon->isVisible()) {
        cajon->hide();
        return;
    }
    Colocar();
    cajon->show();
    cajon->raise();
}

// Starts below the toolbar, or at the top when it is hidden, and is never wider than the window.
// With a 50 px toolbar, a 250 x 700 window gets a drawer at y 50 that measures 250 x 650.
void TCajonMenu::Colocar()
{
    const int arriba = ventana_->trectToolbar->isVisible() ? ventana_->trectToolbar->height() : 0;
    ventana_->MenuTovanel->setGeometry(
        0, arriba, std::min(AnchoCajon, ventana_->width()), ventana_->height() - arriba);
}

// The event type is tested first because the cast to QMouseEvent is valid only for mouse events.
// The press arrives in the background's coordinates and the button has its own, so both are mapped
// to the window before they are compared.
bool TCajonMenu::BotonBajoFondo(const QEvent* evento) const
{
    if (evento->type() != QEvent::MouseButtonPress || !ventana_->recDepositos
        || !ventana_->recDepositos->AbreCaja() || !btnMuestraMenu->isVisible())
        return false;
    const QPoint punto = static_cast<const QMouseEvent*>(evento)->position().toPoint();
    const QRect boton(btnMuestraMenu->mapTo(ventana_, QPoint(0, 0)), btnMuestraMenu->size());
    return boton.contains(ventana_->trectFondoFlotante->mapTo(ventana_, punto));
}

bool TCajonMenu::eventFilter(QObject* objeto, QEvent* evento)
{
    // The till's opening blocks selling, not leaving: the menu opens over it.
    if (objeto == ventana_->trectFondoFlotante) {
        if (!BotonBajoFondo(evento))
            return false;
        // Returning true consumes the press, so the background does not handle it as well.
        btnMuestraMenuClick();
        return true;
    }
    if (objeto == ventana_->MenuTovanel && evento->type() == QEvent::Show)
        ActualizarConexion();
    else if (objeto == ventana_ && evento->type() == QEvent::Resize)
        Colocar();
    return false;
}

// The worker holds a QPointer, which turns null if the drawer is destroyed meanwhile. The result
// is posted to qApp, which does not depend on the drawer, and the pointer is tested on the main
// thread just before painting.
void TCajonMenu::ActualizarConexion()
{
    QPointer<TCajonMenu> cajon(this);
    IniciarTrabajador([cajon] {
        const bool conectado = CheckInternet();
        // Painted on the main thread, unless the drawer is gone by then.
        QMetaObject::invokeMethod(
            qApp,
            [cajon, conectado] {
                if (cajon)
                    cajon->PintarConexion(conectado);
            },
            Qt::QueuedConnection);
    });
}

void TCajonMenu::PintarConexion(bool Conectado)
{
    color_ = Conectado ? ColorConectado : ColorDesconectado;
    // A radius of half the 14 px side, 7, turns the square label into a circle. name() drops the
    // alpha, so 0xFF32CD32 becomes #32cd32.
    cirEstatusConexion->setStyleSheet(QStringLiteral("border-radius: %1px; background-color: %2;")
                                          .arg(DiametroCirculo / 2)
                                          .arg(QColor::fromRgba(color_).name()));
    lblEstatusConexion->setText(
        Conectado ? QStringLiteral("Conectado") : QStringLiteral("Desconectado"));
}
