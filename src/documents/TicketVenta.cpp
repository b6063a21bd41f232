#include "documents/TicketVenta.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "documents/LineaTicketVenta.h"
#include "documents/ReglasFacturacion.h"
#include "documents/TicketVentaBloques.h"
#include "documents/TicketVentaImpuestos.h"
#include "masterdata/CDClientes.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "printing/DetallesLineaTicket.h"
#include "printing/LecturaConfiguracionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/DescuentosLinea.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"

#include <algorithm>
#include <cmath>

namespace {

const QString SinConfiguracion = QStringLiteral(
    "No es posible imprimir el ticket. La empresa seleccionada no cuenta con una configuración "
    "de ticket para ventas.");

// What the ticket needs of the stored sale.
struct TVentaTicket {
    TPedido Venta;
    APedidoDetalle Lineas;
    QString ClaveMoneda;
    QString DescripcionPlural;
    int DiasCredito = 0; // granted to the sale by its credit check
};

TVentaTicket LeerVenta(int IdPedido)
{
    TVentaTicket v;
    v.Venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(IdPedido);
    v.Lineas = LNPedidosDetalle::ObtenerDetallesPorIdPedido(IdPedido).value_or(APedidoDetalle {});
    v.ClaveMoneda
        = v.Venta.ClaveMoneda.isEmpty() ? Sesion().MonedaBase().Clave : v.Venta.ClaveMoneda;
    v.DescripcionPlural = CDMonedas::ObtenerDescripcionPluralPorClave(v.ClaveMoneda);
    return v;
}

// The customer's legal name and RFC when the customer can ask for an invoice (a well-formed RFC
// that is not the generic one of the public); the name only when the customer line lacks it.
void ClienteFacturable(TMemoFormato& memo, const TConfiguracionTicket& cfg, int IdCliente)
{
    const TCliente cliente = CDClientes::ObtenerClientePorIdCliente(IdCliente);
    const QString rfc = cliente.RFC.trimmed().toUpper();
    if (cliente.IdCliente <= 0 || !ReglasFacturacion::RFCConFormato(rfc)
        || ReglasFacturacion::RFCGenerico(rfc))
        return;
    if (!cfg.DatosCliente || !cfg.CamposDatosCliente.contains("RazonSocial"))
        for (const QString& linea :
            PartirEnPalabras("Razón social: " + cliente.RazonSocial.trimmed()))
            AgregarLineaTicket(memo, linea);
    AgregarLineaTicket(memo, "R.F.C. Cliente: " + rfc);
}

void BloqueVenta(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TPedido& venta)
{
    if (venta.IdPedido <= 0)
        return;
    AgregarSerieFolioFechaTicket(memo, venta.Serie, venta.Folio, venta.FechaTermino);
    AgregarPersonasTicket(memo, cfg, venta.IdVendedor, venta.IdCliente);
    ClienteFacturable(memo, cfg, venta.IdCliente);
}

// The due date: the sale's end plus the credit days granted to it.
void Vencimiento(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TPedido& venta, int diasCredito)
{
    if (!cfg.DiasCredito || diasCredito <= 0)
        return;
    if (!venta.FechaTermino.isValid()) {
        EscribirLogExcepciones(
            "Error al agregar el dato de fecha vencimiento al ticket: fecha no válida");
        AgregarLineaTicket(memo, "Fecha Vencimiento: ");
        return;
    }
    AgregarLineaTicket(memo,
        "Fecha Vencimiento: " + venta.FechaTermino.addDays(diasCredito).toString("dd/MM/yyyy"));
}

// What the totals are read from: amounts before discounts and taxes, the discounts taken, and
// the totals charged (taxes included).
struct TTotales {
    double Unidades = 0; // the quantities of the lines, as the sale screen counts them
    int DecimalesUnidades = 0;
    double Importe = 0;
    double Descuento = 0;
    double Total = 0;
    double Impuestos() const { return Total - (Importe - Descuento); }
};

// The line's amount before its discount: its net amount plus what was taken off.
double ImporteLinea(const TPedidoDetalle& d)
{
    return RedondearDecimalesEmpresa(d.SubTotal + d.ImporteDescuento);
}

// The decimals the quantity of line `d` prints with.
int DecimalesLinea(const TConfiguracionTicket& cfg, const TPedidoDetalle& d)
{
    return DetallesLineaTicket::DecimalesUnidad(d.ClaveUnidad, Sesion().IdEmpresaActual(),
        cfg.NumeroDecimalesUnidades > 0 ? cfg.NumeroDecimalesUnidades : 2);
}

// The code, the description and the unit of a line sold before its code and description were
// stored with it: its package's or its product's in today's catalogue.
void DelCatalogo(const TPedidoDetalle& d, TLineaTicketVenta& l, QString& unidadProducto)
{
    if (d.IdProducto == 0 && d.IdPaquete > 0) {
        const TPaquete paquete = CDPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
        l.Codigo = paquete.Codigo;
        l.Descripcion = paquete.Descripcion;
        return;
    }
    const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
    l.Codigo = producto.NumeroProducto;
    l.Descripcion = producto.Descripcion;
    unidadProducto = producto.Unidad;
}

TLineaTicketVenta Linea(const TPedidoDetalle& d, int decimales)
{
    TLineaTicketVenta l;
    // What the line stored when it was sold, whatever became of its product since.
    l.Codigo = d.NumeroProducto;
    l.Descripcion = d.DescripcionProducto;
    // A product sold without units (as those sold by layer) is counted in its base unit.
    QString unidadProducto;
    if (l.Codigo.isEmpty() && l.Descripcion.isEmpty())
        DelCatalogo(d, l, unidadProducto);
    else if (d.ClaveUnidad.isEmpty() && d.ClaveUnidadBase.isEmpty() && d.IdProducto > 0)
        unidadProducto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto).Unidad;
    l.Cantidad = CantidadTicket(d.Cantidad, decimales);
    l.Unidad = !d.ClaveUnidad.isEmpty() ? d.ClaveUnidad
        : !d.ClaveUnidadBase.isEmpty()  ? d.ClaveUnidadBase
                                        : unidadProducto;
    l.Importe = ImporteLinea(d);
    l.Unidades = d.Cantidad;
    // The line's own percentage as the sale screen shows it; a line without one that still
    // took a discount (the customer's category, the global one) prints the share taken.
    l.PorcDescuento = d.PorcentajeDescuento > 0 || l.Importe <= 0
        ? PorcentajeMostrado(d.PorcentajeDescuento)
        : PorcentajeMostrado(d.ImporteDescuento / l.Importe * 100);
    l.Descuento = d.ImporteDescuento;
    l.Detalles = DetallesLineaTicket::Detalles(d);
    l.Observaciones = d.Observaciones;
    return l;
}

