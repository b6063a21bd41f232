#include "CajeroDia.h"
#include "TiendaDia.h"
#include "cashoffice/CDPedidosCorteEnvio.h"
#include "core/database/BaseDatosLocal.h"
#include "fakes/CortesCentrales.h"
#include "fakes/TurnosCentrales.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Reloj.h"
#include "sales/LNPedidos.h"
#include "support/Casos.h"
#include "support/SeccionTicket.h"

#include <QMap>

#include <functional>

namespace {

// Tuna at 14.50 + 16 % IVA (2.32) = 16.82 a can.
const ProductoDia Atun { 31, "P31", "7531", "Atún", 1450, 16 };

// Money that moves between cuts of register 1, through the pages: the sale page, "Aplicar Pago",
// the returns history, the cut page with its reprint, and the cuts going up to the office as
// "Sincronizar" sends them.
class DineroEntreCortesGuiTest : public TiendaDia {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        Agregar(Atun);
        InvalidarCacheCaptura();
    }

    static void A(QTime Momento) { FijarReloj(QDateTime(QDate(2024, 3, 5), Momento)); }

    // A hammer, 100.00 + 16 % IVA = 116.00, sold to the counter customer and paid exactly in
    // cash; `Fondo` opens a closed shift.
    VentaLibro MartilloContado(qint64 Fondo)
    {
        VentaLibro v;
        v.Lineas = { { &CatalogoDia()[0], 1 } };
        v.Efectivo = 11600;
        EXPECT_EQ(cajero.VenderGeneral(v, Fondo).toStdString(), "");
        return v;
    }

    // A can, 16.82, paid exactly in cash.
    VentaLibro Lata(qint64 Fondo)
    {
        VentaLibro v;
        v.Lineas = { { &Atun, 1 } };
        v.Efectivo = 1682;
        EXPECT_EQ(cajero.VenderGeneral(v, Fondo).toStdString(), "");
        return v;
    }

