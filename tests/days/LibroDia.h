#pragma once

#include "CatalogoDia.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// What the cashier of a generated day did, in cents, and the figures a customer works out of it
// by hand. Nothing here asks the program: the prices and rates are the shop's (CatalogoDia.h).

// Credito: a credit sale without a payment, all of it owed.
enum class FormaPagoDia { Efectivo, Tarjeta, Transferencia, Dolares, EfectivoYTarjeta, Credito };

struct LineaLibro {
    const ProductoDia* Producto = nullptr;
    int Cantidad = 1; // pieces or boxes; grams for a weighed line

    int DescuentoPorciento = 0;
    // "N*code" at the scanner instead of the bare code.
    bool Multiplicada = false;
    int Devueltas = 0;
    // The lot or series the cashier chose in the choice modal, for a product kept by layers.
    const CapaDia* Capa = nullptr;
    // The scale's label scanned for a product sold by weight; its weight digits give Cantidad.
    QString Etiqueta {};
    // A line of `Paquetes` packages scanned by their code: the component it sells, at its price
    // in the package; the package's lines follow one another.
    const PaqueteDia* Paquete = nullptr;
    const ComponenteDia* Componente = nullptr;
    int Paquetes = 0;
};

struct VentaLibro {
    std::vector<LineaLibro> Lineas;
    // A line scanned and deleted before paying, -1 none; it never reaches the sale.
    int LineaBorrada = -1;
    const ProductoDia* ProductoBorrado = nullptr;
    const ClienteDia* Cliente = &MostradorDia;
    // Typed in "Desc. Global %" once every line is on the sale.
    int DescuentoGlobalPorciento = 0;
    // Held by "Nueva Venta" after this many lines and reopened from the sales list, 0 never.
    int Retenidas = 0;
    FormaPagoDia Forma = FormaPagoDia::Efectivo;
    // What the cashier typed in each payment row: pesos, except Dolares (cents of a dollar); no
    // row on credit.
    qint64 Efectivo = 0;
    qint64 Dolares = 0;
    // The dollar's rate when it was paid, in hundredths of a peso per dollar.
    qint64 TasaDolar = TasaDolarDia;
    // The cashier takes the dollars the page offers for the total as they stand (Dolares, the
    // least that cover it), after a cent of a dollar less is refused on the general page.
    bool DolaresPropuestos = false;
    qint64 Tarjeta = 0;
    qint64 Transferencia = 0;
    // The stored sale, found by its folio once paid.
    int IdPedido = 0;
    QString Serie;
    QString Folio;
    int Corte = 0; // cuts made before it was paid
    // Sold on the agile sale page (which stores no tax rows) rather than the general one.
    bool Agil = false;
    // Stamped by an invoice asked for from the sales history.
    bool Facturada = false;
};

struct DevolucionLibro {
    int Venta = 0; // index into the day's sales
    int Linea = 0;
    int Cantidad = 0;
    // The cashier takes the quantity the page proposes for the line (all of it) as it stands.
    bool Propuesta = false;
    int Corte = 0; // cuts made before it
    // The till's clock when the cashier confirmed it.
    QDateTime Momento;
    int IdDevolucion = 0; // the stored return
    // What its ticket hands back: at most what was paid for the units (ReglasDia::Devolucion),
    // a cent less when the share of the line's IVA rounds down.
    qint64 Reembolsado = 0;
    QString Folio; // its series and folio
};

// An invoice the cashier asked for from "Historial de Ventas", and what the program answered.
struct FacturaLibro {
    int Venta = 0; // index into the day's sales
    // Whether the invoicing page opened, and the text it or the message box showed last.
    bool PaginaAbierta = false;
    QString Mensaje;
    // The invoices the office stamped for the sale's web id once the page is left.
    int Timbradas = 0;
};

struct SkimLibro {
    bool Deposito = true;
    qint64 Importe = 0;
    int Corte = 0;
};

struct CorteLibro {
    qint64 Esperado = 0; // the cash a drawer count finds
    QStringList Ticket;
    QStringList Reimpresion;
};

struct LibroDia {
    std::vector<VentaLibro> Ventas;
    std::vector<DevolucionLibro> Devoluciones;
    std::vector<SkimLibro> Skims; // the opening fund of each shift is its first deposit
    std::vector<CorteLibro> Cortes;
    std::vector<FacturaLibro> Facturas;
};

