#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

class VentaACreditoGuiTest : public TiendaDia {
protected:
    // The cut ticket's line that starts with `Rotulo`, blanks collapsed.
    static std::string Linea(const QStringList& Ticket, const QString& Rotulo)
    {
        for (const QString& l : Ticket)
            if (l.trimmed().startsWith(Rotulo))
                return l.simplified().toStdString();
        return "sin \"" + Rotulo.toStdString() + "\"";
    }
};

// C11 takes a hammer on credit, paying nothing: 100.00 - 10 % = 90.00 + 16 % IVA 14.40 = 104.40,
// all owed, in the credit series "CR". The drawer opened with 100.00 and took nothing from the
// sale: the cut asks for 100.00 and prints the 104.40 pending.
TEST_F(VentaACreditoGuiTest, ElCreditoSeDebeYNoEntraALaCaja)
{
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    LibroDia libro;
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 1 } };
    venta.Cliente = &MayoreoDia;
    venta.Forma = FormaPagoDia::Credito;
    libro.Skims.push_back({ true, 10000, 0 });

    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    libro.Ventas.push_back(venta);
    CorteLibro corte;
    corte.Esperado = 10000;
    libro.Cortes.push_back(corte);
    ASSERT_EQ(cajero.Cortar(libro.Cortes.back()).toStdString(), "");

    EXPECT_EQ(venta.Serie + venta.Folio, "CR7");
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT TipoMovimiento, ImporteMovimiento, TipoPagoCreCon "
                                      "FROM idsMovtosVentas WHERE IdVenta = %1")
                           .arg(venta.IdPedido)),
        QStringList({ "C|104.4|1" }));
    EXPECT_TRUE(libro.Cortes[0].Ticket.contains(
        QStringLiteral("Importe Crédito Pendiente: $ 104.40     ")));
    EXPECT_TRUE(libro.Cortes[0].Ticket.contains(
        QStringLiteral("Total a Entregar: $ 100.00              ")));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
    EXPECT_EQ(ReglasDia::Corte(libro, 0).toStdString(), "");
}

// The credit pair numbers a credit sale whatever was sold before it: after a cash sale (A-15, a
// hammer at 116.00 paid with 200.00) C11's credit sale of a hammer and nails is CR-7. A credit sale
// held with "Nueva Venta" after its first line was numbered then, before its payment was known,
// with the cash pair and keeps that number when reopened and paid on credit; the credit
// folio stays 7.
TEST_F(VentaACreditoGuiTest, LaSerieDelCreditoEsLaDeCreditoSalvoSiSeRetuvo)
{
    struct Caso {
        const char* nombre;
        bool contadoAntes;
        int retenidas;
        // The credit sale's series and folio, then the register's next cash and credit folios.
        const char* folios;
    };
    // The first case opens the shift with 100.00; the second sells in it.
    qint64 fondo = 10000;
    for (const Caso& caso : { Caso { "retenida", false, 1, "A15 16|7" },
             Caso { "tras contado", true, 0, "CR7 16|8" } }) {
        SCOPED_TRACE(caso.nombre);
        bd.Ejecutar("UPDATE idsInformacionVendedor SET FolioVenta = '15', FolioVentaCredito = '7' "
                    "WHERE IdCaja = '1'");
        CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
        if (caso.contadoAntes) {
            VentaLibro contado;
            contado.Lineas = { { &CatalogoDia()[0], 1 } };
            contado.Efectivo = 20000;
            ASSERT_EQ(cajero.VenderGeneral(contado, fondo).toStdString(), "");
            ASSERT_EQ(contado.Serie + contado.Folio, "A15");
            fondo = 0;
        }
        VentaLibro credito;
        credito.Lineas = { { &CatalogoDia()[0], 1 }, { &CatalogoDia()[1], 1 } };
        credito.Cliente = &MayoreoDia;
        credito.Forma = FormaPagoDia::Credito;
        credito.Retenidas = caso.retenidas;
        ASSERT_EQ(cajero.VenderGeneral(credito, fondo).toStdString(), "");
        fondo = 0;

        const QStringList siguientes = bd.Filas(QStringLiteral(
            "SELECT FolioVenta, FolioVentaCredito FROM idsInformacionVendedor WHERE IdCaja = '1'"));
        EXPECT_EQ(credito.Serie + credito.Folio + u' ' + siguientes.join(u','), caso.folios);
        EXPECT_EQ(ReglasDia::Venta(credito).toStdString(), "");
    }
}

