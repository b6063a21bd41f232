#pragma once

#include "masterdata/CDClientes.h"
#include "sales/CDClientesVenta.h"
#include "sales/CapturaVenta.h"
#include "sales/CargaVenta.h"

#include <QString>

#include <optional>

// A stored sale put back on the general sale: the sale of `Captura` takes its values and the
// page shows the answer. Main thread.

// What the sale page shows of the stored sale.
struct TVentaMostrada {
    TVentaCargada Venta; // as read; Encabezado.IdPedido 0: no longer stored, nothing to show
    std::optional<TClienteVentaMostrado> Cliente;
    QString TextoTipoCambio; // edtTipoCambioVenta while the sale rate box shows
    TTotalesVenta Totales; // the totals labels: the stored figures, the taxes of the lines
};

// The open sale IdVenta becomes the held sale (IdVentaEnEspera) with its seller, customer,
// currency, lines and totals, ready for more lines and for confirming. A failure throws, with
// the held sale already set.
TVentaMostrada CargarVentaPorId(TCapturaVenta& Captura, int IdVenta);

// The finished sale IdVenta on view (IdVentaMostrada, VentaCargada): its customer, currency and
// lines as stored. A failure throws.
TVentaMostrada CargarVentaConsultada(TCapturaVenta& Captura, int IdVenta);
