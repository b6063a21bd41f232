#pragma once

#include "entities/ECaja.h"
#include "entities/EEmpresa.h"
#include "entities/EPedido.h"
#include "entities/ERespuesta.h"
#include "sales/DetalleVentaAgil.h"

#include <QString>

// The agile sale kept in memory (PedidoVentaAgil and DetallesVentaAgil of the agile page's
// TVentaEnCurso, handed to each function) and mirrored into the database. The screen copies its
// controls into the arguments and shows what the answers say; nothing here reads or writes a
// widget. Main thread.
namespace CDVentaAgil {

// A new open header (status IdEstatus, Pendiente "0", Enviado 0, order number Serie + Folio,
// the placeholder picture in both photo columns) and the register's folio advance, in one
// transaction. The new header with its own id, or the empty header (IdPedido 0) when either
// fails (logged), leaving neither behind.
TPedido Agregar(int IdAlmacen, int IdCliente, int IdEstatus, const QString& ClaveMonedaBase,
    double ValorTipoCambio, const QString& ClaveMoneda, bool CorteCajaRealizado, int Folio,
    const QString& Serie, const TCaja& Caja, const TEmpresa& Empresa, int IdVendedor,
    const QString& Referencia);

// What putting a product on the sale did.
struct TResultadoProductoAgil {
    TRespuesta Respuesta; // IdRespuesta 0 "Éxito"; -1 with the message for lblMensajeVentaAgil
    int Indice = -1; // the line in DetallesVentaAgil that was added or took the quantity
    bool Agrupado = false; // merged into an existing line: refresh the texts of all lines
};

// Builds the line of the product and either adds its quantity to an equal line not removed
// (same product, price before promotions, package, layer, variant, units, factor, rate and
// notes) or stores it as a new line; then the header's totals are stored.
TResultadoProductoAgil AgregarProductoVentaAgil(
    TVentaEnCurso& Venta, const TEntradaDetalleAgil& Entrada);

// A package component's line built by the package road at its price, discount and units in the
// package: priced for the sale's customer (with the component's own customer discount) and
// global discount, without promotions, then added like a product's line. The notes are the
// entry's, as a product's line takes them; the entry's product and quantity are not used.
TResultadoProductoAgil AgregarComponentePaqueteVentaAgil(
    TVentaEnCurso& Venta, TPedidoDetalle Linea, const TEntradaDetalleAgil& Entrada);

// Prices the line at Indice again from its quantity, price, discount percentage and the sale's
// discounts (the promotion evaluated again, the notes memo ObservacionesDetalle taken when not
// empty) and stores it. The header's totals are left to the caller (RecalcularTotalesVentaAgil).
// On failure: -1 "Error al actualizar el detalle de la venta" (logged), the line unchanged.
TRespuesta ActualizarDetalleVentaAgil(TVentaEnCurso& Venta, TPedidoDetalle Detalle, int Indice,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn,
    const QString& ObservacionesDetalle = {});

// ImporteTotal, Saldo and DescuentoTotal of PedidoVentaAgil from its lines not removed, stored,
// with the sale's tax rows (IdsImpuestosDetalles) as its ticket prints them.
void RecalcularTotalesVentaAgil(TVentaEnCurso& Venta);

// Marks the line at Indice removed (Baja) in the database and in memory and stores the totals.
TRespuesta QuitarDetalleVentaAgil(TVentaEnCurso& Venta, int Indice);

// What the screen shows of a loaded sale's currency.
struct TCargaVentaAgil {
    TRespuesta Respuesta; // 0 "Éxito!"; -1 "Ocurrió un erro al cargar la venta"
    bool MonedaExtranjera = false; // show layTipoCambioClienteAgil
    QString ClaveMoneda; // lblMonedaTipoCambioClienteAgil
    QString TipoCambio; // edtTIpoCambioClienteAgil, quantity text of the header's rate
};

// Loads a saved sale: its header, its lines (removed ones included) and its customer, whose
// currency and price-list currency become the sale's; the header keeps its own rate. An open
// sale stored with total 0 takes the total of its lines not removed. On failure the sale stays
// empty (as LimpiarVentaAgil leaves it).
TCargaVentaAgil CargarVentaAgil(TVentaEnCurso& Venta, int IdPedido);

// Empties the sale, its tax totals, the payment-form rows and the package in capture. The
// customer and the currencies stay.
void LimpiarVentaAgil(TVentaEnCurso& Venta);

// The counters of the lines not removed.
struct TCantidadArticulosAgil {
    QString Articulos; // lblArticulosVentaAgil: the number of lines
    QString CantidadTotal; // lblCantidadTotalVentaAgil: the quantity text of the quantities
    // Its hint: "Cantidad Total: " + the total + "\r\n", then one line per unit key ("3.00PZA").
    QString Sugerencia;
};
TCantidadArticulosAgil ActualizarCantidadArticulosVentaAgil(const TVentaEnCurso& Venta);

// lblTotalVentaAgil: the money text of the sale's total, a space and the sale currency's key.
QString TextoTotalVentaAgil(const TVentaEnCurso& Venta);

// Enter may commit the payment drawer: the currency combo has items and not the focus.
bool ValidarComboMonedasModuloPago(bool ComboConFoco, int ElementosCombo);

}
