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

void LNUtilerias::AjustarLayoutsPantalla()
{
    TPaginaFacturacion* pagina = frmTovanel->tbiFacturacion;
    const int mitad = pagina->Layout424->width() / 2 - 5;
    pagina->Layout425->setFixedWidth(mitad);
    pagina->Layout426->setFixedWidth(mitad);
    const int margen = pagina->scrollFacturacion->width() / 4;
    MargenesLaterales(pagina->Layout435, margen);
    MargenesLaterales(pagina->Layout441, margen);
    pagina->Layout442->setFixedWidth(pagina->Layout441->width() / 2 - 5);
}
