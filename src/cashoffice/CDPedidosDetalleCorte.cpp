#include "cashoffice/CDPedidosDetalleCorte.h"

#include "cashoffice/VentanaCorte.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"
#include "sales/CDPedidosDetalle.h"

namespace {

// Lists every line still on the sales in the first column of `ventas` (already open) and returns
// the sum of the listed amounts in the base currency. A line shows the code and description it
// stored when it was sold (one stored before it kept them: its package's or its product's in
// the catalogue), so a line whose product left the catalogue keeps its code and the list still
// adds up to the sales amount.
double ListarProductos(TConsulta& ventas)
{
    TConsulta lineas(DatosBrivalaVR(),
        "Select d.Total, d.Cantidad, p.ValorTipoCambio, COALESCE(NULLIF(d.NumeroProducto, ''), "
        "CASE WHEN COALESCE(d.IDPRoducto, 0) = 0 AND COALESCE(d.IdPaquete, 0) > 0 THEN (SELECT "
        "k.Codigo FROM IdsPaquetes k WHERE k.IdPaquete = d.IdPaquete) ELSE (SELECT "
        "MIN(pr.Codigo) FROM IdsArticulos pr WHERE pr.CIDProducto = d.IDPRoducto) END) AS Codigo, "
        "COALESCE(NULLIF(d.DescripcionProducto, ''), CASE WHEN COALESCE(d.IDPRoducto, 0) = 0 AND "
        "COALESCE(d.IdPaquete, 0) > 0 THEN (SELECT k.Descripcion FROM IdsPaquetes k WHERE "
        "k.IdPaquete = d.IdPaquete) ELSE (SELECT MIN(pr.Descripcion) FROM IdsArticulos pr WHERE "
        "pr.CIDProducto = d.IDPRoducto) END) AS Descripcion from IdsPedidosDetalle as d "
        "inner join IdsPedidos as p on d.IDPed = p.ID where p.Id = :PID and COALESCE(d.Baja, 0) "
        "= 0 ORDER BY d.ID");
    double suma = 0;
    for (; !ventas.Eof(); ventas.Next()) {
        lineas.ParamByName("PID").SetAsInteger(ventas.Fields(0).AsInteger());
        lineas.Open();
        for (; !lineas.Eof(); lineas.Next()) {
            const double tipoCambio
                = RedondearDecimalesEmpresa(lineas.FieldByName("ValorTipoCambio").AsFloat());
            const double importe
                = RedondearDecimalesEmpresa(lineas.FieldByName("Total").AsFloat()) * tipoCambio;
            const QString linea = RellenaCadena(lineas.FieldByName("Codigo").AsString(), 18, 1)
                + " " + RellenaCadena(lineas.FieldByName("Cantidad").AsString(), 8, 3) + " "
                + RellenaCadena(TextoDinero(Sesion().MascaraMoneda(), importe), 12, 3);
            MemoFormato().Add(RellenaCadena(linea, 40, 1));
            MemoFormato().Add(RellenaCadena(lineas.FieldByName("Descripcion").AsString(), 40, 1));
            suma += importe;
        }
    }
    return suma;
}

// The sales of a new cut's window whose status meets `condicion`.
double ListarVentana(const char* condicion, const TVentanaCorte& ventana)
{
    TConsulta ventas(DatosBrivalaVR(),
        "SELECT p.ID FROM IdsPedidos p WHERE " + QLatin1String(condicion) + " AND "
            + CondicionVentanaCorte + " ORDER BY p.ID");
    EnlazarVentanaCorte(ventas, ventana);
    ventas.Open();
    return ListarProductos(ventas);
}

// The sales of a closed cut whose status at the cut meets `condicion`.
double ListarCorte(const char* condicion, int idEncabezado)
{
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

double AgregarProductosVendidosTicketCorte(const TVentanaCorte& Ventana)
{
    return ListarVentana("p.IdEstatus <> 3 and p.IdEstatus <> 1", Ventana);
}

double AgregarProductosCanceladosTicketCorte(const TVentanaCorte& Ventana)
{
    return ListarVentana("p.IdEstatus = 3", Ventana);
}

double AgregarProductosVendidosTicketCorteCerrado(int IdEncabezadoCorte)
{
    return ListarCorte("IdEstatusPedido <> 3", IdEncabezadoCorte);
}

double AgregarProductosCanceladosTicketCorteCerrado(int IdEncabezadoCorte)
{
    return ListarCorte("IdEstatusPedido = 3", IdEncabezadoCorte);
}

}
