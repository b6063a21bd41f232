/*
 * Works out from the book the amounts the program should reach, in whole centavos and without
 * keeping state. Importes prices one line; totals, change, refunds and the cash of a cut are built
 * on it. Dividir does the rounding, and where it is applied matters: moving it from line to sale,
 * or from cut to sale, can change a result by a centavo.
 */
#include "LibroDia.h"

#include <QLocale>

namespace CuentasDia {

// Rounds halves away from zero, for a positive b: 150 / 100 gives 2 and -150 / 100 gives -2.
qint64 Dividir(qint64 a, qint64 b)
{
    const qint64 mitad = b / 2;
    return (a >= 0 ? a + mitad : a - mitad) / b;
}

QString EtiquetaBascula(const ProductoDia& p, int gramos)
{
    const QString digitos
        = QString::fromUtf8(p.Codigo) + QStringLiteral("%1").arg(gramos, 6, 10, QChar(u'0'));
    int suma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        suma += digitos[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns 10 into 0: a sum of 37 gives 3, a sum of 40 gives 0.
    return digitos + QString::number((10 - suma % 10) % 10);
}

int GramosEtiqueta(const QString& etiqueta)
{
    // Relies on a code of six characters before the weight; "001844" reads as 1844.
    return etiqueta.mid(6, 6).toInt();
}

qint64 Milesimas(const LineaLibro& l, qint64 cantidad)
{
    // Grams are already thousandths of a kilogram, while pieces are scaled: 3 pieces become 3000.
    return l.Etiqueta.isEmpty() ? cantidad * 1000 : cantidad;
}

QString TextoCantidad(const LineaLibro& l, int cantidad)
{
    return QString::number(double(Milesimas(l, cantidad)) / 1000);
}

qint64 PrecioLinea(const LineaLibro& l)
{
    return l.Componente ? l.Componente->Precio : PrecioVenta(*l.Producto);
}

qint64 DescuentoPromocion(const LineaLibro& l)
{
    // The first kind that matches decides. Desde and Grupo also use PromocionPorciento, so they
    // must come before the last return, which applies it to the whole line and gives 0 without a
    // promotion.
    const ProductoDia& p = *l.Producto;
    if (p.PromocionDesde > 0)
        return l.Cantidad < p.PromocionDesde
            ? 0
            : Dividir(l.Cantidad * PrecioVenta(p) * p.PromocionPorciento, 100);
    if (p.PromocionPiezas > 0) {
        if (l.Cantidad < p.PromocionPiezas)
            return 0;
        // The pieces with their IVA, in hundredths of a cent, against the promotion's price.
        const qint64 conIva = PrecioVenta(p) * (100 + p.IvaPorciento) * p.PromocionPiezas;
        // Three pieces at 100.00 plus 16 % IVA, offered for 300.00: 30000 * 480000 / 3480000 gives
        // 41.38 off, leaving 258.62 + 41.38 IVA = 300.00. Pieces beyond the minimum get the same
        // rate.
        return Dividir(
            l.Cantidad * PrecioVenta(p) * (conIva - p.PromocionPrecioPiezas * 100), conIva);
    }
    // Dividing first counts whole groups: 7 pieces on a take 3, pay 2 give 2 free.
    if (p.PromocionLleva > 0)
        return l.Cantidad / p.PromocionLleva * (p.PromocionLleva - p.PromocionPaga)
            * PrecioVenta(p);
    if (p.PromocionMonto > 0)
        return l.Cantidad * p.PromocionMonto;
    if (p.PromocionGrupo > 0)
        return Dividir(l.Cantidad / p.PromocionGrupo * PrecioVenta(p) * p.PromocionPorciento, 100);
    return Dividir(l.Cantidad * PrecioVenta(p) * p.PromocionPorciento, 100);
}

ImportesLinea Importes(const VentaLibro& v, const LineaLibro& l)
{
    ImportesLinea i;
    i.Base = Dividir(Milesimas(l, l.Cantidad) * PrecioLinea(l), 1000);
    // A discount typed in the grid replaces the promotion. The customer's and the global one then
    // each apply to what is left: 10 % and 5 % of 100.00 take 14.50, not 15.00.
    i.Descuento = l.DescuentoPorciento > 0 ? Dividir(i.Base * l.DescuentoPorciento, 100)
                                           : DescuentoPromocion(l);
    for (const int porciento : { v.Cliente->DescuentoPorciento, v.DescuentoGlobalPorciento })
        i.Descuento += Dividir((i.Base - i.Descuento) * porciento, 100);
    i.Iva = Dividir((i.Base - i.Descuento) * l.Producto->IvaPorciento, 100);
    i.Total = i.Base - i.Descuento + i.Iva;
    return i;
}

qint64 Total(const VentaLibro& v)
{
    qint64 total = 0;
    for (const LineaLibro& l : v.Lineas)
        total += Importes(v, l).Total;
    return total;
}

qint64 Iva(const VentaLibro& v)
{
    // Adds IVA already rounded by line: 50.43 + 16.00 = 66.43.
    qint64 iva = 0;
    for (const LineaLibro& l : v.Lineas)
        iva += Importes(v, l).Iva;
    return iva;
}

qint64 PesosDeDolares(qint64 dolares, qint64 tasa)
{
    return Dividir(dolares * tasa, 100);
}

qint64 PesosDeDolares(const VentaLibro& v)
{
    return PesosDeDolares(v.Dolares, v.TasaDolar);
}

qint64 DolaresQueCubren(qint64 pesos, qint64 tasa)
{
    // The truncated estimate may fall short: 100.00 pesos at 17.25 start at 5.79 dollars, worth
    // 99.88, and step up to 5.80. The rate must not be zero.
    qint64 dolares = pesos * 100 / tasa;
    while (PesosDeDolares(dolares, tasa) < pesos)
        ++dolares;
    // Rounding can let one cent less suffice at very low rates: 1 centavo at a rate of 50 starts
    // at 2 and comes down to 1.
    while (dolares > 0 && PesosDeDolares(dolares - 1, tasa) >= pesos)
        --dolares;
    return dolares;
}

qint64 Recibido(const VentaLibro& v)
{
    return v.Efectivo + PesosDeDolares(v) + v.Tarjeta + v.Transferencia;
}

qint64 Cambio(const VentaLibro& v)
{
    // Credit receives nothing, so the subtraction would give a negative change.
    return v.Forma == FormaPagoDia::Credito ? 0 : Recibido(v) - Total(v);
}

qint64 Adeudado(const VentaLibro& v)
{
    return v.Forma == FormaPagoDia::Credito ? Total(v) : 0;
}

qint64 EfectivoCaja(const VentaLibro& v)
{
    return v.Efectivo + PesosDeDolares(v) - Cambio(v);
}

qint64 Reembolso(const VentaLibro& v, int linea, int cantidad)
{
    const LineaLibro& l = v.Lineas[std::size_t(linea)];
    // A share of the line's total, discounts and IVA included: one of three units totalling 100.00
    // refunds 33.33.
    return Dividir(Importes(v, l).Total * cantidad, l.Cantidad);
}

bool ReembolsoEnEfectivo(const VentaLibro& v)
{
    return v.Forma == FormaPagoDia::Efectivo || v.Forma == FormaPagoDia::Dolares;
}

qint64 ReembolsoDeCaja(const VentaLibro& v, qint64 Reembolsado)
{
    if (ReembolsoEnEfectivo(v))
        return Reembolsado;
    if (v.Forma != FormaPagoDia::EfectivoYTarjeta)
        return 0;
    // Back in the shares the forms kept: the cash less the change, and the card.
    const qint64 efectivo = EfectivoCaja(v);
    return Dividir(Reembolsado * efectivo, efectivo + v.Tarjeta);
}

// The cash a sale leaves in the drawer in hundredths of a cent: its dollars at the day's rate as
// the drawer holds them, unrounded, so that a cut rounds the sum of its sales once.
qint64 EfectivoCajaFino(const VentaLibro& v)
{
    return (v.Efectivo - Cambio(v)) * 100 + v.Dolares * v.TasaDolar;
}

qint64 EfectivoCorte(const LibroDia& libro, int corte)
{
    qint64 ventas = 0;
    for (const VentaLibro& v : libro.Ventas)
        if (v.Corte == corte)
            ventas += EfectivoCajaFino(v);
    // Four sales of 99.80 paid with 5.79 dollars at 17.25 leave 99.7975 each: 399.19 together,
    // against 399.20 if each were rounded.
    qint64 efectivo = Dividir(ventas, 100);
    for (const SkimLibro& s : libro.Skims)
        if (s.Corte == corte)
            efectivo += s.Deposito ? s.Importe : -s.Importe;
    // A refund counts in the cut when it was made, even if the sale belongs to an earlier one.
    for (const DevolucionLibro& d : libro.Devoluciones)
        if (d.Corte == corte)
            efectivo -= ReembolsoDeCaja(libro.Ventas[std::size_t(d.Venta)], d.Reembolsado);
    return efectivo;
}

qint64 ExistenciaCapa(const LibroDia& libro, const CapaDia& capa)
{
    qint64 existencia = capa.Existencia;
    for (const VentaLibro& v : libro.Ventas)
        for (const LineaLibro& l : v.Lineas)
            if (l.Capa == &capa)
                existencia -= l.Cantidad - l.Devueltas;
    return existencia;
}

QString Pesos(qint64 centavos)
{
    // The English locale groups thousands: 123456 becomes "1,234.56".
    return QLocale(QLocale::English).toString(double(centavos) / 100, 'f', 2);
}

}
