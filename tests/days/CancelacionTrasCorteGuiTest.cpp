#include "CajeroDia.h"
#include "TiendaDia.h"
#include "cashoffice/CDPedidosCorteEnvio.h"
#include "fakes/CortesCentrales.h"
#include "fakes/TurnosCentrales.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Reloj.h"
#include "sales/LNPedidos.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "support/Casos.h"
#include "support/SeccionTicket.h"

#include <QMap>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

// Tuna at 14.50 + 16 % IVA (2.32) = 16.82 a can.
const ProductoDia Atun { 31, "P31", "7531", "Atún", 1450, 16 };

// How the sale the office cancels after the first cut was paid, what the cashier hands back of
// it and from where, and what the drawer holds at the second cut: its opening 500.00, the
// 16.82 of the second shift's can, less what went back in cash.
struct CasoCancelada : CasoTabla {
    FormaPagoDia forma;
    const char* devolver; // the notice's line for the sale
    const char* formaTicket; // the form its refund is listed under on the second cut
    qint64 primerCorte; // the first cut's drawer
    qint64 segundoCorte; // the second cut's drawer
    const char* formasCorte1; // the office's totals of cut 1 by form id
};

const CasoCancelada CasosCancelada[] = {
    // Cut 1: 100.00 + 4 x 16.82 = 167.28. Cut 2: 500.00 + 16.82 - 16.82 = 500.00.
    { { "EnEfectivo" }, FormaPagoDia::Efectivo, "devolver al cliente el efectivo de $16.82",
        "Efectivo", 16728, 50000, "1:67.28" },
    // The card's 16.82 never was in the drawer, nor leaves it. Cut 1: 100.00 + 3 x 16.82 =
    // 150.46. Cut 2: 500.00 + 16.82 = 516.82.
    { { "ConTarjeta" }, FormaPagoDia::Tarjeta, "devolver al cliente el cobro con Tarjeta de $16.82",
        "Tarjeta", 15046, 51682, "1:50.46 2:16.82" },
};

// A shop whose office is on the link only while the sales and cuts go up, as "Sincronizar
// Ventas" sends them.
class CancelacionTrasCorteGuiTest : public TiendaDia,
                                    public ::testing::WithParamInterface<CasoCancelada> {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        Agregar(Atun);
        InvalidarCacheCaptura();
    }

    void EnLinea(const std::function<void()>& Pasos)
    {
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        Pasos();
        EstablecerDestinoInternet("127.0.0.1", 1);
    }

    // The sales up and the office's word about them back.
    void SubirVentas()
    {
        EnLinea([] {
            LNPedidos::EnviarPedidosPendientes();
            LNPedidos::EnviarVentasAPosDemanda();
            LNPedidos::ActualizarVentasDesconectado();
        });
    }

    void SubirCortes()
    {
        EnLinea([] {
            CDPedidos::ActualizarCorteCajaPedidos();
            CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
        });
    }

    QString Columna(const char* Campo, const VentaLibro& v) const
    {
        return bd
            .Filas(QStringLiteral("SELECT %1 FROM IdsPedidos WHERE ID = %2")
                       .arg(QString::fromUtf8(Campo))
                       .arg(v.IdPedido))
            .value(0);
    }

    // One can paid exactly at 12:`Minuto`; `Fondo` opens a closed shift.
    VentaLibro Lata(int Minuto, qint64 Fondo, FormaPagoDia Forma = FormaPagoDia::Efectivo)
    {
        FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, Minuto)));
        VentaLibro v;
        v.Lineas = { { &Atun, 1 } };
        v.Forma = Forma;
        (Forma == FormaPagoDia::Tarjeta ? v.Tarjeta : v.Efectivo) = 1682;
        EXPECT_EQ(cajero.VenderGeneral(v, Fondo).toStdString(), "");
        return v;
    }

    QString Cortar(int Minuto, qint64 Entregado, CorteLibro& Corte)
    {
        FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, Minuto)));
        Corte.Esperado = Entregado;
        return cajero.Cortar(Corte);
    }

    // The ticket's figures, from "Total Ventas" to the count's last line, "|" between them.
    static std::string Cifras(const QStringList& Lineas, qsizetype Desde = 0)
    {
        QStringList cifras;
        for (const QString& l : Lineas.mid(7 + Desde, 10 - Desde))
            cifras.append(l.trimmed());
        return cifras.join(u'|').toStdString();
    }

    static QString Pesos(qint64 Centavos)
    {
        return "$ " + QString::number(Centavos / 100.0, 'f', 2);
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    std::shared_ptr<TurnosCentrales> turnos = TurnosCentrales::Instalar(central);
    std::shared_ptr<CortesCentrales> cortes = CortesCentrales::Instalar(central);
    CajeroDia cajero { ventana, mensajes };
};

