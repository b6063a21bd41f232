#include "CajeroDia.h"
#include "TiendaDia.h"
#include "platform/rtl/Reloj.h"
#include "support/Casos.h"
#include "support/SeccionTicket.h"

namespace {

// Tuna at 14.50 + 16 % IVA (2.32) = 16.82 a can.
const ProductoDia Atun { 31, "P31", "7531", "Atún", 1450, 16 };

// How the returned can was paid, where its refund went and what each cut's drawer holds.
struct CasoDevolucionCancelada : CasoTabla {
    FormaPagoDia forma;
    const char* formaTicket; // the form the refund is listed under
    qint64 primerCorte;
    qint64 segundoCorte;
};

const CasoDevolucionCancelada Casos[] = {
    // Cut 1: 100.00 + 16.82 + 16.82 - 16.82 back = 116.82.
    // Cut 2: 500.00 + 16.82 sold + 16.82 brought back = 533.64.
    { { "EnEfectivo" }, FormaPagoDia::Efectivo, "Efectivo", 11682, 53364 },
    // The card's 16.82 never was in the drawer, neither its refund nor its return.
    // Cut 1: 100.00 + 16.82 = 116.82. Cut 2: 500.00 + 16.82 = 516.82.
    { { "ConTarjeta" }, FormaPagoDia::Tarjeta, "Tarjeta", 11682, 51682 },
};

class DevolucionCanceladaTrasCorteGuiTest
    : public TiendaDia,
      public ::testing::WithParamInterface<CasoDevolucionCancelada> {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        Agregar(Atun);
        InvalidarCacheCaptura();
    }

    void A(int Minuto) { FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, Minuto))); }

    VentaLibro Lata(int Minuto, qint64 Fondo, FormaPagoDia Forma = FormaPagoDia::Efectivo)
    {
        A(Minuto);
        VentaLibro v;
        v.Lineas = { { &Atun, 1 } };
        v.Forma = Forma;
        (Forma == FormaPagoDia::Tarjeta ? v.Tarjeta : v.Efectivo) = 1682;
        EXPECT_EQ(cajero.VenderGeneral(v, Fondo).toStdString(), "");
        return v;
    }

    QString Cortar(int Minuto, qint64 Entregado, CorteLibro& Corte)
    {
        A(Minuto);
        Corte.Esperado = Entregado;
        return cajero.Cortar(Corte);
    }

    // The head's lines from "Depósitos" to the difference, "|" between them.
    static std::string Caja(const QStringList& Ticket)
    {
        QStringList cifras;
        for (const QString& l : Ticket.mid(12, 5))
            cifras.append(l.trimmed());
        return cifras.join(u'|').toStdString();
    }

    CajeroDia cajero { ventana, mensajes };
};

