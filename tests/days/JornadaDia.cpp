/*
 * Runs a generated day as a loop of draw, act, record and check: generador_ draws an operation,
 * cajero_ performs it on the pages, libro_ records it and ReglasDia compares the program with the
 * book. The book also feeds the next draws, so it has to match what the pages accepted. Steps
 * report failure as a non-empty text, which travels up unchanged to Correr and ends the day there.
 * Cortes(), the number of cuts already booked, doubles as the index of the cut still open, and
 * cajaAbierta_ tells whether that cut has received its opening fund.
 */
#include "JornadaDia.h"

#include "ReglasDia.h"
#include "core/FilasBD.h"
#include "platform/rtl/Reloj.h"

#include <algorithm>

JornadaDia::JornadaDia(
    const OpcionesDia& Opciones, CajeroDia& Cajero, std::function<int(int IdPedidoWeb)> Timbradas)
    : opciones_(Opciones)
    , cajero_(Cajero)
    , generador_(Opciones)
    , timbradas_(std::move(Timbradas))
{
}

QString JornadaDia::Correr()
{
    // Counting from 1 lets the last number equal Operaciones, for which Siguiente returns a cut;
    // 200 operations force cuts at 66 and 200.
    for (int n = 1; n <= opciones_.Operaciones; ++n) {
        FijarReloj(Ahora().addSecs(60));
        const TipoOperacion tipo = generador_.Siguiente(n);
        if (const QString falla = Operar(tipo); !falla.isEmpty())
            return QStringLiteral("operación %1 (%2): %3").arg(n).arg(Nombre(tipo), falla);
    }
    // The closing cut returns without checks when the drawer is already closed, so stock and sales
    // are compared here too.
    for (const QString& falla : { ReglasDia::Existencias(libro_), ReglasDia::Ventas(libro_) })
        if (!falla.isEmpty())
            return QStringLiteral("al cerrar el día: ") + falla;
    return {};
}

QString JornadaDia::Operar(TipoOperacion Tipo)
{
    switch (Tipo) {
    case TipoOperacion::Venta:
        return Vender();
    case TipoOperacion::Devolucion:
        return Devolver();
    case TipoOperacion::Corte:
        return Cortar();
    case TipoOperacion::Deposito: {
        // With the drawer closed a deposit or withdrawal becomes a sale, since the opening fund
        // enters only through Vender.
        if (!cajaAbierta_)
            return Vender();
        const SkimLibro deposito = generador_.Deposito(Cortes());
        libro_.Skims.push_back(deposito);
        return cajero_.MoverEfectivo(deposito);
    }
    case TipoOperacion::Retiro: {
        if (!cajaAbierta_)
            return Vender();
        // The limit is the cash the book expects in the open cut. When that is under 10.00 nothing
        // is drawn and the operation passes without doing anything.
        const std::optional<SkimLibro> retiro
            = generador_.Retiro(CuentasDia::EfectivoCorte(libro_, Cortes()), Cortes());
        if (!retiro)
            return {};
        libro_.Skims.push_back(*retiro);
        return cajero_.MoverEfectivo(*retiro);
    }
    }
    return {};
}

QString JornadaDia::Vender()
{
    // The short circuit makes the first sale after a cut a general one, the kind that carries the
    // fund. It also skips the draw of Agil(), so reordering the condition changes the rest of the
    // day for the same seed.
    VentaLibro venta = generador_.Venta(cajaAbierta_ && generador_.Agil(), libro_);
    venta.Corte = Cortes();
    if (venta.Agil) {
        if (const QString falla = cajero_.VenderAgil(venta); !falla.isEmpty())
            return falla;
        libro_.Ventas.push_back(venta);
        if (const QString falla = ReglasDia::Venta(venta); !falla.isEmpty())
            return falla;
        return QuizaFacturar(int(libro_.Ventas.size()) - 1, false);
    }
    qint64 fondo = 0;
    if (!cajaAbierta_) {
        fondo = generador_.Fondo();
        // The fund is booked as a deposit of this cut, so EfectivoCorte counts it without a
        // special case.
        libro_.Skims.push_back({ true, fondo, Cortes() });
        cajaAbierta_ = true;
    }
    if (const QString falla = cajero_.VenderGeneral(venta, fondo); !falla.isEmpty())
        return falla;
    libro_.Ventas.push_back(venta);
    if (const QString falla = ReglasDia::Venta(venta); !falla.isEmpty())
        return falla;
    return QuizaFacturar(int(libro_.Ventas.size()) - 1, false);
}

