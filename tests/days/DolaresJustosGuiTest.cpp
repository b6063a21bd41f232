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

// Sale A-7 of 271.22 (3 x nails 50.00; 2 x milk 13.50 + 16 % IVA = 31.32; 5 x sweet bread
// 17.98 = 89.90) paid in dollars at 17.25. 271.22 / 17.25 = 15.7229: the page offered 15.72
// dollars, worth 271.17, and took them as the whole total, 0.05 short with nothing back. The
// least that cover it are 15.73: 15.73 x 17.25 = 271.3425, 271.34 pesos, and 0.12 goes back.
struct CasoDolaresJustos : CasoTabla {
    bool agil;
    const char* cambio; // the change as the page shows it
};

const CasoDolaresJustos casosDolaresJustos[] = {
    { { "General" }, false, "$ 0.12" },
    { { "Agil" }, true, "$0.12" },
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
    // The shift opens with 100.00, and a nail of 50.00 is paid exactly in pesos.
    VentaLibro clavo;
    clavo.Lineas = { { &CatalogoDia()[1], 1 } };
    clavo.Efectivo = 5000;
    ASSERT_EQ(cajero.VenderGeneral(clavo, 10000).toStdString(), "");
    libro.Ventas.push_back(clavo);

    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[1], 3, 0, true }, { &CatalogoDia()[2], 2, 0, true },
        { &CatalogoDia()[4], 5, 0, true } };
    venta.Forma = FormaPagoDia::Dolares;
    venta.Dolares = 1573;
    venta.TasaDolar = 1725;
    // On the general page 15.72 is refused first: 271.22 - 271.17 = 0.05 left to pay.
    venta.DolaresPropuestos = true;
    venta.Agil = c.agil;
    ASSERT_EQ(CuentasDia::Total(venta), 27122);
    ASSERT_EQ(
        (c.agil ? cajero.VenderAgil(venta) : cajero.VenderGeneral(venta, 0)).toStdString(), "");
    libro.Ventas.push_back(venta);

    EXPECT_EQ(Cambio(c.agil), c.cambio);
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteMovimiento, ValorTipoCambio, CambioVenta, "
                                      "ClaveMoneda, MonedaExtranjera FROM idsMovtosVentas WHERE "
                                      "IdVenta = %1 AND TipoMovimiento = 'A'")
                           .arg(venta.IdPedido)),
        QStringList { "15.73|17.25|0.12|USD|Dólar" });
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteTotal, ImportePagado, Saldo FROM IdsPedidos "
                                      "WHERE ID = %1")
                           .arg(venta.IdPedido)),
        QStringList { "271.22|271.22|0" });
    // The ticket prints what was charged, what was handed over and what went back.
    const QStringList ticket = Simplificadas(MemoFormato().Lines());
    for (const char* linea :
        { "Total: $ 271.22", "Dólar $ 15.73 USD", "TC: USD 17.25 $ 271.34", "Total Cambio $ 0.12" })
        EXPECT_TRUE(ticket.contains(QString::fromUtf8(linea))) << linea << '\n'
                                                               << ticket.join(u'\n').toStdString();
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");

    // The drawer: 100.00 + 50.00 + 271.3425 - 0.12 = 421.2225, 421.22 to the cent.
    CorteLibro corte;
    corte.Esperado = 42122;
    libro.Cortes.push_back(corte);
    ASSERT_EQ(cajero.Cortar(libro.Cortes.back()).toStdString(), "");
    EXPECT_TRUE(Simplificadas(libro.Cortes[0].Ticket).contains("Total a Entregar: $ 421.22"))
        << libro.Cortes[0].Ticket.join(u'\n').toStdString();
    EXPECT_EQ(ReglasDia::Corte(libro, 0).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DolaresJustosGuiTest, ::testing::ValuesIn(casosDolaresJustos), NombreCaso);

}
