/*
 * Prints the sold or cancelled products of a cash cut on the ticket and returns their total. An
 * open shift picks its sales from IdsPedidos, a closed cut from the rows stored in
 * IdsDetallesCorteCaja; both hand the open query to the same listing routine. That routine appends
 * to the shared MemoFormato(), so the order of the calls is the order on the ticket.
 */
#include "sales/CDPedidosDetalle.h"

#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Mascaras.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"

namespace {

// Lists every product line of the sales in the first column of `ventas` (already open) and
// returns the sum of the listed amounts in the base currency.
double ListarProductos(TConsulta& ventas)
{
    // Built once and opened again for each sale with its id in PID. The inner joins drop a line
    // whose product is not in IdsArticulos: it is neither printed nor summed.
    TConsulta lineas(DatosBrivalaVR(),
        "Select d.Total, d.Cantidad, p.ValorTipoCambio, pr.Codigo, pr.Descripcion from "
        "IdsPedidosDetalle as d inner join IdsPedidos as p on d.IDPed = p.ID inner join "
        "IdsArticulos as pr on pr.CIDProducto = d.IDPRoducto where p.Id = :PID");
    double suma = 0;
    for (; !ventas.Eof(); ventas.Next()) {
        lineas.ParamByName("PID").SetAsInteger(ventas.Fields(0).AsInteger());
        lineas.Open();
        for (; !lineas.Eof(); lineas.Next()) {
            // Rate and total are each rounded before they are multiplied, and the product is not
            // rounded again. With two company decimals, a total of 100 at 17.256 counts as 100 x
            // 17.26 = 1726.
            const double tipoCambio
                = RedondearDecimalesEmpresa(lineas.FieldByName("ValorTipoCambio").AsFloat());
            const double importe
                = RedondearDecimalesEmpresa(lineas.FieldByName("Total").AsFloat()) * tipoCambio;
            // The columns fill the 40-character line exactly: 18 + 1 + 8 + 1 + 12.
            const QString linea = RellenaCadena(lineas.FieldByName("Codigo").AsString(), 18, 1)
                + " " + RellenaCadena(lineas.FieldByName("Cantidad").AsString(), 8, 3) + " "
                + RellenaCadena(FormatFloat(MascaraMoneda, importe).remove(u' '), 12, 3);
            MemoFormato().Add(RellenaCadena(linea, 40, 1));
            MemoFormato().Add(RellenaCadena(lineas.FieldByName("Descripcion").AsString(), 40, 1));
            suma += importe;
        }
    }
    return suma;
}

// The sales of the current register and warehouse from `desde` to `hasta`, not yet in a cut,
// whose status meets `condicion`.
double ListarTurno(const char* condicion, const QDateTime& desde, const QDateTime& hasta)
{
    // The condition is pasted bare between ANDs, so one containing OR would need its own
    // parentheses. BETWEEN includes both ends. Sales already marked with CorteCajaRealizado are
    // left out, so this listing has to run before the cut marks them.
    TConsulta ventas(DatosBrivalaVR(),
        QStringLiteral("SELECT ID FROM IdsPedidos WHERE IdCaja = :PIdCaja AND %1 AND "
                       "CorteCajaRealizado = 0 AND IdAlmacen = :PIdAlmacen AND Fecha BETWEEN "
                       ":PDesde AND :PHasta")
            .arg(QLatin1String(condicion)));
    ventas.ParamByName("PIdCaja").SetAsInteger(IdCajaActual);
    ventas.ParamByName("PIdAlmacen").SetAsInteger(IdAlmacenActual);
    ventas.ParamByName("PDesde").SetAsString(MarcaTiempoATexto(desde));
    ventas.ParamByName("PHasta").SetAsString(MarcaTiempoATexto(hasta));
    ventas.Open();
    return ListarProductos(ventas);
}

// The sales of a closed cut whose status at the cut meets `condicion`.
double ListarCorte(const char* condicion, int idEncabezado)
{
    // The status comes from the cut's own rows, but the products and amounts are read from the
    // sale's lines as they stand now.
    TConsulta ventas(DatosBrivalaVR(),
        QStringLiteral("Select IdPedido from IdsDetallesCorteCaja Where IdEncabezadoCorte = "
                       ":PIdEncabezado and %1")
            .arg(QLatin1String(condicion)));
    ventas.ParamByName("PIdEncabezado").SetAsInteger(idEncabezado);
    ventas.Open();
    return ListarProductos(ventas);
}

}

namespace CDPedidosDetalle {

// The end is the moment of this call. To have sold and cancelled lists cover the same period, pass
// one Hasta to both two-argument overloads.
double AgregarProductosVendidosTicketCorte(const QDateTime& Desde)
{
    return AgregarProductosVendidosTicketCorte(Desde, QDateTime::currentDateTime());
}

double AgregarProductosVendidosTicketCorte(const QDateTime& Desde, const QDateTime& Hasta)
{
    return ListarTurno("IdEstatus <> 3 and IdEstatus <> 1", Desde, Hasta);
}

double AgregarProductosCanceladosTicketCorte(const QDateTime& Desde)
{
    return AgregarProductosCanceladosTicketCorte(Desde, QDateTime::currentDateTime());
}

double AgregarProductosCanceladosTicketCorte(const QDateTime& Desde, const QDateTime& Hasta)
{
    return ListarTurno("IdEstatus = 3", Desde, Hasta);
}

// Leaves out only status 3, while the open shift's sold list leaves out status 1 as well.
double AgregarProductosVendidosTicketCorteCerrado(int IdEncabezadoCorte)
{
    return ListarCorte("IdEstatusPedido <> 3", IdEncabezadoCorte);
}

double AgregarProductosCanceladosTicketCorteCerrado(int IdEncabezadoCorte)
{
    return ListarCorte("IdEstatusPedido = 3", IdEncabezadoCorte);
}

}