TTotales Articulos(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v)
{
    AgregarEncabezadosLineasVenta(memo);
    TTotales t;
    for (const TPedidoDetalle& d : v.Lineas) {
        if (d.Baja)
            continue;
        const int decimales = DecimalesLinea(cfg, d);
        t.Unidades += d.Cantidad;
        t.DecimalesUnidades = std::max(t.DecimalesUnidades, decimales);
        t.Importe += ImporteLinea(d);
        t.Descuento += d.ImporteDescuento;
        t.Total += d.Total;
        AgregarLineaVenta(memo, cfg, Linea(d, decimales));
    }
    AgregarSeparadorTicket(memo);
    return t;
}

// Sub-total before discounts, the discount taken off it, the taxes and the total, so that a
// reader can add them up. Without the discount line the sub-total is already net of it; without
// the tax breakdown the taxes print as one amount.
void Totales(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v,
    const TTotales& t, bool reimpresion)
{
    if (cfg.NumeroArticulos) {
        memo.Add("     Cantidad de P. " + Der(CantidadTicket(t.Unidades, t.DecimalesUnidades), 20));
        memo.Add(QString());
    }
    if (cfg.SubTotal) {
        const double subTotal = cfg.DesglosarDescuentos ? t.Importe : t.Importe - t.Descuento;
        memo.Add("     Sub-Total " + Der(DineroTicket(subTotal), 25));
        memo.Add(QString());
    }
    if (cfg.DesglosarDescuentos) {
        const double descuento = t.Descuento > 0 ? t.Descuento : 0;
        memo.Add("     Descuento: "
            + Der(descuento > 0 ? "-" + DineroTicket(descuento) : DineroTicket(0), 24));
        memo.Add(QString());
    }
    if (cfg.ImporteImpuestos && cfg.DesglosarImpuestos)
        AgregarImpuestosTicketVentaGuardada(v.Venta, v.Lineas);
    else if (RedondearDecimalesEmpresa(t.Impuestos()) != 0) {
        memo.Add(
            "     Impuestos: " + Der(DineroTicket(RedondearDecimalesEmpresa(t.Impuestos())), 24));
        memo.Add(QString());
    }
    if (cfg.ImporteTotal) {
        memo.Add("     Total:" + Der(DineroTicket(t.Total), 29));
        if (reimpresion)
            memo.Add(QString());
    }
    if (cfg.ImporteConLetra)
        AgregarImporteConLetraTicket(memo, t.Total, v.DescripcionPlural, v.ClaveMoneda);
}