    QString Cortar(QTime Momento, qint64 Entregado, CorteLibro& Corte)
    {
        A(Momento);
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

    static std::string TotalAEntregar(const QStringList& Ticket)
    {
        return SeccionTicket(Ticket, "== TOTAL A ENTREGAR ==", "(Moneda Base)").toStdString();
    }

    // A reprint from the cut history with everything after its dates, against the ticket's.
    std::string ReimpresionDesdeCifras(int Corte)
    {
        QStringList reimpresion;
        EXPECT_EQ(cajero
                      .Reimprimir(bd.Filas(QStringLiteral("SELECT ID FROM IdsCortesEncabezado "
                                                          "ORDER BY ID LIMIT 1 OFFSET %1")
                                               .arg(Corte - 1))
                                      .value(0),
                          reimpresion)
                      .toStdString(),
            "");
        return reimpresion.mid(10).join(u'\n').toStdString();
    }

    static std::string Cifras(const CorteLibro& Corte)
    {
        return Corte.Ticket.mid(7).join(u'\n').toStdString();
    }

    void EnLinea(const std::function<void()>& Pasos)
    {
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        Pasos();
        EstablecerDestinoInternet("127.0.0.1", 1);
    }

    // "Sincronizar": the sales, then the cuts.
    void Sincronizar()
    {
        EnLinea([] {
            LNPedidos::EnviarPedidosPendientes();
            LNPedidos::EnviarVentasAPosDemanda();
            LNPedidos::ActualizarVentasDesconectado();
            CDPedidos::ActualizarCorteCajaPedidos();
            CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
        });
    }

    // The office's payment-form totals of a cut by form id: "1:116.00".
    static std::string Formas(const CorteCentral& Corte)
    {
        QMap<int, double> sumas;
        for (const FormaCorteCentral& f : Corte.formas)
            sumas[f.idFormaPago] += f.importe;
        QStringList porForma;
        for (auto f = sumas.cbegin(); f != sumas.cend(); ++f)
            porForma.append(QStringLiteral("%1:%2").arg(f.key()).arg(f.value(), 0, 'f', 2));
        return porForma.join(u' ').toStdString();
    }

    int EncabezadosEnviados() const
    {
        int enviados = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            enviados += p.operacion == QLatin1String("AgregarCorteCajaRetornaId2");
        return enviados;
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    std::shared_ptr<TurnosCentrales> turnos = TurnosCentrales::Instalar(central);
    std::shared_ptr<CortesCentrales> cortes = CortesCentrales::Instalar(central);
    CajeroDia cajero { ventana, mensajes, quint16(central.Puerto()) };
};

// Cut 1 is made at 12:10:00; shift 2 then sells and takes a later payment at `Turno2` and is
// cut at `Corte2`.
struct CasoReloj : CasoTabla {
    QTime turno2;
    QTime corte2;
};

const CasoReloj CasosReloj[] = {
    { { "RelojEnOrden" }, QTime(12, 20), QTime(12, 30) },
    // The clock was set back a minute after cut 1.
    { { "RelojAtrasadoTrasElCorte" }, QTime(12, 9), QTime(12, 9, 45) },
    // Shift 2 starts in the very second of cut 1.
    { { "EnElSegundoDelCorte" }, QTime(12, 10), QTime(12, 30) },
};

class PagoPosteriorGuiTest : public DineroEntreCortesGuiTest,
                             public ::testing::WithParamInterface<CasoReloj> { };

// Shift 1 opens with 100.00 at noon: a hammer paid exactly, 116.00, and C11's hammer on
// credit, 100.00 - 10 % + 16 % IVA = 104.40 (CR-7), nothing paid. Cut 1: 116.00 + 104.40 =
// 220.40 in 2 sales, 100.00 + 116.00 = 216.00 to deliver. Shift 2 opens with 500.00, sells a
// hammer paid exactly and C11 pays 40.00 of CR-7 in cash. Cut 2: 116.00 in 1 sale,
// 500.00 + 116.00 + 40.00 = 656.00 to deliver. Each cut's ticket, its reprint after the other
// cut and its office copy say the same: cut 1 never gains the 40.00 (its cash 116.00), cut 2
// counts it once (its cash 116.00 + 40.00 = 156.00), whatever the clock said.
TEST_P(PagoPosteriorGuiTest, CadaCorteCuentaLoQueTomo)
{
    const CasoReloj& c = GetParam();
    A(QTime(12, 0));
    MartilloContado(10000);
    A(QTime(12, 5));
    VentaLibro credito;
    credito.Lineas = { { &CatalogoDia()[0], 1 } };
    credito.Cliente = &MayoreoDia;
    credito.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(credito, 0).toStdString(), "");
    ASSERT_EQ(credito.Serie + credito.Folio, "CR7");
    CorteLibro corte1;
    ASSERT_EQ(Cortar(QTime(12, 10), 21600, corte1).toStdString(), "");
    EXPECT_EQ(Caja(corte1.Ticket),
        "Depósitos: $ 100.00|Retiros: $ 0.00|Total a Entregar: $ 216.00|Efectivo Entregado: $ "
        "216.00|Faltante: $ 0.00");

    A(c.turno2);
    MartilloContado(50000);
    ASSERT_EQ(cajero.Abonar(credito, 4000).toStdString(), "");
    ASSERT_FALSE(HasFailure());
    CorteLibro corte2;
    ASSERT_EQ(Cortar(c.corte2, 65600, corte2).toStdString(), "");
    EXPECT_EQ(Caja(corte2.Ticket),
        "Depósitos: $ 500.00|Retiros: $ 0.00|Total a Entregar: $ 656.00|Efectivo Entregado: $ "
        "656.00|Faltante: $ 0.00");
    EXPECT_EQ(TotalAEntregar(corte2.Ticket), "Peso $656.00MXN|(Moneda Base)");
    EXPECT_TRUE(corte2.Ticket.filter("Diferencia por tipo de cambio").isEmpty());

    // Each reprint, made after both cuts, is its ticket.
    EXPECT_EQ(ReimpresionDesdeCifras(1), Cifras(corte1));
    EXPECT_EQ(ReimpresionDesdeCifras(2), Cifras(corte2));
    EXPECT_EQ(TotalAEntregar(corte1.Ticket), "Peso $216.00MXN|(Moneda Base)");

    // The office holds each cut as printed: cut 1 lists A-15 and CR-7 with 116.00 in cash, cut
    // 2 lists A-16 with 116.00 + 40.00 in cash.
    Sincronizar();
    const std::vector<CorteCentral> centrales = cortes->Cortes();
    ASSERT_EQ(centrales.size(), 2u);
    EXPECT_DOUBLE_EQ(centrales[0].efectivoFinal, 216);
    EXPECT_DOUBLE_EQ(centrales[0].importeVentas, 220.4);
    EXPECT_EQ(Formas(centrales[0]), "1:116.00");
    EXPECT_EQ(centrales[0].detalles.size(), 2u);
    EXPECT_DOUBLE_EQ(centrales[1].efectivoFinal, 656);
    EXPECT_DOUBLE_EQ(centrales[1].importeVentas, 116);
    EXPECT_EQ(Formas(centrales[1]), "1:156.00");
    EXPECT_EQ(centrales[1].detalles.size(), 1u);
    // Nothing is left to send.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsCortePagosCompras WHERE Enviado <> 1"),
        QStringList { "0" });
}