QString JornadaDia::Devolver()
{
    // The draw gives indexes into the book, which stay valid because sales are only appended.
    std::optional<DevolucionLibro> devolucion = generador_.Devolucion(libro_, Cortes());
    if (!devolucion)
        return {};
    VentaLibro& venta = libro_.Ventas[std::size_t(devolucion->Venta)];
    if (const QString falla = cajero_.Devolver(venta, *devolucion); !falla.isEmpty())
        return falla;
    // Added only after the page took the return, so the cashier still sees the earlier count.
    // Later draws are limited by it: 3 returned of 5 leaves 1 or 2.
    venta.Lineas[std::size_t(devolucion->Linea)].Devueltas += devolucion->Cantidad;
    libro_.Devoluciones.push_back(*devolucion);
    if (const QString falla = ReglasDia::Devolucion(libro_, *devolucion); !falla.isEmpty())
        return falla;
    // The return is already in the book, so an invoice asked for here leaves the sale not
    // Facturada, and a later return may ask again.
    return QuizaFacturar(devolucion->Venta, true);
}

QString JornadaDia::QuizaFacturar(int Venta, bool TrasDevolucion)
{
    // Facturar draws a number only when the other conditions let it, so a day without timbradas_
    // follows a different sequence from the same seed.
    VentaLibro& venta = libro_.Ventas[std::size_t(Venta)];
    // A credit sale is not paid, and an invoiced one is invoiced once.
    if (!timbradas_ || venta.Forma == FormaPagoDia::Credito || venta.Facturada
        || !generador_.Facturar(TrasDevolucion))
        return {};
    FacturaLibro factura;
    factura.Venta = Venta;
    if (const QString falla = cajero_.Facturar(venta, factura); !falla.isEmpty())
        return falla;
    // The callback takes the web id, IDPedido, not the local ID held by the sale. An empty result
    // or text that is no number becomes 0.
    factura.Timbradas = timbradas_(
        FilasBD(QStringLiteral("SELECT IDPedido FROM IdsPedidos WHERE ID = %1").arg(venta.IdPedido))
            .value(0)
            .toInt());
    libro_.Facturas.push_back(factura);
    // Stamped when nothing of it came back: it is not invoiced again.
    venta.Facturada = std::ranges::none_of(
        libro_.Devoluciones, [Venta](const DevolucionLibro& d) { return d.Venta == Venta; });
    return ReglasDia::Factura(libro_, factura);
}

QString JornadaDia::Cortar()
{
    if (!cajaAbierta_)
        return {};
    CorteLibro corte;
    // Computed before the push, while Cortes() is still the index of this cut; afterwards the same
    // cut is Cortes() - 1, as the rule below uses.
    corte.Esperado = CuentasDia::EfectivoCorte(libro_, Cortes());
    libro_.Cortes.push_back(corte);
    cajaAbierta_ = false;
    if (const QString falla = cajero_.Cortar(libro_.Cortes.back()); !falla.isEmpty())
        return falla;
    for (const QString& falla : { ReglasDia::Corte(libro_, Cortes() - 1),
             ReglasDia::Existencias(libro_), ReglasDia::Ventas(libro_) })
        if (!falla.isEmpty())
            return falla;
    return ReimprimirAnteriores();
}

// Every earlier cut reprinted from the cut history, as it was first printed whatever the day did
// since.
QString JornadaDia::ReimprimirAnteriores()
{
    const QStringList ids = FilasBD("SELECT ID FROM IdsCortesEncabezado ORDER BY ID");
    // Rows in ID order are matched by position with the book's cuts. The cut just made is left
    // out: with 3 cuts, 0 and 1 are reprinted.
    for (int c = 0; c + 1 < Cortes() && c < ids.size(); ++c) {
        QStringList reimpresion;
        if (const QString falla = cajero_.Reimprimir(ids[c], reimpresion); !falla.isEmpty())
            return falla;
        if (const QString falla = ReglasDia::Reimpresion(libro_, c, reimpresion); !falla.isEmpty())
            return falla;
    }
    return {};
}

QString JornadaDia::Resumen() const
{
    const auto rechazadas = std::ranges::count_if(
        libro_.Facturas, [](const FacturaLibro& f) { return f.Timbradas == 0; });
    const auto dolares
        = std::ranges::count_if(libro_.Ventas, [](const VentaLibro& v) { return v.Dolares > 0; });
    const auto justos = std::ranges::count_if(
        libro_.Ventas, [](const VentaLibro& v) { return v.DolaresPropuestos; });
    const auto justosAgil = std::ranges::count_if(
        libro_.Ventas, [](const VentaLibro& v) { return v.DolaresPropuestos && v.Agil; });
    // Each arg fills the lowest marker left, so the calls follow the numbers and not the order in
    // the sentence. The deposits include the opening funds.
    return QStringLiteral("%1 ventas (%7 en dólares, %8 con los justos, %9 de ellos en la venta "
                          "ágil), %2 devoluciones, %3 depósitos y retiros, %4 cortes, %5 facturas "
                          "pedidas (%6 rechazadas)")
        .arg(libro_.Ventas.size())
        .arg(libro_.Devoluciones.size())
        .arg(libro_.Skims.size())
        .arg(libro_.Cortes.size())
        .arg(libro_.Facturas.size())
        .arg(rechazadas)
        .arg(dolares)
        .arg(justos)
        .arg(justosAgil);
}
