/*
 * Prints the ticket of a return kept in the local database, as a marked reprint or as its first
 * ticket. Both entry points read the stored row and then share one path: the local rows are
 * reshaped into the structure the central service would give, ComponerTicketDevolucion fills the
 * shared buffer MemoFormato(), and that buffer is drawn and printed. On the way, returned lines
 * are traced to their sales to gather references and split the tax by name. The reprint hands its
 * failure text to the caller, while the first ticket shows its own.
 */
#include "documents/TicketDevolucionReimpresion.h"

#include "cashoffice/FechasDevolucion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/ImpresionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/VistaPreviaTicket.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/LNPedidos.h"

#include <algorithm>

namespace {

// The return as stored: found or not, its status, series and folio, its customer's local ID and
// its creation date.
struct TDevolucionGuardada {
    bool Existe = false;
    int Estatus = 0;
    QString SerieFolio;
    int IdCliente = 0;
    QDateTime Alta;
};

// The LEFT JOIN keeps a return whose customer is not registered under the current company, so it
// does not look absent. The ID read is the one in IdsClientes, not the d.IdCliente it is joined
// through.
TDevolucionGuardada LeerDevolucionGuardada(int IdDevolucionLocal)
{
    TConsulta devolucion(DatosBrivalaVR(),
        "SELECT d.IdEstatusDevolucion, d.Serie, d.Folio, c.ID, d.FechaHoraAlta FROM "
        "IdsDevoluciones d LEFT JOIN IdsClientes c ON c.CIDCliente = d.IdCliente AND c.IdEmpresa "
        "= :PIdEmpresa WHERE d.IdDevolucionLocal = :PIdDevolucion");
    devolucion.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    devolucion.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    devolucion.Open();
    if (devolucion.IsEmpty())
        return {};
    return { true, devolucion.FieldByName("IdEstatusDevolucion").AsInteger(),
        devolucion.FieldByName("Serie").AsString() + devolucion.FieldByName("Folio").AsString(),
        devolucion.FieldByName("ID").AsInteger(),
        LeerFechaAltaDevolucion(devolucion.FieldByName("FechaHoraAlta").AsString()) };
}

const QString SinConfiguracionDevolucion
    = QStringLiteral("No se puede imprimir el ticket: la empresa no tiene configuración de ticket "
                     "de devolución.");

// Composes the ticket of the local return, dated as it is stored, and prints it. Empty when it
// went to the printer; else why not: SinConfiguracionDevolucion, or the failure (logged) under
// `Accion`.
QString ImprimirDevolucionLocal(const TDevolucionGuardada& Guardada, int IdDevolucionLocal,
    bool Reimpresion, const QString& Accion)
{
    // Composing is kept apart from printing because its failures must reach the caller as text. A
    // failure in the second block still ends in an empty result.
    try {
        const TDevolucionCentral devolucion
            = DevolucionLocalComoCentral(IdDevolucionLocal, Guardada.Alta);
        if (!ComponerTicketDevolucion(MemoFormato(), devolucion, Guardada.IdCliente, Reimpresion))
            return SinConfiguracionDevolucion;
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al " + Accion + " : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return texto;
    }
    try {
        MemoToBitmap(MemoFormato());
        ImprimirTicket();
    } catch (const std::exception&) {
        // Drawing and printing report their own failures.
    }
    return {};
}

// Why the stored return has no ticket to print; empty when it has one (confirmed).
QString SinTicket(const TDevolucionGuardada& Guardada)
{
    // Tested first because a return that was not found has Estatus 0, which would pass both status
    // checks below and count as printable.
    if (!Guardada.Existe)
        return QStringLiteral("No se encontró la devolución en esta caja.");
    if (Guardada.Estatus == 1)
        return "La devolución " + Guardada.SerieFolio
            + " no está confirmada: no tiene ticket que reimprimir.";
    if (Guardada.Estatus == 3)
        return "La devolución " + Guardada.SerieFolio
            + " está cancelada: no tiene ticket que reimprimir.";
    return {};
}

// Splits `Devuelto` among the taxes `DeLaLinea` of the sale line in their proportions, adding each
// share to its tax in `Impuestos`; the last share takes what rounding leaves.
void RepartirImpuestos(std::vector<TImpuestoTicket>& Impuestos,
    const std::vector<TImpuestoTicket>& DeLaLinea, double Devuelto)
{
    double base = 0;
    for (const TImpuestoTicket& i : DeLaLinea)
        base += i.Importe;
    // A zero base covers a line without taxes as well as taxes that add up to nothing; the
    // division is avoided and Impuestos stays as it was.
    if (base == 0)
        return;
    double restante = Devuelto;
    for (size_t n = 0; n < DeLaLinea.size(); ++n) {
        // With two decimals, 10.00 returned over taxes of 16 and 8 has a base of 24: the first
        // share is 10 × 16 / 24 = 6.67, restante drops to 3.33, and the last share takes that
        // 3.33, so the shares add up to 10.00.
        const double parte = n + 1 == DeLaLinea.size()
            ? restante
            : RedondearDecimalesEmpresa(Devuelto * DeLaLinea[n].Importe / base);
        restante = RedondearDecimalesEmpresa(restante - parte);
        // Taxes are merged by Clave, so two returned lines with the same tax give one entry, which
        // keeps the Titulo of the first.
        const auto igual = [&](const TImpuestoTicket& i) { return i.Clave == DeLaLinea[n].Clave; };
        const auto it = std::find_if(Impuestos.begin(), Impuestos.end(), igual);
        if (it == Impuestos.end())
            Impuestos.push_back({ DeLaLinea[n].Clave, DeLaLinea[n].Titulo, parte });
        else
            it->Importe = RedondearDecimalesEmpresa(it->Importe + parte);
    }
}

// The sale of the returned line `IdDetallePedido` joins the return's sales, and the taxes its
// line charged name the line's `Devuelto` taxes.
void DeLaVenta(TDevolucionCentral& Devolucion, int IdDetallePedido, double Devuelto)
{
    // A line with no sale behind it adds neither a reference nor named taxes, and the return can
    // still be printed.
    if (IdDetallePedido <= 0)
        return;
    const TPedidoDetalle linea
        = CDPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(IdDetallePedido);
    if (linea.IdPedido <= 0)
        return;
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(linea.IdPedido);
    if (venta.IdPedido <= 0)
        return;
    const QString referencia = venta.Serie + "-" + venta.Folio;
    if (!Devolucion.Ventas.contains(referencia))
        Devolucion.Ventas.append(referencia);
    // Just this sale line is passed, so the proportions are those of the returned product and not
    // of the whole sale.
    RepartirImpuestos(Devolucion.Impuestos, DesgloseImpuestosLineas(venta, { linea }), Devuelto);
}

}