INSTANTIATE_TEST_SUITE_P(Casos, PagoPosteriorGuiTest, ::testing::ValuesIn(CasosReloj), NombreCaso);

// Shift 1 opens with 100.00 and sells a can twice; the first comes back (16.82 in cash) and cut 1
// asks for 100.00 + 2 x 16.82 - 16.82 = 116.82. The return is cancelled from the returns history:
// the customer brings the 16.82 back, and cut 2, with no sale and no shift, asks for 16.82. Both
// cuts reach the office as printed, cut 2 with no sale, once.
TEST_F(DineroEntreCortesGuiTest, UnCorteSinVentasQueMovioDineroLlegaALaOficina)
{
    A(QTime(12, 0));
    VentaLibro devuelta = Lata(10000);
    A(QTime(12, 1));
    Lata(0);
    ASSERT_FALSE(HasFailure());
    A(QTime(12, 2));
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(devuelta, devolucion).toStdString(), "");
    CorteLibro corte1;
    ASSERT_EQ(Cortar(QTime(12, 10), 11682, corte1).toStdString(), "");
    A(QTime(12, 15));
    ASSERT_EQ(cajero.CancelarDevolucion(devolucion.IdDevolucion).toStdString(), "");
    CorteLibro corte2;
    ASSERT_EQ(Cortar(QTime(12, 20), 1682, corte2).toStdString(), "");
    EXPECT_EQ(Caja(corte2.Ticket),
        "Depósitos: $ 0.00|Retiros: $ 0.00|Total a Entregar: $ 16.82|Efectivo Entregado: $ "
        "16.82|Faltante: $ 0.00");

    Sincronizar();
    std::vector<CorteCentral> centrales = cortes->Cortes();
    ASSERT_EQ(centrales.size(), 2u);
    EXPECT_DOUBLE_EQ(centrales[0].efectivoFinal, 116.82);
    EXPECT_EQ(centrales[0].cantidadVentas, 2);
    EXPECT_DOUBLE_EQ(centrales[1].efectivoFinal, 16.82);
    EXPECT_DOUBLE_EQ(centrales[1].efectivoEntregado, 16.82);
    EXPECT_EQ(centrales[1].cantidadVentas, 0);
    EXPECT_DOUBLE_EQ(centrales[1].importeVentas, 0);
    EXPECT_TRUE(centrales[1].formas.empty());

    // A later run sends neither header again.
    const int enviados = EncabezadosEnviados();
    Sincronizar();
    EXPECT_EQ(EncabezadosEnviados(), enviados);
    EXPECT_EQ(cortes->Cortes().size(), 2u);
}

