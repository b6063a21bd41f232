#include "cashoffice/DevolucionesCorte.h"
#include "DevolucionesPrueba.h"
#include "cashoffice/LNDevoluciones.h"
#include "sales/ReembolsoVenta.h"

namespace {

// Returns of the returns register 5 as the cash cut finds them: sale 1 is a cash sale, sale 8
// of the same customer a credit sale.
class DevolucionesCorteTest : public DevolucionesPrueba {
protected:
    // A new return of `cantidad` pieces of sale line `linea`, confirmed when `confirmar`.
    int Devolucion(int linea, double cantidad, bool confirmar)
    {
        NuevaDevolucion();
        EXPECT_EQ(Agregar(cantidad, linea == 81 ? 8 : 1, linea).IdRespuesta, 0);
        if (confirmar) {
            EXPECT_EQ(LNDevoluciones::ConfirmarDevolucionActual(DevolucionesPrueba::Devolucion())
                          .IdRespuesta,
                0);
        }
        return DevolucionesPrueba::Devolucion().DevolucionActual.IdDevolucionLocal;
    }

    static QStringList Contado()
    {
        QStringList filas;
        for (const TDevolucion& d : LNDevoluciones::ObtenerDevolucionesContadoSinCorte())
            filas.append(
                d.Serie + QString::number(d.Folio) + '|' + QString::number(d.ImporteTotal, 'f', 2));
        return filas;
    }
};

// Each cash refund left the drawer once: the cut counts the confirmed returns of cash sales that
// no cut has counted, with their amount taxes included.
TEST_F(DevolucionesCorteTest, ElCorteCuentaLosReembolsosDeContadoUnaVez)
{
    const int contado = Devolucion(11, 2, true); // D10: 2 x 104.40 = 208.80
    Devolucion(11, 1, false); // D11 is still open
    Devolucion(81, 1, true); // DC20 comes from a credit sale: no cash left the drawer
    const int otra = Devolucion(11, 1, true); // D12: 104.40

    EXPECT_EQ(Contado(), QStringList({ "D10|208.80", "D12|104.40" }));

    LNDevoluciones::MarcarDevolucionEnCorte(contado);
    EXPECT_EQ(Contado(), QStringList({ "D12|104.40" }));
    LNDevoluciones::MarcarDevolucionEnCorte(otra);
    EXPECT_EQ(Contado(), QStringList());
}

struct CasoReparto {
    const char* nombre;
    double importe;
    QMap<QString, double> formas;
    QMap<QString, double> partes;
};

class RepartoReembolsoTest : public DevolucionesPrueba,
                             public ::testing::WithParamInterface<CasoReparto> { };

// The parts, worked by hand, always add up to the refund.
TEST_P(RepartoReembolsoTest, LasPartesSumanElReembolso)
{
    const CasoReparto& c = GetParam();
    const QMap<QString, double> partes = ReembolsoVenta::RepartirReembolso(c.importe, c.formas);
    ASSERT_EQ(partes.keys(), c.partes.keys());
    for (auto it = c.partes.cbegin(); it != c.partes.cend(); ++it)
        EXPECT_NEAR(partes.value(it.key()), it.value(), 1e-9) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RepartoReembolsoTest,
    ::testing::Values(
        CasoReparto { "SinPagosTodoEnEfectivo", 208.8, {}, { { "Efectivo", 208.8 } } },
        CasoReparto { "UnaForma", 50, { { "Tarjeta", 50 } }, { { "Tarjeta", 50 } } },
        // 208.80 / 313.20 = 2/3 of 13.20 and of 300.00.
        CasoReparto { "DosTerciosDeCadaForma", 208.8, { { "Efectivo", 13.2 }, { "Tarjeta", 300 } },
            { { "Efectivo", 8.8 }, { "Tarjeta", 200 } } },
        // A form that kept nothing (all of it went back as change) takes no part.
        CasoReparto { "FormaSinImporteNoToma", 40, { { "Efectivo", 0 }, { "Transferencia", 80 } },
            { { "Transferencia", 40 } } },
        // 100 / 3 = 33.33 twice; the last form takes the 33.34 left.
        CasoReparto { "ElUltimoTomaElResto", 100,
            { { "Efectivo", 10 }, { "Tarjeta", 10 }, { "Transferencia", 10 } },
            { { "Efectivo", 33.33 }, { "Tarjeta", 33.33 }, { "Transferencia", 33.34 } } }),
    [](const auto& info) { return std::string(info.param.nombre); });

}
