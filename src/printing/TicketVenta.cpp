/*
 * Builds the ticket of a stored sale in the shared memo and prints it. GenerarTicketVenta reads
 * the sale, its lines and its currency into one TVentaTicket, clears the memo and lets Construir
 * write the blocks from top to bottom, most of them switched by flags of the ticket configuration.
 * Articulos sums the lines while it writes them, and those sums feed the totals, the payments and
 * the change, so it has to run before them. Failures are logged and shown instead of reaching the
 * caller.
 */
#include "printing/TicketVenta.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/CDTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "printing/LecturaConfiguracionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"
#include "printing/TicketVentaBloques.h"
#include "printing/TicketVentaImpuestos.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"

namespace {

const QString SinConfiguracion = QStringLiteral(
    "No es posible imprimir el ticket. La empresa seleccionada no cuenta con una configuración "
    "de ticket para ventas.");

QString Dinero(double importe)
{
    return FormatFloat(MascaraMoneda, importe);
}

// What the ticket needs of the stored sale.
struct TVentaTicket {
    TPedido Venta;
    APedidoDetalle Lineas;
    QString ClaveMoneda;
    QString DescripcionPlural;
    int DiasCredito = 0; // granted by the sale's own credit check
};

// Leaves DiasCredito at 0, since the stored sale does not supply it; GenerarTicketVenta sets it
// afterwards. When no lines come back the list is empty, and the ticket then shows zero totals.
TVentaTicket LeerVenta(int IdPedido)
{
    TVentaTicket v;
    v.Venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(IdPedido);
    v.Lineas = LNPedidosDetalle::ObtenerDetallesPorIdPedido(IdPedido).value_or(APedidoDetalle {});
    // A sale stored without a currency key is treated as being in the base currency, for the
    // conversions as well as for the amount in words.
    v.ClaveMoneda = v.Venta.ClaveMoneda.isEmpty() ? MonedaBase.Clave : v.Venta.ClaveMoneda;
    v.DescripcionPlural = CDMonedas::ObtenerDescripcionPluralPorClave(v.ClaveMoneda);
    return v;
}

void BloqueVenta(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TPedido& venta)
{
    if (venta.IdPedido <= 0)
        return;
    AgregarSerieFolioFechaTicket(memo, venta.Serie, venta.Folio, venta.FechaTermino);
    AgregarPersonasTicket(memo, cfg, venta.IdVendedor, venta.IdCliente);
}

// The due date: the sale's end plus the credit days its own credit check granted.
void Vencimiento(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TPedido& venta, int diasCredito)
{
    if (!cfg.DiasCredito || diasCredito <= 0)
        return;
    // An invalid date does not stop the ticket: the failure is logged and the caption is printed
    // with nothing after it.
    if (!venta.FechaTermino.isValid()) {
        EscribirLogExcepciones(
            "Error al agregar el dato de fecha vencimiento al ticket: fecha no válida");
        AgregarLineaTicket(memo, "Fecha Vencimiento: ");
        return;
    }
    // Calendar days are added, so a sale ended on 28/01 with 15 credit days falls due on 12/02.
    AgregarLineaTicket(memo,
        "Fecha Vencimiento: " + venta.FechaTermino.addDays(diasCredito).toString("dd/MM/yyyy"));
}

// Sums over the lines printed, not taken from the sale's header; the amounts are in the sale's
// currency.
struct TTotales {
    int Articulos = 0;
    double SubTotal = 0;
    double Total = 0;
};

TArticuloTicket Articulo(const TPedidoDetalle& d)
{
    TArticuloTicket a;
    // Only a line without a product is looked up as a package; a line that carries both ids prints
    // the product's code and description.
    if (d.IdProducto == 0 && d.IdPaquete > 0) {
        const TPaquete paquete = CDPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
        a.Codigo = paquete.Codigo;
        a.Descripcion = paquete.Descripcion;
    } else {
        const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
        a.Codigo = producto.NumeroProducto;
        a.Descripcion = producto.Descripcion;
    }
    a.Cantidad = FloatToStr(d.Cantidad);
    a.Importe = d.Total;
    a.Unidad = d.ClaveUnidad;
    a.PorcDescuento = d.PorcentajeDescuento;
    a.Observaciones = d.Observaciones;
    return a;
}

TTotales Articulos(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v)
{
    AgregarEncabezadosArticulos(
        memo, Izq("DESCRIPCIÓN", 18) + " " + Der("UNIDAD", 12) + " " + Der("% DESC", 12));
    TTotales t;
    for (const TPedidoDetalle& d : v.Lineas) {
        // A line marked Baja is neither printed, counted nor summed, which keeps the totals in
        // step with the lines on the paper.
        if (d.Baja)
            continue;
        // Counts lines, not units: a line with quantity 5 adds 1.
        ++t.Articulos;
        t.SubTotal += d.SubTotal;
        t.Total += d.Total;
        AgregarArticuloTicket(memo, cfg, Articulo(d));
    }
    AgregarSeparadorTicket(memo);
    return t;
}

void Totales(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v,
    const TTotales& t, bool reimpresion)
{
    if (cfg.NumeroArticulos) {
        // Each caption and its right-aligned figure fill the 40 columns together: 20 + 20 here, 15
        // + 25 for the subtotal, 16 + 24 for the discount and 11 + 29 for the total. Changing a
        // caption means changing its width too.
        memo.Add("     Cantidad de P. " + Der(QString::number(t.Articulos), 20));
        memo.Add(QString());
    }
    if (cfg.SubTotal) {
        memo.Add("     Sub-Total " + Der(Dinero(t.SubTotal), 25));
        memo.Add(QString());
    }
    if (cfg.DesglosarDescuentos) {
        // The discount comes from the sale's header, unlike the summed subtotal and total; a
        // negative one is shown as zero.
        const double descuento = v.Venta.DescuentoTotal > 0 ? v.Venta.DescuentoTotal : 0;
        memo.Add("     Descuento: " + Der(Dinero(descuento), 24));
        memo.Add(QString());
        memo.Add(QString());
    }
    // Both flags are needed. The lines are passed unfiltered, those marked Baja included.
    if (cfg.ImporteImpuestos && cfg.DesglosarImpuestos)
        AgregarImpuestosTicketVentaGuardada(v.Venta, v.Lineas);
    if (cfg.ImporteTotal) {
        memo.Add("     Total:" + Der(Dinero(t.Total), 29));
        if (reimpresion)
            memo.Add(QString());
    }
    if (cfg.ImporteConLetra)
        AgregarImporteConLetraTicket(memo, t.Total, v.DescripcionPlural, v.ClaveMoneda);
}

// The credit flags of the sale's first movement (its charge).
bool EsCreditoConPago(int IdPedido)
{
    // The query may return several movements, but only the first by IdMovtoVenta is read. Both
    // flags must be set on it; a sale without movements is not credit with payment.
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPagoCreCon, ContienePagoVentaCredito FROM idsMovtosVentas WHERE IdVenta = "
        ":PIdVenta ORDER BY IdMovtoVenta");
    c.ParamByName("PIdVenta").SetAsInteger(IdPedido);
    c.Open();
    return !c.IsEmpty() && c.FieldByName("TipoPagoCreCon").AsInteger() == 1
        && !c.FieldByName("ContienePagoVentaCredito").AsString().isEmpty();
}

