/*
 * Rebuilds and prints the ticket of a web sale from the answer of the web look-up.
 * GenerarTicketReimpresion checks the chosen element, heads the shared buffer as a reprint, loads
 * the sale-ticket configuration and hands both to Construir, which adds company, header, lines,
 * totals and footer in printing order. The configuration's flags decide which optional parts
 * appear, and closing and printing come last.
 */
#include "documents/TicketReimpresion.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "documents/TicketVentaBloques.h"
#include "masterdata/CDMonedas.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "printing/LecturaConfiguracionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"
#include "sales/DescuentosLinea.h"

namespace {

using wsComercial::clDetallePedidoComercial;
using wsComercial::clPedidoComercial;

QString Dinero(double importe)
{
    return FormatFloat(Sesion().MascaraMoneda(), importe);
}

// A decimal rounded through the compact number mask (the company's decimals).
double Redondeado(double valor)
{
    // Rounds by formatting and parsing back, so the mask must give text that StrToFloat accepts;
    // with two decimals 17.456 becomes 17.46.
    return StrToFloat(FormatFloat(MascaraNumeroCompacta(), valor));
}

void Encabezado(TMemoFormato& memo, const TConfiguracionTicket& cfg, const clPedidoComercial& p)
{
    AgregarSerieFolioFechaTicket(
        memo, p.Serie, QString::number(p.Folio), p.FechaHoraTermino.toLocalTime());
    AgregarPersonasTicket(memo, cfg, p.IdVendedor, p.IdCliente);
    AgregarObservacionesTicket(memo, cfg, p.observaciones);
}

void Articulos(TMemoFormato& memo, const TConfiguracionTicket& cfg,
    const std::vector<clDetallePedidoComercial>& lineas)
{
    AgregarEncabezadosArticulos(
        memo, Izq("DESCRIPCIÓN", 18) + " " + Der("UNIDAD", 8) + Der("% DESC", 12));
    for (const clDetallePedidoComercial& d : lineas) {
        TArticuloTicket a;
        a.Codigo = d.NumeroProducto;
        a.Cantidad = FormatFloat(MascaraNumeroCompacta(), d.Cantidad.ComoDouble());
        a.Importe = d.Importe.ComoDouble();
        a.Descripcion = d.DescripProducto;
        a.Unidad = d.ClaveUnidad;
        a.PorcDescuento = PorcentajeMostrado(d.PorcDescuento.ComoDouble());
        a.Observaciones = d.Observaciones;
        AgregarArticuloTicket(memo, cfg, a);
    }
    AgregarSeparadorTicket(memo);
}

// The units of the lines, as the sale screen counts them.
double Unidades(const std::vector<clDetallePedidoComercial>& lineas)
{
    // Quantities are added whatever their unit, so 2 pieces and 0.5 kg count as 2.5.
    double unidades = 0;
    for (const clDetallePedidoComercial& d : lineas)
        unidades += d.Cantidad.ComoDouble();
    return unidades;
}

void Totales(TMemoFormato& memo, const TConfiguracionTicket& cfg, const clPedidoComercial& p,
    double unidades)
{
    if (cfg.NumeroArticulos) {
        memo.Add("     Cantidad de P. " + Der(FormatFloat(MascaraNumeroCompacta(), unidades), 20));
        memo.Add(QString());
    }
    if (cfg.SubTotal) {
        memo.Add("     Sub-Total " + Der(Dinero(p.SubTotal.ComoDouble()), 25));
        memo.Add(QString());
    }
    if (cfg.DesglosarDescuentos) {
        // Rounded before the test, so with two decimals a discount of 0.004 counts as none: it
        // prints as zero and skips the extra blank line. A negative one prints as zero too.
        const double descuento = Redondeado(p.ImporteDescuento.ComoDouble());
        memo.Add("     Descuento: " + Der(Dinero(descuento > 0 ? descuento : 0), 24));
        memo.Add(QString());
        if (descuento > 0)
            memo.Add(QString());
    }
    const double total = p.ImporteTotal.ComoDouble();
    if (cfg.ImporteTotal)
        memo.Add("     Total:" + Der(Dinero(total), 29));
    if (cfg.ImporteConLetra)
        AgregarImporteConLetraTicket(
            memo, total, CDMonedas::ObtenerDescripcionPluralPorClave(p.ClaveMoneda), p.ClaveMoneda);
    // The change is what was paid less the total converted at the rounded rate: with two decimals,
    // a total of 10 at 17.456 becomes 10 × 17.46 = 174.60, and 200 paid leaves 25.40.
    const double tasa = Redondeado(p.ValorTipoCambio.ComoDouble());
    AgregarCambioTicket(memo, p.ImportePagado.ComoDouble() - total * tasa);
}

void Construir(TMemoFormato& memo, const TConfiguracionTicket& cfg,
    const wsComercial::clPedidoReimpresion& web)
{
    // Without a logo, two blank lines separate the reprint heading from the company block.
    if (!cfg.LogoTipo) {
        memo.Add(QString());
        memo.Add(QString());
    }
    memo.SetAbrirCajon(cfg.AbrirCajon);
    memo.SetCortarPapel(cfg.CortarPapel);
    AgregarEmpresaTicket(memo, cfg);
    AgregarLugarExpedicionTicket(memo, cfg, QStringLiteral("Teléfono: "));
    // Pedido must be set by this point; GenerarTicketReimpresion has already turned away an
    // element without it.
    Encabezado(memo, cfg, *web.Pedido);
    Articulos(memo, cfg, web.lstDetalles);
    Totales(memo, cfg, *web.Pedido, Unidades(web.lstDetalles));
    AgregarPieTicket(memo, cfg.MensajePie);
}

}

namespace CDConfiguracionTicket {

void GenerarTicketReimpresion(
    const std::vector<wsComercial::clPedidoReimpresion>& Lista, int Indice)
{
    // The order of the terms matters: the range is tested before the element is read.
    if (Indice < 0 || Indice >= int(Lista.size()) || !Lista[size_t(Indice)].Pedido)
        return;
    TMemoFormato& memo = MemoFormato();
    try {
        memo.Clear();
        AgregarEncabezadoReimpresion(memo);
        const TConfiguracionTicket cfg = ObtenerConfiguracionPorTipo(1, Sesion().IdEmpresaActual());
        // An IdTicketServidor of zero or less stands for no configuration. The buffer then keeps
        // just the reprint heading and is not printed.
        if (cfg.IdTicketServidor <= 0) {
            ShowMessage(QStringLiteral("No es posible imprimir el ticket. La empresa seleccionada "
                                       "no cuenta con una configuración de ticket para ventas."));
            return;
        }
        Construir(memo, cfg, Lista[size_t(Indice)]);
        CerrarEImprimirTicket(memo);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error Generar Ticket: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        ShowMessage(QStringLiteral("Ocurrió un error al generar el ticket"));
    }
}

}
