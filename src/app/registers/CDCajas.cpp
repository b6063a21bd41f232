/*
 * Chooses one of a register's four series-and-folio pairs and checks that it is filled in.
 */
#include "app/registers/CDCajas.h"

namespace CDCajas {

bool ValidarSerieyFolio(const TCaja& Caja, int TipoPago, bool FacturacionGlobal)
{
    // Every type other than 2 counts as credit: type 1 with global invoicing checks
    // SerieVentaCredito and FolioVentaCredito.
    const bool contado = TipoPago == 2;
    const QString& serie = FacturacionGlobal
        ? (contado ? Caja.SerieVenta : Caja.SerieVentaCredito)
        : (contado ? Caja.SerieFactura : Caja.SerieFacturaCredito);
    const QString& folio = FacturacionGlobal
        ? (contado ? Caja.FolioVenta : Caja.FolioVentaCredito)
        : (contado ? Caja.FolioFactura : Caja.FolioFacturaCredito);
    return !serie.isEmpty() && !folio.isEmpty();
}

}