// Shift 1 opens with 100.00 and sells a can (16.82) five times, A15 to A19; the third, A17, is
// paid as the case says; A19 is cancelled at the till. Cut 1 prints 4 x 16.82 = 67.28 in 4 sales
// and 16.82 cancelled in 1, and takes the drawer as the case says. The sales go up; the office
// cancels A17 and "Sincronizar Ventas" brings it back: the cashier is told to give its 16.82
// back and does. Then cut 1 goes up: the office keeps it as printed, A17 in it as the sale it
// counted. Shift 2 opens with 500.00 and sells one can: its cut asks for what the drawer holds
// and lists the refund of A-17; shift 3 opens with 200.00, sells one can and its cut asks for
// 200.00 + 16.82 = 216.82: the refund is counted once. Each cut prints nothing short.
TEST_P(CancelacionTrasCorteGuiTest, ElReembolsoCuentaEnElCorteDeSuMomento)
{
    const CasoCancelada& c = GetParam();
    std::vector<VentaLibro> turno1;
    turno1.push_back(Lata(0, 10000));
    for (int i = 1; i < 5; ++i)
        turno1.push_back(Lata(i, 0, i == 2 ? c.forma : FormaPagoDia::Efectivo));
    ASSERT_FALSE(HasFailure());
    const VentaLibro& a17 = turno1[2];
    const VentaLibro& a19 = turno1[4];
    ASSERT_EQ(cajero.ElegirEnHistorial(a19.IdPedido).toStdString(), "");
    const qsizetype alCancelar = mensajes.Textos().size();
    mensajes.ResponderSiempre(QStringLiteral("¿Está seguro que desea cancelar la venta?"), true);
    ventana.tbitemBusquedaArticulos->spdbtnCancelarPedido->click();
    ASSERT_EQ(mensajes.Textos().mid(alCancelar).join(u'|').toStdString(),
        "¿Está seguro que desea cancelar la venta?|Se ha cancelado la venta");

    CorteLibro corte1;
    ASSERT_EQ(Cortar(10, c.primerCorte, corte1).toStdString(), "");
    EXPECT_EQ(Cifras(corte1.Ticket),
        QStringList(
            { "Total Ventas: $ 67.28", "Importe Crédito Pendiente: $ 0.00", "Número de Ventas: 4",
                "Importe Cancelado: $ 16.82", "Ventas Canceladas: 1", "Depósitos: $ 100.00",
                "Retiros: $ 0.00", "Total a Entregar: " + Pesos(c.primerCorte),
                "Efectivo Entregado: " + Pesos(c.primerCorte), "Faltante: $ 0.00" })
            .join(u'|')
            .toStdString());

    FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, 12)));
    SubirVentas();
    ASSERT_EQ(ventas->Pedidos().size(), 4u);
    ventas->CancelarEnWeb(Columna("IDPedido", a17).toInt());
    FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, 15)));
    const qsizetype antes = mensajes.Textos().size();
    SubirVentas();
    const QString orden = Columna("NumeroOrden", a17);
    EXPECT_EQ(mensajes.Textos().mid(antes).join(u'|').toStdString(),
        ("Ventas canceladas por la oficina central: " + orden + "\nQueda por deshacer:\n" + orden
            + ": " + c.devolver)
            .toStdString());
    ASSERT_EQ(Columna("IdEstatus", a17), "3");
    SubirCortes();

    // The office's cut 1 is the one printed and handed in, A17 in it as paid (2).
    std::vector<CorteCentral> centrales = cortes->Cortes();
    ASSERT_EQ(centrales.size(), 1u);
    EXPECT_DOUBLE_EQ(centrales[0].importeVentas, 67.28);
    EXPECT_EQ(centrales[0].cantidadVentas, 4);
    EXPECT_DOUBLE_EQ(centrales[0].importeCancelado, 16.82);
    EXPECT_EQ(centrales[0].cantidadCanceladas, 1);
    // Its payment forms as the cut counted them, A17's 16.82 in them (forms 1 cash, 2 card):
    // 4 x 16.82 = 67.28 in cash, or 3 x 16.82 = 50.46 and 16.82 by card.
    QMap<int, double> sumas;
    for (const FormaCorteCentral& f : centrales[0].formas)
        sumas[f.idFormaPago] += f.importe;
    QStringList porForma;
    for (auto f = sumas.cbegin(); f != sumas.cend(); ++f)
        porForma.append(QStringLiteral("%1:%2").arg(f.key()).arg(f.value(), 0, 'f', 2));
    EXPECT_EQ(porForma.join(u' ').toStdString(), c.formasCorte1);
    const int webA17 = Columna("IDPedido", a17).toInt();
    EXPECT_TRUE(std::ranges::any_of(centrales[0].detalles,
        [&](const DetalleCorteCentral& d) { return d.idPedido == webA17 && d.idEstatus == 2; }));

    Lata(20, 50000);
    CorteLibro corte2;
    ASSERT_EQ(Cortar(30, c.segundoCorte, corte2).toStdString(), "");
    EXPECT_EQ(Cifras(corte2.Ticket),
        QStringList(
            { "Total Ventas: $ 16.82", "Importe Crédito Pendiente: $ 0.00", "Número de Ventas: 1",
                "Importe Cancelado: $ 0.00", "Ventas Canceladas: 0", "Depósitos: $ 500.00",
                "Retiros: $ 0.00", "Total a Entregar: " + Pesos(c.segundoCorte),
                "Efectivo Entregado: " + Pesos(c.segundoCorte), "Faltante: $ 0.00" })
            .join(u'|')
            .toStdString());
    EXPECT_EQ(SeccionDevoluciones(corte2.Ticket).toStdString(),
        (QString::fromUtf8(c.formaTicket) + "|A-" + Columna("TRIM(FolioVenta)", a17)
            + " $16.82|Total Devoluciones $16.82")
            .toStdString());
    // The reprint equals it but for its banner and date.
    EXPECT_EQ(corte2.Reimpresion.mid(10).join(u'\n').toStdString(),
        corte2.Ticket.mid(7).join(u'\n').toStdString());

    Lata(40, 20000);
    CorteLibro corte3;
    ASSERT_EQ(Cortar(50, 21682, corte3).toStdString(), "");
    EXPECT_EQ(Cifras(corte3.Ticket, 7),
        "Total a Entregar: $ 216.82|Efectivo Entregado: $ 216.82|Faltante: $ 0.00");
    EXPECT_EQ(SeccionDevoluciones(corte3.Ticket), QString());

    // Cuts 2 and 3 go up as printed too.
    SubirCortes();
    centrales = cortes->Cortes();
    ASSERT_EQ(centrales.size(), 3u);
    EXPECT_DOUBLE_EQ(centrales[0].importeVentas, 67.28);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(centrales[i].importeVentas, 16.82);
        EXPECT_EQ(centrales[i].cantidadVentas, 1);
        EXPECT_EQ(centrales[i].cantidadCanceladas, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CancelacionTrasCorteGuiTest, ::testing::ValuesIn(CasosCancelada), NombreCaso);

}
