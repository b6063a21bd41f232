/*
 * Starts the invoicing of a sale from three places: the sales history, the general sale's query
 * and the quick sale. Each route checks that the sale may be invoiced, obtains its web id and
 * passes the reply to Abrir, which opens the invoicing page. A sale not yet on the web is uploaded
 * first, and one already there gets a ready-made reply, so the last step is the same for all. The
 * calling screen is cleaned up only after the page has opened.
 */
#include "printing/InicioFacturacion.h"

#include "app/Logs.h"
#include "app/Sesion.h"
#include "masterdata/GanchosVentaCliente.h"
#include "platform/ui/Mensajes.h"
#include "printing/CDFacturacion.h"
#include "sales/CDPedidos.h"
#include "sales/EstadoVenta.h"
#include "sales/LNEstatusPedido.h"
#include "sales/LNPedidos.h"
#include "sales/VentaPorGuardar.h"

namespace {

const QString Seleccione = QStringLiteral("Seleccione una venta del grid.");

// A web id read from a cell or a reply; 0 for anything that is not a positive integer.
int IdWeb(const QString& texto)
{
    bool ok = false;
    const int id = texto.trimmed().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

// The sale's own company: the history lists every company's sales.
int EmpresaDe(const TPedido& pedido)
{
    // A sale loaded without a company falls back to the one of the session.
    return pedido.IdEmpresa > 0 ? pedido.IdEmpresa : Sesion().IdEmpresaActual();
}

// Imitates the reply of a successful upload: code 0 and the id as text, which Abrir turns back
// into a number.
TRespuesta YaEnWeb(int IdPedidoWeb)
{
    return { 0, QStringLiteral("Éxito"), QString::number(IdPedidoWeb) };
}

// Opens the page for an uploaded sale; the upload's or the opening's refusal is shown.
bool Abrir(const TRespuesta& envio, int IdEmpresa, const QString& Origen)
{
    // The two replies are judged differently: an upload succeeds only with 0, while the opening
    // below is refused only by a negative code.
    if (envio.IdRespuesta != 0) {
        ShowMessage(envio.MensajeRespuesta);
        return false;
    }
    const TRespuesta r
        = CDFacturacion::NavegarPantallaFacturar(IdWeb(envio.ValorRespuesta), IdEmpresa, Origen);
    if (r.IdRespuesta < 0) {
        ShowMessage(r.MensajeRespuesta);
        return false;
    }
    return true;
}

}

bool FacturarHistorialVentas(const TFilaHistorialFacturar& Fila)
{
    if (!Fila.Seleccionada) {
        ShowMessage(Seleccione);
        return false;
    }
    if (Fila.Estatus != u"PAGADO") {
        ShowMessage(QStringLiteral("La venta no se encuentra pagada."));
        return false;
    }
    const int idLocal = Fila.IdPedidoLocal.trimmed().toInt();
    const QString origen = QStringLiteral("FacturarHistorialVenta");
    TRespuesta envio;
    // The row carries its flags as text, and pending is tested first: a row with Pendiente "True"
    // and EnWeb "False" takes the pending upload. Any EnWeb other than "False" counts as already
    // uploaded, and the row's own web id is used.
    if (Fila.Pendiente == u"True")
        envio = LNPedidos::EnviarVentaSeleccionadaPendienteAWeb(idLocal, origen);
    else if (Fila.EnWeb == u"False")
        envio = LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(idLocal, origen);
    else
        envio = YaEnWeb(IdWeb(Fila.IdPedidoWeb));
    // Loaded only to learn which company owns the sale; the paid check above relied on the row's
    // text.
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(idLocal);
    return Abrir(envio, EmpresaDe(venta), QStringLiteral("HistorialVentas"));
}

bool FacturarVentaGeneral(const TVentaGeneralFacturar& Venta)
{
    if (!Venta.Seleccionada) {
        ShowMessage(Seleccione);
        return false;
    }
    if (Venta.DebeSaldo) {
        ShowMessage(QStringLiteral("La venta debe estar saldada."));
        return false;
    }
    EscribirLogOperaciones("Se seleccionó y cargo una venta en pantalla ventas para facturar");
    // The sale is read again from the database, so the status and upload flags used below come
    // from there and not from the caller's row.
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(Venta.IdPedidoLocal.toInt());
    if (venta.IdPedido <= 0) {
        ShowMessage(QStringLiteral("Ocurrió un error al cargar la venta"));
        return false;
    }
    // Status 2 is the paid one, as the message says.
    if (venta.IdEstatus != 2) {
        ShowMessage(QStringLiteral("La venta debe estar en estatus PAGADO"));
        return false;
    }
    const QString origen = QStringLiteral("FacturarVentaGeneral");
    // Same precedence as in the history: pending, then not sent, then already on the web.
    const TRespuesta envio = venta.Pendiente
        ? LNPedidos::EnviarVentaSeleccionadaPendienteAWeb(venta.IdPedido, origen)
        : !venta.Enviado ? LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(venta.IdPedido, origen)
                         : YaEnWeb(venta.IdPedidoWeb);
    // A refusal leaves the current sale and the query window untouched, so the user can pick
    // another sale.
    if (!Abrir(envio, EmpresaDe(venta), QStringLiteral("VentaGeneral")))
        return false;
    TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    ganchos.DejarVenta();
    ganchos.TeclasRapidasVentas(true);
    EscribirLogOperaciones("Se cerró modal consulta de ventas en pantalla ventas");
    Venta.CerrarModal();
    return true;
}

bool FacturarVentaAgil(const TPedido& Encabezado)
{
    // Unlike the other two routes, an unpaid sale is turned away without a message.
    if (Encabezado.IdEstatus != 2)
        return false;
    // Goes straight to the upload for unsent sales, without looking at Pendiente or Enviado.
    const TRespuesta envio = LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(
        Encabezado.IdPedido, QStringLiteral("FacturarVentaAgil"));
    if (!Abrir(envio, EmpresaDe(Encabezado), QStringLiteral("VentaAgil")))
        return false;
    GanchosVentaCliente().LimpiarVentaAgil();
    return true;
}