namespace CuentasDia {

// a / b rounded to the nearest whole, halves away from zero.
qint64 Dividir(qint64 a, qint64 b);

// The scale's label of `gramos` of the product: its 6-digit code (prefix 20 first), the grams in
// 6 digits and the EAN-13 check digit: 1.250 kg of 200022 is "2000220012508".
QString EtiquetaBascula(const ProductoDia& p, int gramos);
// The grams a label's weight digits (7th to 12th) give.
int GramosEtiqueta(const QString& etiqueta);
// `cantidad` of the line in thousandths of its unit: grams of a weighed line, else units x 1000.
qint64 Milesimas(const LineaLibro& l, qint64 cantidad);
// `cantidad` of the line as the cashier types it: "3", or "1.25" for 1250 grams.
QString TextoCantidad(const LineaLibro& l, int cantidad);

struct ImportesLinea {
    qint64 Base = 0; // quantity x price, to the cent
    // The line's (typed, or else its promotion's), the customer's category's and the global
    // discount, each on what the one before left, each rounded to the cent.
    qint64 Descuento = 0;
    qint64 Iva = 0;
    qint64 Total = 0; // base - discount + IVA
};

// A unit's price: its price in the package for a package's line, else the product's.
qint64 PrecioLinea(const LineaLibro& l);

// The line's promotion takes its percentage of quantity x price, the price of the units free in
// each complete group ("buy 3, pay 2": 7 units give 2 free), its amount off each unit, or its
// percentage of one unit's price in each complete group (5 batteries in groups of 2 at half
// price: 2 x 11.45); by volume, its percentage from its threshold on (3 rolls of tape: 6.00 off),
// or the share of quantity x price that takes its pieces with IVA to the promotion's price (4
// brushes: (87.00 - 69.60) / 87.00 = 20 % of 100.00).
qint64 DescuentoPromocion(const LineaLibro& l);
ImportesLinea Importes(const VentaLibro& v, const LineaLibro& l);
qint64 Total(const VentaLibro& v);
qint64 Iva(const VentaLibro& v);
// What `dolares` (cents of a dollar) are worth in pesos at `tasa`, to the cent: 15.73 at 17.25
// are 271.3425, 271.34.
qint64 PesosDeDolares(qint64 dolares, qint64 tasa);
// The dollars handed over for the sale, in pesos at its rate.
qint64 PesosDeDolares(const VentaLibro& v);
// The least dollars (cents of a dollar) worth `pesos` at `tasa`: 271.22 at 17.25 takes 15.73,
// as 15.72 are worth 271.17.
qint64 DolaresQueCubren(qint64 pesos, qint64 tasa);
// Everything the customer handed over, in pesos.
qint64 Recibido(const VentaLibro& v);
// The change handed back; none on credit.
qint64 Cambio(const VentaLibro& v);
// What a credit sale leaves owed: all of it; nothing for a paid sale.
qint64 Adeudado(const VentaLibro& v);
// Cash the sale leaves in the drawer: cash and dollars received less the change.
qint64 EfectivoCaja(const VentaLibro& v);
// The same in hundredths of a cent, its dollars unrounded, so that a cut rounds the sum of its
// sales once.
qint64 EfectivoCajaFino(const VentaLibro& v);
// Paid for `cantidad` units of the line: their share of its discount and its IVA.
qint64 Reembolso(const VentaLibro& v, int linea, int cantidad);
// A refund leaves through the form the sale was paid with: a sale paid in cash or dollars gives
// cash back.
bool ReembolsoEnEfectivo(const VentaLibro& v);
// The cash part of a refund of `Reembolsado`: all of it for a sale paid in cash or dollars,
// none for one paid by card or transfer, and for half cash and half card the cash's share of
// what the two forms kept, rounded to the cent (the card takes the rest).
qint64 ReembolsoDeCaja(const VentaLibro& v, qint64 Reembolsado);
// The cash a count of the drawer finds at cut `corte` (0 the first): the shift's deposits (its
// opening fund first) less its withdrawals, plus the cash of the sales paid since the last cut,
// less the cash refunds handed back since then.
qint64 EfectivoCorte(const LibroDia& libro, int corte);

// The layer's stock now: what it opened the day with, less the units of the sales that took it,
// plus those that came back.
qint64 ExistenciaCapa(const LibroDia& libro, const CapaDia& capa);

// "1,234.50" as the cut ticket prints money.
QString Pesos(qint64 centavos);

}
