#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The black background laid over the whole window behind a modal panel. It fades between
// opacity 0.0 and 0.5 in 0.2 s, is shown only while not faded out and, while hit-testable,
// swallows every click.
class TFondoFlotante : public QWidget {
public:
    explicit TFondoFlotante(QWidget* padre);

    void MostrarFondo(); // fade in to 0.5
    void OcultarFondo(); // fade out to 0.0
    void EstablecerHitTest(bool activo);
    bool HitTest() const;
    double Opacidad() const;

    static constexpr int DuracionMs = 200;
    static constexpr double OpacidadMaxima = 0.5;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Animar(double hasta);

    QGraphicsOpacityEffect* efecto_;
    QPropertyAnimation* animacion_;
};
