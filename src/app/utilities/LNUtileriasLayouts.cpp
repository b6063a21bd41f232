#include "app/utilities/LNUtilerias.h"

#include "app/unidadTovanel.h"
#include "printing/PaginaFacturacion.h"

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
void LNUtilerias::AjustarLayoutsPantalla()
{
    TPaginaFacturacion* pagina = frmTovanel->tbiFacturacion;
    const int ancho = pagina->scrollFacturacion->viewport()->width();
    const int mitad = ancho / 2 - 5;
    pagina->Layout425->setFixedWidth(mitad);
    pagina->Layout426->setFixedWidth(mitad);
    const int margen = ancho / 4;
    MargenesLaterales(pagina->Layout435, margen);
    MargenesLaterales(pagina->Layout441, margen);
    pagina->Layout442->setFixedWidth(mitad);
}
