#include "platform/ui/FondoFlotante.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>

TFondoFlotante::TFondoFlotante(QWidget* padre)
    : QWidget(padre)
    , efecto_(new QGraphicsOpacityEffect(this))
    , animacion_(new QPropertyAnimation(efecto_, "opacity", this))
{
    efecto_->setOpacity(0.0);
    setGraphicsEffect(efecto_);
    animacion_->setDuration(DuracionMs);
    EstablecerHitTest(false);
    hide();
    // Faded out it is hidden: a shown layer, even a transparent one, takes part in every repaint
    // beneath it and keeps the views under it from scrolling their pixels.
    connect(animacion_, &QPropertyAnimation::finished, this, [this] {
        if (efecto_->opacity() <= 0.0)
            hide();
    });
}

void TFondoFlotante::MostrarFondo()
{
    Animar(OpacidadMaxima);
}

void TFondoFlotante::OcultarFondo()
{
    Animar(0.0);
}

void TFondoFlotante::EstablecerHitTest(bool activo)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !activo);
}

bool TFondoFlotante::HitTest() const
{
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

double TFondoFlotante::Opacidad() const
{
    return efecto_->opacity();
}

void TFondoFlotante::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void TFondoFlotante::Animar(double hasta)
{
    animacion_->stop();
    if (hasta > 0.0)
        show();
    animacion_->setStartValue(efecto_->opacity());
    animacion_->setEndValue(hasta);
    animacion_->start();
}