struct TPagos {
    double Pagado = 0;
    bool Efectivo = false;
};

// Writes the payment lines and returns what was paid, with whether any of it was cash, so that
// Construir can work out the change. `t` is the ticket's total in the sale's currency.
TPagos Pagos(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v, double t)
{
    TPagos pagos;
    const bool credito = EsCreditoConPago(v.Venta.IdPedido);
    if (credito)
        AgregarLineaTicket(memo, Izq("Crédito:", 18) + " ");
    // Payments are grouped by type, currency and rate: two cash payments at one rate print as a
    // single line, while the same foreign currency at two rates prints two.
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPago, ClaveMoneda, MonedaExtranjera, ValorTipoCambio, SUM(ImporteMovimiento) "
        "as Importe FROM idsMovtosVentas WHERE IdVenta = :PIdVenta AND TipoMovimiento = 'A' AND "
        "Referencia = 'PAGO' AND IdAlmacen = :PIdAlmacen GROUP BY TipoPago, ClaveMoneda, "
        "MonedaExtranjera, ValorTipoCambio");
    c.ParamByName("PIdVenta").SetAsInteger(v.Venta.IdPedido);
    c.ParamByName("PIdAlmacen").SetAsInteger(v.Venta.IdAlmacen);
    c.Open();
    if (c.IsEmpty()) {
        // The whole text is wider than the 25 columns it was once centred in.
        AgregarLineaTicket(memo, RellenaCadena("Crédito/Sin Pagos: $0.0000 ", 40, PosicionCentro));
        memo.Add(QString());
    }
    for (; !c.Eof(); c.Next()) {
        const QString tipo = c.FieldByName("TipoPago").AsString();
        const QString extranjera = c.FieldByName("MonedaExtranjera").AsString();
        const double importe = c.FieldByName("Importe").AsFloat();
        const double tasa = c.FieldByName("ValorTipoCambio").AsFloat();
        if (tipo.toUpper() == "EFECTIVO")
            pagos.Efectivo = true;
        // A payment without a foreign currency counts as it stands. For a foreign one,
        // ValidarImporteConvertido decides whether it counts as exactly `t`; otherwise amount
        // times rate is added, 10 at 18.5 being 185, after a pass through the number mask so that
        // the sum uses the formatted value.
        if (extranjera.isEmpty())
            pagos.Pagado += importe;
        else if (CDMonedas::ValidarImporteConvertido(tasa, importe, t))
            pagos.Pagado += t;
        else
            pagos.Pagado += StrToFloat(FormatFloat(MascaraNumeroCompacta(), importe * tasa));
        AgregarLineaTicket(memo,
            Izq(extranjera.isEmpty() ? tipo : extranjera, 18) + " " + Der(Dinero(importe), 20)
                + " ");
        if (cfg.TipoCambio)
            AgregarLineaTicket(memo,
                Izq("TC: " + c.FieldByName("ClaveMoneda").AsString() + " "
                        + FormatFloat(MascaraNumeroCompacta(), tasa),
                    18));
        memo.Add(QString());
    }
    // The total is converted to the base currency before the payments are subtracted. A
    // base-currency credit sale of 500 with 200 paid prints 300 remaining; a settled one prints no
    // such line.
    const double resta = CDTiposCambios::ConversionMonedaBase(v.ClaveMoneda, t) - pagos.Pagado;
    if (credito && resta > 0)
        AgregarLineaTicket(memo, Izq("Monto restante:", 18) + " " + Der(Dinero(resta), 20) + " ");
    memo.Add(QString());
    return pagos;
}

