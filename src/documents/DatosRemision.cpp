/*
 * Builds a delivery note from a stored sale and formats its amounts for the report. LeerRemision
 * reads the sale first, then its customer, then the lines, and SumarFila adds each line to the
 * same TRemision: a grid row, the discounts, the net subtotal and the taxes. Discounts come before
 * taxes, because the taxes are worked out on what the discounts leave. ValoresDeRemision only
 * formats a note already filled.
 */
#include "documents/DatosRemision.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "documents/TicketVentaBloques.h"
#include "masterdata/CDCategoriaPrecios.h"
#include "masterdata/CDMonedas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Redondeo.h"
#include "printing/NumeroALetra.h"

namespace {

// The match on IdEmpresa keeps an article id that exists in two companies from doubling a line.
// SumarFila reads these columns by name, so rename them together.
const QString SqlLineas = QStringLiteral(
    "Select IdsPedidosDetalle.Cantidad, IdsPedidosDetalle.PrecioUnitario, "
    "IdsPedidosDetalle.PorcDescuento, IdsPedidosDetalle.Total, IdsPedidosDetalle.IDPRoducto, "
    "IdsArticulos.Codigo, IdsArticulos.Descripcion from IdsPedidos "
    "inner join IdsPedidosDetalle on (IdsPedidosDetalle.IDPEd = IdsPedidos.ID) "
    "inner join IdsArticulos on (IdsPedidosDetalle.IDPRoducto = IdsArticulos.CIDProducto "
    "and IdsArticulos.IdEmpresa = IdsPedidos.IdEmpresa) "
    "where IdsPedidos.ID = :idped and IdsPedidosDetalle.Cantidad > 0 "
    "and (IdsPedidosDetalle.Baja is null or IdsPedidosDetalle.Baja = 0) "
    "order by IdsPedidosDetalle.ID");

// Rounded to the company's decimals, as the number mask shows it.
double Redondeado(double valor)
{
    // Rounds by way of text, so this mask must give text that StrToFloat can read back; Importe
    // uses the other mask, for display.
    return StrToFloat(FormatFloat(MascaraNumeroCompacta(), valor));
}

QString Importe(double valor)
{
    return "$ " + FormatFloat(Sesion().MascaraNumero(), valor);
}

QString LineaONA(const QString& decide, const QString& linea)
{
    // Only `decide` is tested: a customer without Colonia gets "NA" even when CP is filled.
    return decide.isEmpty() ? QStringLiteral("NA") : linea;
}

QStringList DatosCliente(const TConsulta& c)
{
    // Gives five lines whatever is missing, so each keeps its position in the list.
    auto campo = [&c](const char* nombre) { return c.FieldByName(nombre).AsString(); };
    return {
        LineaONA(campo("RazonSocial"), "RazonSocial :" + obtenNombre(campo("RazonSocial"))),
        LineaONA(campo("Calle"), "Calle: " + campo("Calle") + " NO. " + campo("NoExt")),
        LineaONA(campo("Colonia"), "Colonia: " + campo("Colonia") + " C.P. " + campo("CP")),
        LineaONA(campo("Ciudad"), campo("Ciudad") + ", " + campo("Estado") + ", " + campo("Pais")),
        LineaONA(campo("Telefono1"), "Teléfono :" + EliminaAliasTel(campo("Telefono1"))),
    };
}

struct TImpuestosFila {
    double IVA = 0;
    double IEPS = 0;
};

// Taxes by rate apply to the net base; fixed amounts apply per unit.
TImpuestosFila ImpuestosProducto(int IdProducto, double base, double cantidad)
{
    TConsulta c(DatosBrivalaVR(),
        QStringLiteral("SELECT * FROM idsProductosImpuestos WHERE IDProducto = :PIDProducto"));
    c.ParamByName("PIDProducto").SetAsInteger(IdProducto);
    c.Open();
    TImpuestosFila t;
    for (; !c.Eof(); c.Next()) {
        const QString impuesto = c.FieldByName("Impuesto").AsString();
        const double tasa = c.FieldByName("TasaOCuota").AsFloat();
        // With two decimals, a rate of 0.16 on a base of 171 adds 27.36, rounded row by row; a
        // fixed amount of 0.50 on 3 units adds 1.50 whatever the price, and is rounded with the
        // sum at the end.
        if (c.FieldByName("TipoFactor").AsString().toUpper() == u"TASA") {
            if (impuesto == u"IVA" && tasa > 0)
                t.IVA += Redondeado(tasa * base);
            else if (impuesto.toUpper() == u"IEPS")
                t.IEPS += Redondeado(tasa * base);
        } else if (impuesto.toUpper() == u"IVA" && tasa > 0)
            t.IVA += tasa * cantidad;
        else
            t.IEPS += tasa * cantidad;
    }
    return { Redondeado(t.IVA), Redondeado(t.IEPS) };
}

// Takes `porcentaje`, rounded to a whole number (halves to even), off `base`; returns the
// amount taken, 0 for a percentage that rounds to 0 or less.
double AplicarDescuento(double& base, double porcentaje)
{
    // 12.5 counts as 12, 13.5 as 14, and 0.5 takes nothing.
    const double entero = Redondear(porcentaje, 0, ModoRedondeo::MitadAPar);
    if (entero <= 0)
        return 0;
    // The amount taken is rounded before it is subtracted, so the discount reported and the base
    // left add up to the base before.
    const double d = Redondeado(base * entero / 100);
    base = Redondeado(base - d);
    return d;
}

// Discounts apply one after another, each on what the last one left: 2 units at 100 with 10% on
// the line, 5% by category and no global one go 200, 180, 171, so Descuento grows by 29 and
// SubTotal by 171.
void SumarFila(TRemision& r, const TConsulta& c, double porcCategoria, double porcGlobal)
{
    const double cantidad = c.FieldByName("Cantidad").AsFloat();
    const double precio = c.FieldByName("PrecioUnitario").AsFloat();
    const double total = c.FieldByName("Total").AsFloat();
    double base = Redondeado(precio * cantidad);
    r.Descuento = Redondeado(
        r.Descuento + AplicarDescuento(base, c.FieldByName("PorcDescuento").AsFloat()));
    double neto = base;
    for (const double porcentaje : { porcCategoria, porcGlobal }) {
        const double d = AplicarDescuento(base, porcentaje);
        r.Descuento = Redondeado(r.Descuento + d);
        neto = Redondeado(neto - d);
    }
    // `base` now stands after the three discounts, since AplicarDescuento changes it in place;
    // moving this call above the loop would tax the discounted part.
    const TImpuestosFila impuestos
        = ImpuestosProducto(c.FieldByName("IDPRoducto").AsInteger(), base, cantidad);
    r.Filas.push_back({ FloatToStr(cantidad), c.FieldByName("Codigo").AsString(),
        c.FieldByName("Descripcion").AsString(), Importe(precio), Importe(total) });
    r.SubTotal += neto;
    // Total adds the stored line totals, not SubTotal plus the taxes computed here, so a change to
    // the tax rules above does not move it.
    r.Total += total;
    r.IVA += impuestos.IVA;
    r.IEPS += impuestos.IEPS;
}

}

