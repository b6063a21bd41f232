/*
 * Lays out the item lines of a ticket in fixed columns and formats the quantities, amounts and
 * unit prices they hold. AgregarLineaVenta writes one item from top to bottom: wrapped
 * description, column line, discount, details and remarks. PartirEnPalabras does the wrapping for
 * descriptions and indented texts alike, and the money texts take their mask from the session, so
 * a change of mask changes their width.
 */
#include "documents/LineaTicketVenta.h"

#include "core/Sesion.h"
#include "documents/TicketVentaBloques.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/PrecioUnitario.h"
#include "platform/rtl/Texto.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"

namespace {

// Quantity, unit, unit price and amount: 8 + 1 + 6 + 1 + 11 + 1 + 12 = 40 columns.
QString Columnas(
    const QString& cantidad, const QString& unidad, const QString& precio, const QString& importe)
{
    return Der(cantidad, 8) + " " + Izq(unidad, 6) + " " + Der(precio, 11) + " " + Der(importe, 12);
}

// `texto` under its item: wrapped between words, three blanks in.
void Sangrado(TMemoFormato& memo, const QString& texto)
{
    constexpr int Sangria = 3;
    // The wrap width is reduced by the indent, so blanks plus text stay within ColumnasTicket.
    for (const QString& linea : PartirEnPalabras(texto, ColumnasTicket - Sangria))
        AgregarLineaTicket(memo, QString(Sangria, u' ') + linea);
}

}

void AgregarEncabezadosLineasVenta(TMemoFormato& memo)
{
    AgregarSeparadorTicket(memo);
    AgregarLineaTicket(memo, "ARTÍCULO / DESCRIPCIÓN");
    AgregarLineaTicket(memo, Columnas("CANTIDAD", "UNIDAD", "P. UNIT.", "IMPORTE"));
    AgregarSeparadorTicket(memo);
    AgregarSeparadorTicket(memo);
}

void AgregarLineaVenta(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TLineaTicketVenta& linea)
{
    for (const QString& texto : PartirEnPalabras(Trim(linea.Codigo + " " + linea.Descripcion)))
        AgregarLineaTicket(memo, texto);
    // A switched-off unit or price is passed as an empty text, which keeps the amount in the
    // fourth column. A charged price above 0 wins; otherwise the price is worked from the amount
    // and the units.
    AgregarLineaTicket(memo,
        Columnas(linea.Cantidad, cfg.UnidadProducto ? linea.Unidad : QString(),
            !cfg.PrecioUnitario   ? QString()
                : linea.Precio > 0 ? DineroTicket(linea.Precio)
                                   : PrecioUnitarioTicket(linea.Importe, linea.Unidades),
            DineroTicket(linea.Importe)));
    if (linea.Descuento > 0) {
        const QString porcentaje = cfg.PorcDescuentoDetalle
            ? " " + FormatFloat(MascaraNumeroCompacta(), linea.PorcDescuento) + "%"
            : QString();
        const QString texto = "   Descuento" + porcentaje;
        // The amount gets whatever the label leaves: "   Descuento" takes 12 characters, so 28
        // remain of a 40-column ticket, fewer with a percentage.
        AgregarLineaTicket(memo,
            texto + Der("-" + DineroTicket(linea.Descuento), ColumnasTicket - int(texto.size())));
    }
    for (const QString& detalle : linea.Detalles)
        Sangrado(memo, detalle);
    // Trimmed before the test, so remarks made of blanks print nothing.
    const QString observaciones = Trim(linea.Observaciones);
    if (cfg.ObservacionesDetalle && !observaciones.isEmpty())
        Sangrado(memo, observaciones);
}

namespace {

constexpr int LineasMaximasTexto = 50;

}

QStringList PartirEnPalabras(const QString& Texto, int Ancho)
{
    QStringList lineas;
    QString actual;
    const auto agregar = [&](const QString& linea) {
        if (lineas.size() < LineasMaximasTexto)
            lineas.append(linea);
    };
    for (const QStringView palabra : qTokenize(Texto, u' ', Qt::SkipEmptyParts)) {
        if (lineas.size() >= LineasMaximasTexto)
            break;
        // The 1 counts the joining blank: at width 40, a line of 30 characters still takes a word
        // of 9 but not one of 10.
        if (!actual.isEmpty() && actual.size() + 1 + palabra.size() <= Ancho) {
            actual += u' ';
            actual += palabra;
            continue;
        }
        if (!actual.isEmpty())
            agregar(actual);
        // Only a word longer than the width is cut. With 90 characters at width 40, two pieces of
        // 40 are added and the last 10 become the current line, which later words may join.
        qsizetype inicio = 0;
        for (; palabra.size() - inicio > Ancho && lineas.size() < LineasMaximasTexto;
             inicio += Ancho)
            agregar(palabra.mid(inicio, Ancho).toString());
        actual = palabra.mid(inicio).toString();
    }
    if (!actual.isEmpty())
        agregar(actual);
    return lineas;
}

QString CantidadTicket(double Cantidad, int Decimales)
{
    const int d = Decimales < 0 ? 0 : Decimales;
    QString texto = QString::number(Cantidad, 'f', d);
    // Zeros are dropped only behind a decimal point, so "100" stays whole while "2.500" becomes
    // "2.5" and "2.000" becomes "2".
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    // A tiny negative such as -0.001 at two places is trimmed from "-0.00" to "-0".
    return texto == "-0" ? QStringLiteral("0") : texto;
}

QString DineroTicket(double Importe)
{
    return FormatFloat(Sesion().MascaraMoneda(), Importe);
}

QString PrecioUnitarioTicket(double Importe, double Cantidad)
{
    // Fewer decimals rather than a price cut at the right of its column.
    constexpr int AnchoPrecio = 11;
    QString precio;
    // Tries from 4 down to 0 and stops at the first text that fits; if even 0 is too wide, that
    // last text is returned as it is.
    for (int mas = 4; mas >= 0; --mas) {
        precio = FormatPrecioUnitario(Sesion().MascaraMoneda(), Importe, Cantidad, mas);
        if (precio.size() <= AnchoPrecio)
            break;
    }
    return precio;
}
