/*
 * Checks that a picked sale may be invoiced, then hands CDFacturacion::AbrirPantallaFacturar a
 * callback that yields either an upload of the sale or, when it is already on the web, a ready
 * success reply. The entry points differ in where they read the sale's state: the grid's cells,
 * the stored order or the header passed in. A failed check returns before Abrir is reached, so
 * nothing is uploaded. Callbacks capture copies, so they don't depend on the caller's references.
 */
#include "documents/InicioFacturacion.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "documents/CDFacturacion.h"
#include "platform/ui/Mensajes.h"
#include "sales/CDPedidos.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/LNEstatusPedido.h"
#include "sales/LNPedidos.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPorGuardar.h"

namespace {

const QString Seleccione = QStringLiteral("Seleccione una venta del grid.");

// A web id read from a cell or a reply; 0 for anything that is not a positive integer.
int IdWeb(const QString& texto)
{
    // Text that is empty, not a number or too large leaves ok false, and the id > 0 test drops
    // negatives: " 15 " gives 15, "-3" and "12a" give 0.
    bool ok = false;
    const int id = texto.trimmed().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

// The sale's own company: the history lists every company's sales.
int EmpresaDe(const TPedido& pedido)
{
    return pedido.IdEmpresa > 0 ? pedido.IdEmpresa : Sesion().IdEmpresaActual();
}

TRespuesta YaEnWeb(int IdPedidoWeb)
{
    // Code 0 is what Abrir takes as success, so a sale already on the web follows the same path as
    // an upload that went well.
    return { 0, QStringLiteral("Éxito"), QString::number(IdPedidoWeb) };
}

// Opens the page once `envio` (on the worker) has the sale on the web; the upload's or the
// opening's refusal is shown, `abierta` follows the opening.
void Abrir(
    std::function<TRespuesta()> envio, int IdEmpresa, const QString& Origen,
    std::function<void()> abierta = [] {})
{
    CDFacturacion::AbrirPantallaFacturar(
        std::move(envio), IdEmpresa, Origen, [abierta = std::move(abierta)](const TRespuesta& r) {
            // On a refusal `abierta` is not run, so the screen behind keeps its sale.
            if (r.IdRespuesta != 0)
                return ShowMessage(r.MensajeRespuesta);
            abierta();
        });
}

}

void FacturarHistorialVentas(const TFilaHistorialFacturar& Fila)
{
    if (!Fila.Seleccionada)
        return ShowMessage(Seleccione);
    if (!CDPedidos::EstatusPagado(Fila.Estatus))
        return ShowMessage(QStringLiteral("La venta no se encuentra pagada."));
    const int idLocal = Fila.IdPedidoLocal.trimmed().toInt();
    const QString origen = QStringLiteral("FacturarHistorialVenta");
    const int idWeb = IdWeb(Fila.IdPedidoWeb);
    const bool pendiente = Fila.Pendiente == u"True";
    const bool sinEnviar = Fila.EnWeb == u"False";
    // The stored order serves only to find the company; the sale's state comes from the cells.
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(idLocal);
    Abrir(
        [=] {
            // Pending is tested first: a row that is both pending and not on the web takes the
            // pending upload.
            return pendiente ? LNPedidos::EnviarVentaSeleccionadaPendienteAWeb(idLocal, origen)
                : sinEnviar  ? LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(idLocal, origen)
                             : YaEnWeb(idWeb);
        },
        EmpresaDe(venta), QStringLiteral("HistorialVentas"));
}

void FacturarVentaGeneral(const TVentaGeneralFacturar& Venta)
{
    if (!Venta.Seleccionada)
        return ShowMessage(Seleccione);
    if (Venta.DebeSaldo)
        return ShowMessage(QStringLiteral("La venta debe estar saldada."));
    EscribirLogOperaciones("Se seleccionó y cargo una venta en pantalla ventas para facturar");
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(Venta.IdPedidoLocal.toInt());
    if (venta.IdPedido <= 0)
        return ShowMessage(QStringLiteral("Ocurrió un error al cargar la venta"));
    // The status is taken from the stored order, not from the row the user picked.
    if (venta.IdEstatus != 2)
        return ShowMessage(QStringLiteral("La venta debe estar en estatus PAGADO"));
    const QString origen = QStringLiteral("FacturarVentaGeneral");
    Abrir(
        [venta, origen] {
            return venta.Pendiente
                ? LNPedidos::EnviarVentaSeleccionadaPendienteAWeb(venta.IdPedido, origen)
                : !venta.Enviado
                ? LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(venta.IdPedido, origen)
                : YaEnWeb(venta.IdPedidoWeb);
        },
        EmpresaDe(venta), QStringLiteral("VentaGeneral"),
        [cerrar = Venta.CerrarModal] {
            // The sale is put aside and the shortcut keys are turned on before the modal closes;
            // `cerrar` comes last.
            TGanchosVentaCliente& ganchos = GanchosVentaCliente();
            ganchos.DejarVenta();
            ganchos.TeclasRapidasVentas(true);
            EscribirLogOperaciones("Se cerró modal consulta de ventas en pantalla ventas");
            cerrar();
        });
}

void FacturarVentaAgil(const TPedido& Encabezado)
{
    if (Encabezado.IdEstatus != 2)
        return;
    const int idPedido = Encabezado.IdPedido;
    Abrir(
        [idPedido] {
            // Goes by the not-sent upload without looking at the header's Pendiente or Enviado.
            return LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(
                idPedido, QStringLiteral("FacturarVentaAgil"));
        },
        EmpresaDe(Encabezado), QStringLiteral("VentaAgil"),
        [] { GanchosVentaCliente().LimpiarVentaAgil(); });
}
