#pragma once

#include "cashoffice/CDDevoluciones.h"
#include "cashoffice/DevolucionEnCurso.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "entities/ECaja.h"
#include "entities/EDetalleDevolucion.h"

namespace LNDevoluciones {
using CDDevoluciones::ActualizarTotalesDevolucion;
using CDDevoluciones::AgregarDevolucionRetornaId;
using CDDevoluciones::CambiarEstatusDevolucion;
using CDDevoluciones::ConfirmarDevolucion;
using CDDevoluciones::ConsultarDevolucionesPorRangoFechas;
using CDDevoluciones::GuardarIdDevolucionWeb;
using CDDevoluciones::MarcarDevolucionEnCorte;
using CDDevoluciones::MarcarDevolucionEnviadaWeb;
using CDDevoluciones::ObtenerDevolucionesConDetallesNoEnviados;
using CDDevoluciones::ObtenerDevolucionesContadoSinCorte;
using CDDevoluciones::ObtenerDevolucionesNoEnviadas;
using CDDevoluciones::ValidarVentaParaDevolucion;

// What the first line of a return needs to open its header: the sale it comes from, that sale's
// payment type (1 credit) and the header fields typed on the screen.
struct TAperturaDevolucion {
    TPedido Venta;
    int TipoPago = 0;
    QString Referencia;
    QString Observaciones;
    int IdRazonDevolucion = 0;
};

// The header a return opened from `Apertura` on `Caja` gets: the series and folio of the pair
// the payment type takes, the sale's customer, discounts and base currency (the company's when
// the sale has none), today, status 1.
TDevolucion EncabezadoDevolucion(const TAperturaDevolucion& Apertura, const TCaja& Caja);

// Whether `Pedida` of a sale line of `Vendida` units may still be returned, given the stored
// return lines of that sale line; the refusal names what is left, with as many decimals as it
// has (a weight in grams), in `ClaveUnidad` ("unidades" when empty).
TRespuesta ValidarCantidadRestante(
    double Vendida, const ADetalleDevolucion& Devueltas, double Pedida, const QString& ClaveUnidad);

// A sale taken for the current return, with what the checks read of it.
struct TVentaCandidata {
    TPedido Venta;
    int TipoPago = 0; // of its charge, 1 credit
    QString Estatus; // status text
};

// The checks a sale passes to feed `Devolucion`, in order, first failure wins: the payment type
// remembered for the return (0: any), the return's customer (named `RazonSocialCliente`) once it
// has a header, a status other than 1 and 3, the base currency.
TRespuesta ValidarVentaElegible(const TDevolucion& Devolucion, const TVentaCandidata& Candidata,
    int TipoPagoRecordado, const QString& RazonSocialCliente);

// The unit a sale line is counted in, as a refusal names it: its own, its base unit, the
// product's (`UnidadProducto`), else empty.
QString UnidadLineaVendida(const TPedidoDetalle& Vendida, const QString& UnidadProducto);

// Stores the captured line in the return `Devolucion` in one transaction, opening the header
// first (with the folio of the session's CajaDevolucion advanced) when there is none, and stores
// the totals. Inside it the returnable quantity of the sale line is checked again (the refusal in
// `Unidad`) and the line is held to what the sale line charged less what its earlier returns gave
// back (LNDetalleDevolucion::DetalleAjustadoAlCobro). On success the state (`Devolucion`'s
// header, lines and payment type, the session's CajaDevolucion) follows the stored rows; on failure
// nothing is stored or changed.
TRespuesta AgregarDetalleDevolucion(TDevolucionEnCurso& Devolucion,
    const TAperturaDevolucion& Apertura, const LNDetalleDevolucion::TDetalleCapturado& Capturado,
    const QString& Unidad);

// Deletes a line of `Devolucion` and stores the totals, in one transaction; the state follows.
TRespuesta EliminarDetalleDevolucion(TDevolucionEnCurso& Devolucion, int IdDetalle);

// Status 3, lines deleted and zero totals, in one transaction; a confirmed return takes its goods
// out of stock again first and, without a central id, is marked for the upload to cancel any
// central copy (DevolucionesPorCancelar). "Ocurrió un error al cancelar la devolución" when any
// of it fails (nothing changed).
TRespuesta CancelarDevolucion(int IdDevolucion);

// Whether `Devolucion` may be confirmed (`Confirmar`) or cancelled: only while open, and a
// confirmation only with a line. IdRespuesta 0 with the question to ask, else -1 with why not.
TRespuesta PreguntaCierreDevolucion(const TDevolucionEnCurso& Devolucion, bool Confirmar);

// What to ask before the screen is cleared for a new return while `Devolucion` is stored and
// still open (neither confirmed nor cancelled); empty when nothing would be left open.
QString PreguntaNuevaDevolucion(const TDevolucionEnCurso& Devolucion);

// Confirms `Devolucion` while it is open (status 2, its goods back in stock) or cancels it
// (status 3, no lines, zero totals), each in one transaction; the state follows on success.
TRespuesta ConfirmarDevolucionActual(TDevolucionEnCurso& Devolucion);
TRespuesta CancelarDevolucionActual(TDevolucionEnCurso& Devolucion);

// Stores the totals of `Detalles` (rounded sums, taxes included, line count) on the header;
// false on failure.
bool RecalcularTotalesDevolucion(const ADetalleDevolucion& Detalles, int IdDevolucion);

// Sets the return's DiasPoliticaDevolucion (0: returns have no age limit).
void ObtenerDiasPoliticaDevolucion(TDevolucionEnCurso& Devolucion);

// Uploads the confirmed returns of the returns register and the lines still unsent of returns
// already uploaded, then cancels the central copies of returns cancelled here before their
// header was acknowledged. A return whose sales hold it back is left here (DevolucionesEnEspera
// names it and why). Runs on the caller's worker.
void SincronizarDevolucionesAWeb();

}