void Construir(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v, bool reimpresion)
{
    if (!cfg.LogoTipo) {
        memo.Add(QString());
        memo.Add(QString());
    }
    // Both flags are written for every ticket, on or off, so a value set for an earlier ticket in
    // the shared memo does not carry over.
    memo.SetAbrirCajon(cfg.AbrirCajon);
    memo.SetCortarPapel(cfg.CortarPapel);
    AgregarEmpresaTicket(memo, cfg);
    AgregarLugarExpedicionTicket(memo, cfg, QStringLiteral("Tel Almacén: "));
    BloqueVenta(memo, cfg, v.Venta);
    AgregarObservacionesTicket(memo, cfg, v.Venta.ObservacionesPedido);
    Vencimiento(memo, cfg, v.Venta, v.DiasCredito);
    const TTotales t = Articulos(memo, cfg, v);
    Totales(memo, cfg, v, t, reimpresion);
    if (cfg.ImporteFormaPago) {
        const TPagos pagos = Pagos(memo, cfg, v, t.Total);
        // Change is worked out only when some payment was cash, and in the base currency: 500 paid
        // on a total of 450 gives 50. It depends on Pagos, so turning off the payment block
        // removes the change as well.
        if (pagos.Efectivo)
            AgregarCambioTicket(
                memo, pagos.Pagado - CDTiposCambios::ConversionMonedaBase(v.ClaveMoneda, t.Total));
    }
    AgregarPieTicket(memo, cfg.MensajePie);
}

}

namespace CDGenerales {

// The two unnamed texts are ignored.
void GenerarTicketVenta(
    int IdPedido, bool Reimpresion, const QString&, const QString&, int DiasCredito)
{
    TMemoFormato& memo = MemoFormato();
    // Declared outside the try so that the closing log entry can use it; it stays empty when
    // reading the sale fails.
    QString folio;
    try {
        TVentaTicket venta = LeerVenta(IdPedido);
        venta.DiasCredito = DiasCredito;
        folio = venta.Venta.NumeroOrden;
        EscribirLogOperaciones("Se inició la impresión del ticket: " + folio);
        // Cleared only after the sale has been read, so a failed read leaves the memo as it was.
        memo.Clear();
        if (Reimpresion)
            AgregarEncabezadoReimpresion(memo);
        const TConfiguracionTicket cfg
            = CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, IdEmpresaActual);
        if (cfg.IdTicketServidor <= 0)
            ShowMessage(SinConfiguracion);
        else {
            Construir(memo, cfg, venta, Reimpresion);
            // Reached only once Construir has finished; an exception halfway skips the printing.
            CerrarEImprimirTicket(memo);
        }
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error Generar Ticket: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        ShowMessage(QStringLiteral("Ocurrió un error al generar el ticket"));
    }
    EscribirLogOperaciones("Se terminó la impresión del ticket: " + folio);
}

}
