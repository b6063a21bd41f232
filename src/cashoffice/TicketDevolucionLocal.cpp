/*
 * Prints the ticket of a return held in the local database by recasting its rows in the shape of
 * the central service's answer, so that one ticket composer serves both. Composition fills the
 * shared MemoFormato, which is then drawn to a bitmap and printed, so these steps must keep their
 * order. Failures while composing are logged and shown here.
 */
#include "cashoffice/TicketDevolucionLocal.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "cashoffice/CDDevoluciones.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "printing/ImpresionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/VistaPreviaTicket.h"
#include "products/LNProductos.h"

namespace {

// The local ID of the return's customer, as the ticket looks customers up.
int IdLocalCliente(int IdCliente)
{
    // The ticket needs the local ID, while the return row holds the customer's CIDCliente, which
    // is matched together with the current company.
    TConsulta cliente(DatosBrivalaVR(),
        "SELECT ID FROM IdsClientes WHERE CIDCliente = :PIdCliente AND IdEmpresa = :PIdEmpresa");
    cliente.ParamByName("PIdCliente").SetAsInteger(IdCliente);
    cliente.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
    cliente.Open();
    return cliente.FieldByName("ID").AsInteger();
}

}

TDevolucionCentral DevolucionLocalComoCentral(int IdDevolucionLocal, const QDateTime& Emision)
{
    const TDevolucion local = CDDevoluciones::ObtenerDevolucionPorId(IdDevolucionLocal);
    // A return that was not found comes back without a positive id; the empty lists returned here
    // are what the printing code tests for.
    if (local.IdDevolucionLocal <= 0)
        return {};
    TDevolucionCentral d;
    wsDevoluciones::clDevoluciones encabezado;
    encabezado.Serie = local.Serie;
    encabezado.Folio = local.Folio;
    encabezado.FechaHoraAlta = Emision;
    // Element 0 is a default-constructed status and the real header sits at index 1. The lines
    // follow the same layout, so a return with two lines gives a list of three.
    d.Encabezado = { wsDevoluciones::clDevoluciones(), encabezado };
    d.Lineas = { wsDetalleDevolucion::clDetalleDevolucion() };
    for (const TDetalleDevolucion& l :
        LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(IdDevolucionLocal)) {
        // The detail row carries only the product's id, so number and description are looked up
        // once per line.
        const TProducto producto = LNProductos::ObtenerProductoPorIdProducto(l.IdProducto);
        wsDetalleDevolucion::clDetalleDevolucion linea;
        linea.NumeroProducto = producto.NumeroProducto;
        linea.Producto = producto.Descripcion;
        linea.Cantidad = soap::Decimal(l.Cantidad);
        linea.SubTotal = soap::Decimal(l.SubTotal);
        linea.Importe = soap::Decimal(l.Importe);
        d.Lineas.push_back(linea);
    }
    return d;
}

void ImprimirTicketDevolucionLocal(int IdDevolucionLocal)
{
    try {
        const TDevolucionCentral devolucion = DevolucionLocalComoCentral(IdDevolucionLocal, Ahora());
        // The order of the tests matters: with no header the composer and the customer lookup are
        // skipped, and a false result from the composer also ends here without printing.
        if (devolucion.Encabezado.empty()
            || !ComponerTicketDevolucion(MemoFormato(), devolucion,
                IdLocalCliente(CDDevoluciones::ObtenerDevolucionPorId(IdDevolucionLocal).IdCliente)))
            return;
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al generar ticket devolución : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        return;
    }
    try {
        MemoToBitmap(MemoFormato());
        ImprimirTicket();
    } catch (const std::exception&) {
        // Drawing and printing report their own failures.
    }
}
