#include "cashoffice/CDPedidosDetalleCorte.h"

#include "cashoffice/CanceladoNetoCorte.h"
#include "cashoffice/VentanaCorte.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"
#include "sales/CDPedidosDetalle.h"

namespace {

// How a list counts its lines: sold lines as sold; cancelled lines net of what their confirmed
// returns took back, a line returned whole left out, so that the list adds up to the cut's
// cancelled amount and a returned line is never counted again as cancelled.
enum class Lista { Vendidos, Cancelados };

QString SentenciaLineas(Lista lista)
{
    const bool neto = lista == Lista::Cancelados;
    return "Select d.Total, d.Cantidad, p.ValorTipoCambio, "
        + (neto ? DevueltoLineaCorte : QStringLiteral("0")) + " AS Devuelto, "
        + (neto ? CantidadDevueltaLineaCorte : QStringLiteral("0"))
        + " AS CantidadDevuelta, COALESCE(NULLIF(d.NumeroProducto, ''), CASE WHEN "
          "COALESCE(d.IDPRoducto, 0) = 0 AND COALESCE(d.IdPaquete, 0) > 0 THEN (SELECT k.Codigo "
          "FROM IdsPaquetes k WHERE k.IdPaquete = d.IdPaquete) ELSE (SELECT MIN(pr.Codigo) FROM "
          "IdsArticulos pr WHERE pr.CIDProducto = d.IDPRoducto) END) AS Codigo, "
          "COALESCE(NULLIF(d.DescripcionProducto, ''), CASE WHEN COALESCE(d.IDPRoducto, 0) = 0 "
          "AND COALESCE(d.IdPaquete, 0) > 0 THEN (SELECT k.Descripcion FROM IdsPaquetes k WHERE "
          "k.IdPaquete = d.IdPaquete) ELSE (SELECT MIN(pr.Descripcion) FROM IdsArticulos pr "
          "WHERE pr.CIDProducto = d.IDPRoducto) END) AS Descripcion from IdsPedidosDetalle as d "
          "inner join IdsPedidos as p on d.IDPed = p.ID where p.Id = :PID and "
          "COALESCE(d.Baja, 0) = 0 ORDER BY d.ID";
}

// The quantity a line lists: as stored, or what its returns left of it.
QString CantidadListada(const TConsulta& lineas)
{
    const double devuelta = lineas.FieldByName("CantidadDevuelta").AsFloat();
    if (devuelta == 0)
        return lineas.FieldByName("Cantidad").AsString();
    return FloatToStr(lineas.FieldByName("Cantidad").AsFloat() - devuelta);
}

// Lists every line still on the sales in the first column of `ventas` (already open) and returns
// the sum of the listed amounts in the base currency. A line shows the code and description it
// stored when it was sold (one stored before it kept them: its package's or its product's in
// the catalogue), so a line whose product left the catalogue keeps its code and the list still
// adds up to the sales amount.
double ListarProductos(TConsulta& ventas, Lista lista)
{
    TConsulta lineas(DatosBrivalaVR(), SentenciaLineas(lista));
    double suma = 0;
    for (; !ventas.Eof(); ventas.Next()) {
        lineas.ParamByName("PID").SetAsInteger(ventas.Fields(0).AsInteger());
        lineas.Open();
        for (; !lineas.Eof(); lineas.Next()) {
            const double importe = ImporteNetoLinea(lineas.FieldByName("Total").AsFloat(),
                lineas.FieldByName("Devuelto").AsFloat(),
                lineas.FieldByName("ValorTipoCambio").AsFloat());
            if (importe == 0 && lineas.FieldByName("Devuelto").AsFloat() != 0)
                continue;
            const QString linea = RellenaCadena(lineas.FieldByName("Codigo").AsString(), 18, 1)
                + " " + RellenaCadena(CantidadListada(lineas), 8, 3) + " "
                + RellenaCadena(TextoDinero(Sesion().MascaraMoneda(), importe), 12, 3);
            MemoFormato().Add(RellenaCadena(linea, 40, 1));
            MemoFormato().Add(RellenaCadena(lineas.FieldByName("Descripcion").AsString(), 40, 1));
            suma += importe;
        }
    }
    return suma;
}

// The sales of a new cut's window whose status meets `condicion`.
double ListarVentana(const char* condicion, Lista lista, const TVentanaCorte& ventana)
{
    TConsulta ventas(DatosBrivalaVR(),
        "SELECT p.ID FROM IdsPedidos p WHERE " + QLatin1String(condicion) + " AND "
            + CondicionVentanaCorte + " ORDER BY p.ID");
    EnlazarVentanaCorte(ventas, ventana);
    ventas.Open();
    return ListarProductos(ventas, lista);
}

// The sales of a closed cut whose status at the cut meets `condicion`.
double ListarCorte(const char* condicion, Lista lista, int idEncabezado)
{
    TConsulta ventas(DatosBrivalaVR(),
        QStringLiteral("Select IdPedido from IdsDetallesCorteCaja Where IdEncabezadoCorte = "
                       ":PIdEncabezado and %1")
            .arg(QLatin1String(condicion)));
    ventas.ParamByName("PIdEncabezado").SetAsInteger(idEncabezado);
    ventas.Open();
    return ListarProductos(ventas, lista);
}

}

namespace CDPedidosDetalle {

double AgregarProductosVendidosTicketCorte(const TVentanaCorte& Ventana)
{
    return ListarVentana("p.IdEstatus <> 3 and p.IdEstatus <> 1", Lista::Vendidos, Ventana);
}

double AgregarProductosCanceladosTicketCorte(const TVentanaCorte& Ventana)
{
    return ListarVentana("p.IdEstatus = 3", Lista::Cancelados, Ventana);
}

double AgregarProductosVendidosTicketCorteCerrado(int IdEncabezadoCorte)
{
    return ListarCorte("IdEstatusPedido <> 3", Lista::Vendidos, IdEncabezadoCorte);
}

double AgregarProductosCanceladosTicketCorteCerrado(int IdEncabezadoCorte)
{
    return ListarCorte("IdEstatusPedido = 3", Lista::Cancelados, IdEncabezadoCorte);
}

}