// C11's hammer on credit: 104.40 owed, nothing paid. Later payments in cash from the sales
// list: 40.00 leaves 104.40 - 40.00 = 64.40 owed and 40.00 paid; 100.00 then pays the 64.40
// left (35.60 change), and the header holds 104.40 paid and nothing owed, never a negative
// balance.
TEST_F(VentaACreditoGuiTest, LosPagosPosterioresBajanElSaldoGuardado)
{
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 1 } };
    venta.Cliente = &MayoreoDia;
    venta.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    const QString encabezado
        = QStringLiteral("SELECT ImporteTotal, ImportePagado, Saldo FROM IdsPedidos WHERE ID = %1")
              .arg(venta.IdPedido);
    ASSERT_EQ(bd.Filas(encabezado), QStringList({ "104.4|0|104.4" }));

    const struct {
        qint64 efectivo;
        const char* encabezado;
    } pagos[] = { { 4000, "104.4|40|64.4" }, { 10000, "104.4|104.4|0" } };
    for (const auto& p : pagos) {
        SCOPED_TRACE(p.efectivo);
        ASSERT_EQ(cajero.Abonar(venta, p.efectivo).toStdString(), "");
        EXPECT_EQ(bd.Filas(encabezado), QStringList({ QString::fromUtf8(p.encabezado) }));
    }
}

// C11's hammer on credit, 104.40, is paid in full later in the same shift, 104.40 in cash from
// the sales list: "Aplicar Pago" asks for 104.40 and leaves nothing to pay. The shift opened with
// 100.00, so the drawer holds 100.00 + 104.40 = 204.40, and nothing is owed: the cut prints
// 0.00 pending.
TEST_F(VentaACreditoGuiTest, UnCreditoPagadoElMismoDiaNoQuedaPendiente)
{
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 1 } };
    venta.Cliente = &MayoreoDia;
    venta.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");

    CajeroDia::AbonoVisto visto;
    ASSERT_EQ(cajero.Abonar(venta, 10440, &visto).toStdString(), "");
    EXPECT_EQ(visto.Saldo.toStdString(), "104.40");
    EXPECT_EQ(visto.Resta.toStdString(), "");

    CorteLibro corte;
    corte.Esperado = 20440;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");
    EXPECT_EQ(
        Linea(corte.Ticket, "Importe Crédito Pendiente:"), "Importe Crédito Pendiente: $ 0.00");
    EXPECT_EQ(Linea(corte.Ticket, "Total a Entregar:"), "Total a Entregar: $ 204.40");
}

// C11 takes two hammers on credit: 2 x 100.00 - 10 % = 180.00 + 16 % IVA 28.80 = 208.80. One
// hammer comes back (104.40, half of it), so 104.40 is owed: "Aplicar Pago" asks for 104.40,
// and 104.40 in cash settles it, with no "Resta" left; the sale's stored balance is 0 and the
// sales list no longer offers a payment. The return of a credit sale hands back no cash, so the
// drawer holds the 100.00 it opened with and the 104.40 paid, 204.40, and the cut prints 0.00
// pending.
TEST_F(VentaACreditoGuiTest, LoDevueltoDejaDeDeberse)
{
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 2 } };
    venta.Cliente = &MayoreoDia;
    venta.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(venta, devolucion).toStdString(), "");
    ASSERT_EQ(devolucion.Reembolsado, 10440);

    CajeroDia::AbonoVisto visto;
    ASSERT_EQ(cajero.Abonar(venta, 10440, &visto).toStdString(), "");
    EXPECT_EQ(visto.Saldo.toStdString(), "104.40");
    EXPECT_EQ(visto.Resta.toStdString(), "");
    EXPECT_EQ(
        bd.Filas(QStringLiteral("SELECT Saldo FROM IdsPedidos WHERE ID = %1").arg(venta.IdPedido)),
        QStringList({ "0" }));
    EXPECT_EQ(cajero.Abonar(venta, 100).toStdString(),
        "la venta a crédito " + std::to_string(venta.IdPedido) + " no ofrece \"Aplicar Pago\"");

    CorteLibro corte;
    corte.Esperado = 20440;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");
    EXPECT_EQ(
        Linea(corte.Ticket, "Importe Crédito Pendiente:"), "Importe Crédito Pendiente: $ 0.00");
    EXPECT_EQ(Linea(corte.Ticket, "Total a Entregar:"), "Total a Entregar: $ 204.40");
}

}