QString ReimprimirTicketDevolucion(int IdDevolucionLocal)
{
    // Cleared before the checks, so a refusal does not leave an earlier ticket in the shared
    // buffer.
    MemoFormato().Clear();
    const QString accion = QStringLiteral("generar reimpresión de ticket devolución");
    TDevolucionGuardada guardada;
    try {
        guardada = LeerDevolucionGuardada(IdDevolucionLocal);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al " + accion + " : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return texto;
    }
    if (const QString motivo = SinTicket(guardada); !motivo.isEmpty())
        return motivo;
    return ImprimirDevolucionLocal(guardada, IdDevolucionLocal, true, accion);
}

TDevolucionCentral DevolucionLocalComoCentral(int IdDevolucionLocal, const QDateTime& Emision)
{
    TConsulta encabezado(DatosBrivalaVR(),
        "SELECT Serie, Folio FROM IdsDevoluciones WHERE IdDevolucionLocal = :PIdDevolucion");
    encabezado.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    encabezado.Open();
    if (encabezado.IsEmpty())
        return {};
    wsDevoluciones::clDevoluciones d;
    d.Serie = encabezado.FieldByName("Serie").AsString();
    d.Folio = encabezado.FieldByName("Folio").AsInteger();
    d.FechaHoraAlta = Emision;
    TDevolucionCentral devolucion;
    // A default-built element holds the status place in both lists, so the real data starts at
    // index 1.
    devolucion.Encabezado = { wsDevoluciones::clDevoluciones(), d };
    devolucion.Lineas = { wsDetalleDevolucion::clDetalleDevolucion() };
    // The LEFT JOIN keeps lines whose product is not in the company's catalogue; an inner join
    // would drop them from the ticket.
    TConsulta lineas(DatosBrivalaVR(),
        "SELECT a.Codigo, a.Descripcion, a.UnidadMedida, l.Cantidad, l.PrecioUnitario, "
        "l.SubTotal, l.Importe, l.ClaveUnidad, l.ClaveUnidadBase, l.IdDetallePedido FROM "
        "IdsDevolucionesDetalle l LEFT JOIN "
        "IdsArticulos a ON a.CIDProducto = l.IdProducto AND a.IdEmpresa = :PIdEmpresa WHERE "
        "l.IdDevolucion = :PIdDevolucion ORDER BY l.IdDevolucionDetalleLocal");
    lineas.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    lineas.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    for (lineas.Open(); !lineas.Eof(); lineas.Next()) {
        wsDetalleDevolucion::clDetalleDevolucion l;
        l.NumeroProducto = lineas.FieldByName("Codigo").AsString();
        l.Producto = lineas.FieldByName("Descripcion").AsString();
        l.Cantidad = soap::Decimal(lineas.FieldByName("Cantidad").AsFloat());
        l.PrecioUnitario = soap::Decimal(lineas.FieldByName("PrecioUnitario").AsFloat());
        l.SubTotal = soap::Decimal(lineas.FieldByName("SubTotal").AsFloat());
        l.Importe = soap::Decimal(lineas.FieldByName("Importe").AsFloat());
        l.Unidad = lineas.FieldByName("ClaveUnidad").AsString();
        // A line sold without units (as on the agile page) is in its product's unit.
        for (const char* columna : { "ClaveUnidadBase", "UnidadMedida" })
            if (l.Unidad.isEmpty())
                l.Unidad = lineas.FieldByName(columna).AsString();
        devolucion.Lineas.push_back(l);
        // The tax returned is Importe less SubTotal, both rounded first: 116.00 less 100.00 passes
        // on 16.00 to be split.
        DeLaVenta(devolucion, lineas.FieldByName("IdDetallePedido").AsInteger(),
            RedondearDecimalesEmpresa(l.Importe.ComoDouble())
                - RedondearDecimalesEmpresa(l.SubTotal.ComoDouble()));
    }
    return devolucion;
}

void ImprimirTicketDevolucionLocal(int IdDevolucionLocal)
{
    const QString accion = QStringLiteral("generar ticket devolución");
    QString fallo;
    try {
        const TDevolucionGuardada guardada = LeerDevolucionGuardada(IdDevolucionLocal);
        if (!guardada.Existe)
            return;
        // The status is not checked on this path, so calling it after the return is confirmed is
        // up to the caller.
        fallo = ImprimirDevolucionLocal(guardada, IdDevolucionLocal, false, accion);
    } catch (const std::exception& e) {
        fallo = NombreClase(e) + " Error al " + accion + " : " + MensajeDe(e);
        EscribirLogExcepciones(fallo);
    }
    // The missing configuration is recognised by comparing with the shared constant and stays
    // silent. A failure inside ImprimirDevolucionLocal was logged there, so here it is just shown.
    if (!fallo.isEmpty() && fallo != SinConfiguracionDevolucion)
        ShowMessage(fallo);
}
