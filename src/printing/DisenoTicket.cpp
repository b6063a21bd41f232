/*
 * Lays a ticket out as rectangles and paints that layout. DisenarTicket does the arithmetic
 * without a painter, so the height can be asked for before a device exists; DibujarTicket then
 * draws the result.
 */
#include "printing/DisenoTicket.h"

#include <QPainter>
#include <QTextOption>

namespace {

constexpr int AltoLogo = 350;
constexpr int MargenLogoCuadrado = 110;
constexpr int MargenLogo = 50;
constexpr int InicioConLogo = 800;
constexpr int InicioSinLogo = 50;
constexpr int Paso = 50;

}

TDisenoTicket DisenarTicket(const QStringList& lineas, int anchoPagina, const QSize& logo)
{
    TDisenoTicket diseno;
    int y = InicioSinLogo;
    if (!logo.isEmpty()) {
        const int margen = logo.width() == logo.height() ? MargenLogoCuadrado : MargenLogo;
        // The corners are inclusive: a page 576 wide with margin 50 runs from 50 to 526, which is
        // 477 pixels.
        diseno.Logo = QRect(QPoint(margen, 0), QPoint(anchoPagina - margen, AltoLogo));
        y = InicioConLogo;
    }
    for (const QString& linea : lineas) {
        // Every rectangle starts at 0 and only its height grows, by 50 a line, so its centre moves
        // down 25. Three lines without a logo get heights 50, 100 and 150, and Alto becomes 200 /
        // 2 = 100. The page width plays no part in Alto, which lets ImprimirPagina ask for it with
        // width 0.
        diseno.Lineas.append({ linea, QRect(0, 0, anchoPagina, y) });
        y += Paso;
    }
    // The last line is centred at (y - 50) / 2; half a step below it is room enough.
    diseno.Alto = std::max(diseno.Logo ? AltoLogo : 0, y / 2);
    return diseno;
}

void DibujarTicket(
    QPainter& pintor, const TDisenoTicket& diseno, const QImage& logo, const QFont& fuente)
{
    if (diseno.Logo && !logo.isNull())
        pintor.drawImage(*diseno.Logo, logo);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(Qt::black);
    pintor.setFont(fuente);
    // Trailing blanks keep their width, so the 40-column lines stay aligned when centred.
    QTextOption opcion(Qt::AlignCenter);
    opcion.setWrapMode(QTextOption::WordWrap);
    opcion.setFlags(QTextOption::IncludeTrailingSpaces);
    for (const TDisenoTicket::TLinea& linea : diseno.Lineas)
        pintor.drawText(QRectF(linea.Rectangulo), linea.Texto, opcion);
}