// Shift 1 opens with 100.00 and sells a can twice; the first, paid as the case says, is returned
// whole (16.82 back) and cut 1 counts the refund. Then "Cancelar Devolución" in the returns
// history: the customer brings the 16.82 back and takes the can again. Shift 2 opens with 500.00
// and sells a can: cut 2, typed with what the drawer holds, is short of nothing and lists the
// return under its own section; cut 1's reprint still prints the refund it counted. Shift 3
// opens with 200.00 and sells a can: 216.82, the return counted once.
TEST_P(DevolucionCanceladaTrasCorteGuiTest, ElDineroVuelveEnElCorteDeSuMomento)
{
    const CasoDevolucionCancelada& c = GetParam();
    VentaLibro devuelta = Lata(0, 10000, c.forma);
    Lata(1, 0);
    ASSERT_FALSE(HasFailure());
    A(2);
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(devuelta, devolucion).toStdString(), "");
    ASSERT_EQ(devolucion.Reembolsado, 1682);
    const std::string refundSection
        = std::string(c.formaTicket) + "|" + devolucion.Folio.toStdString() + " $16.82|";

    CorteLibro corte1;
    ASSERT_EQ(Cortar(10, c.primerCorte, corte1).toStdString(), "");
    const QString entregado1 = QString::number(c.primerCorte / 100.0, 'f', 2);
    EXPECT_EQ(Caja(corte1.Ticket),
        ("Depósitos: $ 100.00|Retiros: $ 0.00|Total a Entregar: $ " + entregado1
            + "|Efectivo Entregado: $ " + entregado1 + "|Faltante: $ 0.00")
            .toStdString());
    EXPECT_EQ(SeccionTicket(corte1.Ticket, "== DEVOLUCIONES ==", "Total ").toStdString(),
        refundSection + "Total Devoluciones $16.82");

    A(15);
    ASSERT_EQ(cajero.CancelarDevolucion(devolucion.IdDevolucion).toStdString(), "");
    ASSERT_EQ(bd.Filas(QStringLiteral("SELECT IdEstatusDevolucion, ImporteTotal = 0 FROM "
                                      "IdsDevoluciones WHERE IdDevolucionLocal = %1")
                           .arg(devolucion.IdDevolucion))
                  .value(0)
                  .toStdString(),
        "3|1");

    Lata(20, 50000);
    CorteLibro corte2;
    ASSERT_EQ(Cortar(30, c.segundoCorte, corte2).toStdString(), "");
    const QString entregado2 = QString::number(c.segundoCorte / 100.0, 'f', 2);
    EXPECT_EQ(Caja(corte2.Ticket),
        ("Depósitos: $ 500.00|Retiros: $ 0.00|Total a Entregar: $ " + entregado2
            + "|Efectivo Entregado: $ " + entregado2 + "|Faltante: $ 0.00")
            .toStdString());
    EXPECT_EQ(SeccionTicket(corte2.Ticket, "== DEVOLUCIONES CANCELADAS ==", "Total ").toStdString(),
        refundSection + "Total Canceladas $16.82");
    EXPECT_EQ(SeccionTicket(corte2.Ticket, "== DEVOLUCIONES ==", "Total ").toStdString(), "");
    // A reprint equals its ticket but for its banner and date.
    EXPECT_EQ(corte2.Reimpresion.mid(10).join(u'\n').toStdString(),
        corte2.Ticket.mid(7).join(u'\n').toStdString());

    QStringList reimpresion1;
    ASSERT_EQ(
        cajero
            .Reimprimir(bd.Filas("SELECT MIN(ID) FROM IdsCortesEncabezado").value(0), reimpresion1)
            .toStdString(),
        "");
    EXPECT_EQ(reimpresion1.mid(10).join(u'\n').toStdString(),
        corte1.Reimpresion.mid(10).join(u'\n').toStdString());

    Lata(40, 20000);
    CorteLibro corte3;
    ASSERT_EQ(Cortar(50, 21682, corte3).toStdString(), "");
    EXPECT_EQ(Caja(corte3.Ticket),
        "Depósitos: $ 200.00|Retiros: $ 0.00|Total a Entregar: $ 216.82|Efectivo Entregado: $ "
        "216.82|Faltante: $ 0.00");
    EXPECT_EQ(
        SeccionTicket(corte3.Ticket, "== DEVOLUCIONES CANCELADAS ==", "Total ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionCanceladaTrasCorteGuiTest, ::testing::ValuesIn(Casos), NombreCaso);

// A return cancelled before any cut took it moved no money: the first cut neither counts its
// refund nor its cancellation. 100.00 + 16.82 = 116.82.
TEST_F(DevolucionCanceladaTrasCorteGuiTest, CanceladaAntesDelCorteNoMueveDinero)
{
    VentaLibro devuelta = Lata(0, 10000);
    ASSERT_FALSE(HasFailure());
    A(2);
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(devuelta, devolucion).toStdString(), "");
    A(5);
    ASSERT_EQ(cajero.CancelarDevolucion(devolucion.IdDevolucion).toStdString(), "");
    CorteLibro corte;
    ASSERT_EQ(Cortar(10, 11682, corte).toStdString(), "");
    EXPECT_EQ(Caja(corte.Ticket),
        "Depósitos: $ 100.00|Retiros: $ 0.00|Total a Entregar: $ 116.82|Efectivo Entregado: $ "
        "116.82|Faltante: $ 0.00");
    EXPECT_EQ(SeccionTicket(corte.Ticket, "== DEVOLUCIONES ==", "Total ").toStdString(), "");
    EXPECT_EQ(
        SeccionTicket(corte.Ticket, "== DEVOLUCIONES CANCELADAS ==", "Total ").toStdString(), "");
}

}
