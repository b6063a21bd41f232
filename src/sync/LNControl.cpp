#include "sync/LNControl.h"

#include "app/settings/PaginaConfiguracion.h"
#include "app/utilities/PaginaUtilerias.h"
#include "app/unidadTovanel.h"
#include "cashoffice/PaginaCorteCaja.h"
#include "platform/ui/HiloPrincipal.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaVentas.h"

#include <QLabel>

namespace LNControl {

void ObtenerFechaUltimaSinc()
{
    const QString texto = CDControl::ObtenerTextoFechaUltimaSinc();
    if (texto.isEmpty())
        return;
    EjecutarEnHiloPrincipal([&texto] {
        for (QLabel* etiqueta : { frmTovanel->tbitemMainPos->lblFechaUltimaSincVentas,
                 frmTovanel->tbitemBusquedaArticulos->lblFechaUltimaSincHistorialVentas,
                 frmTovanel->tbItemCorteCaja->lblFechaUltimaSincCorteCaja,
                 frmTovanel->tbitemConfPrincipal->lblFechaUltimaSincConfiguracion,
                 frmTovanel->tbItemUtilerias->lblFechaUltimaSincUtilerias })
            etiqueta->setText(texto);
    });
}

}
