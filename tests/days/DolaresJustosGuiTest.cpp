#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "core/ConfiguracionEstacion.h"
#include "core/settings/GuardadoConfiguracion.h"
#include "printing/MemoFormato.h"
#include "printing/MetodosImpresionUsuario.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentaAgil.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QLabel>

namespace {

// A sale paid in dollars at 17.25 with the dollars the page offers, after a nail of 50.00 paid in
// pesos on a shift opened with 100.00.
struct CasoDolaresJustos : CasoTabla {
    bool agil;
    std::vector<std::pair<int, int>> lineas; // catalogue index and quantity
    qint64 total; // centavos
    qint64 dolares; // cents of a dollar offered and taken
    const char* cambio; // as the page shows it
    const char* movimiento; // the stored dollar row
    const char* tipoCambio; // the ticket's line of what was handed over
    const char* cambioTicket;
    const char* entregar; // the cut's cash to deliver
};

// 3 x nails 50.00 + 2 x milk 13.50 + 16 % IVA (31.32) + 5 x sweet bread 17.98 (89.90) =
// 271.22. 271.22 / 17.25 = 15.7229: the page offered the nearest, 15.72, worth only 271.17, and
// took it as the whole total, 0.05 short with nothing back. The least that cover it are 15.73:
// 15.73 x 17.25 = 271.3425, 271.34 pesos, and 0.12 goes back. The drawer: 100.00 + 50.00 +
// 271.3425 - 0.12 = 421.2225, 421.22.
const std::vector<std::pair<int, int>> A7 = { { 1, 3 }, { 2, 2 }, { 4, 5 } };
// One milk, 13.50 + 16 % IVA = 15.66. 15.66 / 17.25 = 0.9078: the nearest, 0.91, covers it
// (0.90 are worth 15.525, 15.53), and was taken as the exact total with no change. 0.91 x 17.25 =
// 15.6975, 15.70 pesos: 0.04 goes back. The drawer: 100.00 + 50.00 + 15.6975 - 0.04 = 165.6575,
// 165.66.
const std::vector<std::pair<int, int>> Leche = { { 2, 1 } };

const CasoDolaresJustos casosDolaresJustos[] = {
    { { "DolaresDeMasAlRedondear" }, false, A7, 27122, 1573, "$ 0.12",
        "15.73|17.25|0.12|USD|Dólar", "TC: USD 17.25 $ 271.34", "Total Cambio $ 0.12",
        "Total a Entregar: $ 421.22" },
    { { "DolaresDeMasAlRedondearAgil" }, true, A7, 27122, 1573, "$0.12",
        "15.73|17.25|0.12|USD|Dólar", "TC: USD 17.25 $ 271.34", "Total Cambio $ 0.12",
        "Total a Entregar: $ 421.22" },
    { { "ElRedondeoYaCubre" }, false, Leche, 1566, 91, "$ 0.04", "0.91|17.25|0.04|USD|Dólar",
        "TC: USD 17.25 $ 15.70", "Total Cambio $ 0.04", "Total a Entregar: $ 165.66" },
    { { "ElRedondeoYaCubreAgil" }, true, Leche, 1566, 91, "$0.04", "0.91|17.25|0.04|USD|Dólar",
        "TC: USD 17.25 $ 15.70", "Total Cambio $ 0.04", "Total a Entregar: $ 165.66" },
};

class DolaresJustosGuiTest : public TiendaDia,
                             public ::testing::WithParamInterface<CasoDolaresJustos> {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 17.25");
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "IdTicketServidor, ImporteTotal, ImporteFormaPago) VALUES (1, 1, 10, '-1', "
                    "'-1')");
        // The station prints tickets, as its saved settings say.
        bd.Ejecutar("UPDATE IdsConfiguracion SET TipoImpresion = '"
            + CDConfiguracion::TextoTipoImpresion(true, false) + "'");
        CDConfiguracion::CargaMetodosDeImpresion();
    }

    void TearDown() override
    {
        TiendaDia::TearDown();
        CambiarEstacion().OlvidarMetodosImpresion();
    }

    QString Cambio(bool agil) const
    {
        return agil ? ventana.tbiVentaAgil->lblTotalCambioVentaAgil->text()
                    : ventana.tbitemMainPos->trectCatalogoDinamico->lblTotalCambioVenta->text();
    }
};

