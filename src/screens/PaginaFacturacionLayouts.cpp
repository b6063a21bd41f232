#include "screens/PaginaFacturacionLayouts.h"

#include "screens/PaginaFacturacion.h"

#include <QScrollArea>

namespace {

void MargenesLaterales(QWidget* panel, int margen)
{
    const QMargins actuales = panel->contentsMargins();
    panel->setContentsMargins(margen, actuales.top(), margen, actuales.bottom());
}

}

// The blocks span the scroll box's visible width. Widths come from that width, not from the
// blocks' own, which the fixed widths set here would otherwise push past the page at each resize.
void LNUtilerias::AjustarLayoutsPantalla(TPaginaFacturacion& Pagina)
{
    const int ancho = Pagina.scrollFacturacion->viewport()->width();
    const int mitad = ancho / 2 - 5;
    Pagina.Layout425->setFixedWidth(mitad);
    Pagina.Layout426->setFixedWidth(mitad);
    const int margen = ancho / 4;
    MargenesLaterales(Pagina.Layout435, margen);
    MargenesLaterales(Pagina.Layout441, margen);
    Pagina.Layout442->setFixedWidth(mitad);
}