// The credit flags of the sale's first movement (its charge).
bool EsCreditoConPago(int IdPedido)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPagoCreCon, ContienePagoVentaCredito FROM idsMovtosVentas WHERE IdVenta = "
        ":PIdVenta ORDER BY IdMovtoVenta");
    c.ParamByName("PIdVenta").SetAsInteger(IdPedido);
    c.Open();
    return !c.IsEmpty() && c.FieldByName("TipoPagoCreCon").AsInteger() == 1
        && !c.FieldByName("ContienePagoVentaCredito").AsString().isEmpty();
}

// The references the cashier captured for the payments of form `TipoPago` (card voucher,
// transfer key), in the order they were taken.
QStringList ReferenciasPago(const TPedido& venta, const QString& TipoPago)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT ReferenciaFormaPago FROM idsMovtosVentas WHERE IdVenta = :PIdVenta AND "
        "TipoMovimiento = 'A' AND Referencia = 'PAGO' AND IdAlmacen = :PIdAlmacen AND TipoPago = "
        ":PTipoPago ORDER BY IdMovtoVenta");
    c.ParamByName("PIdVenta").SetAsInteger(venta.IdPedido);
    c.ParamByName("PIdAlmacen").SetAsInteger(venta.IdAlmacen);
    c.ParamByName("PTipoPago").SetAsString(TipoPago);
    c.Open();
    QStringList referencias;
    for (; !c.Eof(); c.Next()) {
        const QString referencia = c.FieldByName("ReferenciaFormaPago").AsString().trimmed();
        if (!referencia.isEmpty() && !referencias.contains(referencia))
            referencias.append(referencia);
    }
    return referencias;
}

// One payment: its name in 18 columns and its amount in the next 20. A longer name prints whole
// on lines of its own, the amount under it.
void LineaPago(TMemoFormato& memo, const QString& nombre, const QString& importe)
{
    constexpr int AnchoNombre = 18;
    QString columna = nombre;
    if (nombre.size() > AnchoNombre) {
        for (const QString& linea : PartirEnPalabras(nombre))
            AgregarLineaTicket(memo, linea);
        columna.clear();
    }
    AgregarLineaTicket(memo, Izq(columna, AnchoNombre) + " " + Der(importe, 20) + " ");
}

struct TPagos {
    double Pagado = 0;
    bool Efectivo = false;
};

