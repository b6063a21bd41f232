#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QFont;
class QPainter;

// Where a ticket's logo and lines go on the printer page, in device pixels.
struct TDisenoTicket {
    struct TLinea {
        QString Texto;
        QRect Rectangulo; // the text is centred in it, word-wrapped to its width
    };

    std::optional<QRect> Logo; // the logo is stretched into it
    QVector<TLinea> Lineas;
    int Alto = 0; // the height the drawing needs
};

// The page of a ticket `anchoPagina` pixels wide. A logo (`logo` its size; empty for none) fills
// the band from 0 to 350, inset 110 on each side when square, 50 otherwise, and the lines start
// at 800; without a logo they start at 50. Line k is centred in (0, 0, width, start + 50 k), so
// lines stand 25 pixels apart.
TDisenoTicket DisenarTicket(const QStringList& lineas, int anchoPagina, const QSize& logo);

// Draws the design in black with `fuente`; the logo is drawn when the design has its place.
void DibujarTicket(
    QPainter& pintor, const TDisenoTicket& diseno, const QImage& logo, const QFont& fuente);