// Every ticket line with its blanks collapsed.
QStringList Simplificadas(const QStringList& ticket)
{
    QStringList lineas;
    for (const QString& l : ticket)
        lineas.append(l.simplified());
    return lineas;
}

TEST_P(DolaresJustosGuiTest, LosDolaresQueCubrenElTotalDanElCambioEnPesos)
{
    const CasoDolaresJustos& c = GetParam();
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    libro.Skims.push_back({ true, 10000, 0 });
    VentaLibro clavo;
    clavo.Lineas = { { &CatalogoDia()[1], 1 } };
    clavo.Efectivo = 5000;
    ASSERT_EQ(cajero.VenderGeneral(clavo, 10000).toStdString(), "");
    libro.Ventas.push_back(clavo);

    VentaLibro venta;
    for (const auto& [producto, cantidad] : c.lineas)
        venta.Lineas.push_back({ &CatalogoDia()[std::size_t(producto)], cantidad, 0, cantidad > 1 });
    venta.Forma = FormaPagoDia::Dolares;
    venta.Dolares = c.dolares;
    venta.TasaDolar = 1725;
    // The cashier takes the dollars offered; on the general page a cent less is refused first.
    venta.DolaresPropuestos = true;
    venta.Agil = c.agil;
    ASSERT_EQ(CuentasDia::Total(venta), c.total);
    ASSERT_EQ(
        (c.agil ? cajero.VenderAgil(venta) : cajero.VenderGeneral(venta, 0)).toStdString(), "");
    libro.Ventas.push_back(venta);

    EXPECT_EQ(Cambio(c.agil), c.cambio);
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteMovimiento, ValorTipoCambio, CambioVenta, "
                                      "ClaveMoneda, MonedaExtranjera FROM idsMovtosVentas WHERE "
                                      "IdVenta = %1 AND TipoMovimiento = 'A'")
                           .arg(venta.IdPedido)),
        QStringList { QString::fromUtf8(c.movimiento) });
    const QString total = CuentasDia::Pesos(c.total);
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteTotal, ImportePagado, Saldo FROM IdsPedidos "
                                      "WHERE ID = %1")
                           .arg(venta.IdPedido)),
        QStringList { total + u'|' + total + QStringLiteral("|0") });
    // The ticket prints what was charged, what was handed over and what went back.
    const QStringList ticket = Simplificadas(MemoFormato().Lines());
    for (const QString& linea : { QStringLiteral("Total: $ ") + total,
             QStringLiteral("Dólar $ %1 USD").arg(CuentasDia::Pesos(c.dolares)),
             QString::fromUtf8(c.tipoCambio), QString::fromUtf8(c.cambioTicket) })
        EXPECT_TRUE(ticket.contains(linea)) << linea.toStdString() << '\n'
                                            << ticket.join(u'\n').toStdString();
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");

    CorteLibro corte;
    corte.Esperado = CuentasDia::EfectivoCorte(libro, 0);
    libro.Cortes.push_back(corte);
    ASSERT_EQ(cajero.Cortar(libro.Cortes.back()).toStdString(), "");
    EXPECT_TRUE(Simplificadas(libro.Cortes[0].Ticket).contains(QString::fromUtf8(c.entregar)))
        << libro.Cortes[0].Ticket.join(u'\n').toStdString();
    EXPECT_EQ(ReglasDia::Corte(libro, 0).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DolaresJustosGuiTest, ::testing::ValuesIn(casosDolaresJustos), NombreCaso);

}