TPagos Pagos(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TVentaTicket& v, double t)
{
    TPagos pagos;
    const bool credito = EsCreditoConPago(v.Venta.IdPedido);
    if (credito)
        AgregarLineaTicket(memo, Izq("Crédito:", 18) + " ");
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
        // Cash in another currency counts at what was handed over, so the change printed is
        // the change given.
        const double entregado
            = extranjera.isEmpty() ? importe : CDMonedas::ValorEnMonedaBase(importe, tasa);
        pagos.Pagado += entregado;
        const QString clave = c.FieldByName("ClaveMoneda").AsString();
        if (extranjera.isEmpty())
            LineaPago(memo, tipo, DineroTicket(importe));
        else
            LineaPago(memo, extranjera, DineroTicket(importe) + " " + clave);
        for (const QString& referencia : ReferenciasPago(v.Venta, tipo))
            GeneraCadenaMultiple(memo, "   Referencia: " + referencia, PosicionIzquierda, false);
        const QString tipoCambio
            = "TC: " + clave + " " + FormatFloat(MascaraNumeroCompacta(), tasa);
        if (!extranjera.isEmpty())
            AgregarLineaTicket(memo,
                Izq(tipoCambio, 18) + " "
                    + Der(DineroTicket(entregado), 20) + " ");
        else if (cfg.TipoCambio)
            AgregarLineaTicket(memo, Izq(tipoCambio, 18));
        memo.Add(QString());
    }
    const double resta = CDTiposCambios::ConversionMonedaBase(v.ClaveMoneda, t) - pagos.Pagado;
    if (credito && resta > 0)
        AgregarLineaTicket(
            memo, Izq("Monto restante:", 18) + " " + Der(DineroTicket(resta), 20) + " ");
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
    memo.SetAbrirCajon(cfg.AbrirCajon);
    memo.SetCortarPapel(cfg.CortarPapel);
    AgregarEmpresaTicket(memo, cfg);
    AgregarLugarExpedicionTicket(memo, cfg, QStringLiteral("Tel Almacén: "));
    AgregarSucursalTicket(memo, cfg, v.Venta.IdAlmacen);
    BloqueVenta(memo, cfg, v.Venta);
    AgregarObservacionesTicket(memo, cfg, v.Venta.ObservacionesPedido);
    Vencimiento(memo, cfg, v.Venta, v.DiasCredito);
    const TTotales t = Articulos(memo, cfg, v);
    Totales(memo, cfg, v, t, reimpresion);
    if (cfg.ImporteFormaPago) {
        const TPagos pagos = Pagos(memo, cfg, v, t.Total);
        if (pagos.Efectivo)
            AgregarCambioTicket(
                memo, pagos.Pagado - CDTiposCambios::ConversionMonedaBase(v.ClaveMoneda, t.Total));
    }
    AgregarPieTicket(memo, cfg.MensajePie);
}

}

namespace CDGenerales {

void GenerarTicketVenta(
    int IdPedido, bool Reimpresion, const QString&, const QString&, int DiasCredito)
{
    TMemoFormato& memo = MemoFormato();
    QString folio;
    try {
        TVentaTicket venta = LeerVenta(IdPedido);
        // A sale stored before its credit days were kept has none on record.
        venta.DiasCredito = venta.Venta.DiasCredito > 0 ? venta.Venta.DiasCredito : DiasCredito;
        folio = venta.Venta.NumeroOrden;
        EscribirLogOperaciones("Se inició la impresión del ticket: " + folio);
        memo.Clear();
        if (Reimpresion)
            AgregarEncabezadoReimpresion(memo);
        const TConfiguracionTicket cfg
            = CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, Sesion().IdEmpresaActual());
        if (cfg.IdTicketServidor <= 0)
            ShowMessage(SinConfiguracion);
        else {
            Construir(memo, cfg, venta, Reimpresion);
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