// The day of the first case, on a file kept before each cut recorded the money it took: the
// same cuts, printed the same, then the columns that record it absent, as such a file has them.
// Opening it upgrades it; each cut reprints as it printed, and cut 3 counts only what came
// after: shift 3 opens with 300.00, sells a hammer paid exactly and C11 pays the 64.40 left of
// CR-7: 300.00 + 116.00 + 64.40 = 480.40, the 40.00 of cut 2 not again.
TEST_F(DineroEntreCortesGuiTest, UnArchivoAnteriorReimprimeSusCortesComoSeImprimieron)
{
    A(QTime(12, 0));
    MartilloContado(10000);
    A(QTime(12, 5));
    VentaLibro credito;
    credito.Lineas = { { &CatalogoDia()[0], 1 } };
    credito.Cliente = &MayoreoDia;
    credito.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(credito, 0).toStdString(), "");
    CorteLibro corte1;
    ASSERT_EQ(Cortar(QTime(12, 10), 21600, corte1).toStdString(), "");
    A(QTime(12, 20));
    MartilloContado(50000);
    ASSERT_EQ(cajero.Abonar(credito, 4000).toStdString(), "");
    ASSERT_FALSE(HasFailure());
    CorteLibro corte2;
    ASSERT_EQ(Cortar(QTime(12, 30), 65600, corte2).toStdString(), "");

    // The two tables as such a file has them, their rows kept.
    const struct {
        const char* tabla;
        const char* columnas;
        const char* lista;
    } anteriores[]
        = { { "idsMovtosVentas",
                "IdMovtoVenta INTEGER PRIMARY KEY AUTOINCREMENT, TipoMovimiento TEXT, "
                "ImporteMovimiento REAL, IdVenta INTEGER, TipoPago TEXT, Referencia TEXT, "
                "NumeroOrdenPedido TEXT, FechaMovto TEXT, ReferenciaFormaPago TEXT, CambioVenta "
                "REAL, TipoPagoCreCon Integer, ContienePagoVentaCredito TEXT, IdPagoWeb INTEGER, "
                "FechaHoraEnvioWeb TEXT, EnviadoWeb INTEGER, IdAlmacen INTEGER, ValorTipoCambio "
                "REAL, ClaveMoneda TEXT, MonedaExtranjera TEXT",
                "IdMovtoVenta, TipoMovimiento, ImporteMovimiento, IdVenta, TipoPago, Referencia, "
                "NumeroOrdenPedido, FechaMovto, ReferenciaFormaPago, CambioVenta, TipoPagoCreCon, "
                "ContienePagoVentaCredito, IdPagoWeb, FechaHoraEnvioWeb, EnviadoWeb, IdAlmacen, "
                "ValorTipoCambio, ClaveMoneda, MonedaExtranjera" },
              { "IdsSkims",
                  "IdSkim INTEGER PRIMARY KEY AUTOINCREMENT, IdSkimServidor INTEGER, IdTurno "
                  "INTEGER, IdTurnoServidor INTEGER, IdTipoSkim INTEGER, IdCaja INTEGER, Fecha "
                  "TEXT, Importe REAL, Baja TEXT, IdConceptoSkim INTEGER, IdEmpresa INTEGER, "
                  "ClaveMoneda TEXT, ValorTipoCambio REAL",
                  "IdSkim, IdSkimServidor, IdTurno, IdTurnoServidor, IdTipoSkim, IdCaja, Fecha, "
                  "Importe, Baja, IdConceptoSkim, IdEmpresa, ClaveMoneda, ValorTipoCambio" } };
    for (const auto& t : anteriores) {
        const QString tabla = QString::fromLatin1(t.tabla);
        bd.Ejecutar("CREATE TABLE Anterior (" + QString::fromLatin1(t.columnas) + ")");
        bd.Ejecutar(
            "INSERT INTO Anterior SELECT " + QString::fromLatin1(t.lista) + " FROM " + tabla);
        bd.Ejecutar("DROP TABLE " + tabla);
        bd.Ejecutar("ALTER TABLE Anterior RENAME TO " + tabla);
    }
    ActualizarTablasBD();

    EXPECT_EQ(ReimpresionDesdeCifras(1), Cifras(corte1));
    EXPECT_EQ(ReimpresionDesdeCifras(2), Cifras(corte2));

    A(QTime(12, 40));
    MartilloContado(30000);
    ASSERT_EQ(cajero.Abonar(credito, 6440).toStdString(), "");
    CorteLibro corte3;
    ASSERT_EQ(Cortar(QTime(12, 50), 48040, corte3).toStdString(), "");
    EXPECT_EQ(Caja(corte3.Ticket),
        "Depósitos: $ 300.00|Retiros: $ 0.00|Total a Entregar: $ 480.40|Efectivo Entregado: $ "
        "480.40|Faltante: $ 0.00");
    EXPECT_EQ(ReimpresionDesdeCifras(3), Cifras(corte3));
}

}