QString SqlLineasRemision()
{
    return SqlLineas;
}

QString obtenNombre(const QString& NombreUsuario)
{
    // "Sucursal (Centro)" gives "Sucursal " with its trailing space.
    const qsizetype parentesis = NombreUsuario.indexOf(u'(');
    return parentesis < 0 ? NombreUsuario : NombreUsuario.left(parentesis);
}

QString EliminaAliasTel(const QString& TelAlias)
{
    QString resultado;
    // "(Casa)5551" gives "5551"; resuming at i + 1 keeps the loop from finding the same ")" again.
    for (qsizetype i = TelAlias.indexOf(u')'); i >= 0; i = TelAlias.indexOf(u')', i + 1))
        resultado += TelAlias.mid(i + 1);
    return resultado;
}

TRemision LeerRemision(int IdPedido, const QDateTime& Ahora)
{
    TRemision r;
    TConsulta venta(DatosBrivalaVR(),
        QStringLiteral("Select IDCliente, NumeroOrden, PorcDescuentoGlobal, ClaveMoneda from "
                       "IdsPedidos where ID = :idped"));
    venta.ParamByName("idped").SetAsInteger(IdPedido);
    venta.Open();
    TConsulta cliente(DatosBrivalaVR(),
        QStringLiteral("Select CIDCliente, NumeroCliente, RazonSocial, Calle, NoExt, Colonia, CP, "
                       "Ciudad, Estado, Pais, Telefono1, AliasCliente, IdMoneda "
                       "from IdsClientes where CIDCliente = :pCIDCliente and IdEmpresa = "
                       ":pIdEmpresa"));
    // The customer's id comes from the sale, so `venta` must be open by now.
    cliente.ParamByName("pCIDCliente").SetAsInteger(venta.FieldByName("IDCliente").AsInteger());
    cliente.ParamByName("pIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    cliente.Open();
    r.DatosCliente = DatosCliente(cliente);
    r.Folio = venta.FieldByName("NumeroOrden").AsString();
    r.FechaHora = Ahora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    r.AliasTienda = cliente.FieldByName("AliasCliente").AsString();
    r.CodigoTienda = cliente.FieldByName("NumeroCliente").AsString();
    const double porcCategoria = CDCategoriaPrecios::PorcentajeDescuentoCategoria(
        cliente.FieldByName("CIDCliente").AsInteger());
    const double porcGlobal = venta.FieldByName("PorcDescuentoGlobal").AsFloat();
    TConsulta lineas(DatosBrivalaVR(), SqlLineasRemision());
    lineas.ParamByName("idped").SetAsInteger(IdPedido);
    lineas.Open();
    for (; !lineas.Eof(); lineas.Next())
        SumarFila(r, lineas, porcCategoria, porcGlobal);
    QString clave = venta.FieldByName("ClaveMoneda").AsString();
    if (clave.isEmpty())
        clave = Sesion().MonedaBase().Clave;
    // Needs the finished Total, so it comes after the loop; a sale without ClaveMoneda is worded
    // in the base currency.
    r.ImporteLetra
        = NumeroALetra(r.Total, CDMonedas::ObtenerDescripcionPluralPorClave(clave), clave);
    return r;
}

TValoresReporteRemision ValoresDeRemision(const TRemision& r)
{
    // Filled by position: the fields are all QString, so reordering the struct would swap texts
    // without a compile error.
    return { Importe(r.SubTotal), Importe(r.Descuento), Importe(r.IVA), Importe(r.IEPS),
        Importe(r.Total), r.ImporteLetra };
}
