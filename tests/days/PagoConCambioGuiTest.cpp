#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "support/Casos.h"

namespace {

// A sale of 299.98 (2 hammers, 2 x 100.00 + 16 % IVA = 232.00; nails 50.00; sweet bread 17.98)
// paid on the general or the agile page, in pesos or in dollars at 17.50. The stored payment row
// holds what the customer handed over, in its currency, and the change handed back in pesos:
// received less change is 299.98. A generated day once read the 300.00 received and 0.02 change
// of a cash payment as a fault.
struct CasoPagoConCambio : CasoTabla {
    bool agil;
    qint64 efectivo; // pesos typed, in cents
    qint64 dolares; // dollars typed, in cents of a dollar
    const char* pago; // ImporteMovimiento|ValorTipoCambio|CambioVenta|ClaveMoneda
};

const CasoPagoConCambio casosPagoConCambio[] = {
    // 300.00 - 299.98 = 0.02 back.
    { { "PesosConCambio" }, false, 30000, 0, "300|1|0.02|MXN" },
    { { "PesosConCambioAgil" }, true, 30000, 0, "300|1|0.02|MXN" },
    // 299.98 / 17.50 = 17.1417: 17.14 dollars are worth 299.95, short; 17.15 are worth
    // 300.125, 300.13, and 300.13 - 299.98 = 0.15 back in pesos.
    { { "DolaresQueCubren" }, false, 0, 1715, "17.15|17.5|0.15|USD" },
    { { "DolaresQueCubrenAgil" }, true, 0, 1715, "17.15|17.5|0.15|USD" },
    // 18 x 17.50 = 315.00; 315.00 - 299.98 = 15.02 back in pesos.
    { { "DolaresConCambio" }, false, 0, 1800, "18|17.5|15.02|USD" },
    { { "DolaresConCambioAgil" }, true, 0, 1800, "18|17.5|15.02|USD" },
};

class PagoConCambioGuiTest : public TiendaDia,
                             public ::testing::WithParamInterface<CasoPagoConCambio> {
protected:
    static VentaLibro Venta(qint64 efectivo, qint64 dolares)
    {
        VentaLibro v;
        v.Lineas = { { &CatalogoDia()[0], 2, 0, true }, { &CatalogoDia()[1], 1 },
            { &CatalogoDia()[4], 1 } };
        v.Forma = dolares > 0 ? FormaPagoDia::Dolares : FormaPagoDia::Efectivo;
        v.Efectivo = efectivo;
        v.Dolares = dolares;
        return v;
    }
};

TEST_P(PagoConCambioGuiTest, ElPagoGuardaLoRecibidoYElCambioDado)
{
    const CasoPagoConCambio& c = GetParam();
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta = Venta(c.agil ? 29998 : c.efectivo, c.agil ? 0 : c.dolares);
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    if (c.agil) {
        venta = Venta(c.efectivo, c.dolares);
        venta.Agil = true;
        ASSERT_EQ(cajero.VenderAgil(venta).toStdString(), "");
    }

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE "
                                      "IdVenta = %1 AND TipoMovimiento = 'C'")
                           .arg(venta.IdPedido)),
        QStringList { "299.98" });
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteMovimiento, ValorTipoCambio, CambioVenta, "
                                      "ClaveMoneda FROM idsMovtosVentas WHERE IdVenta = %1 AND "
                                      "TipoMovimiento = 'A'")
                           .arg(venta.IdPedido)),
        QStringList { c.pago });
    // The day's own rules read the same payment as sound.
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoConCambioGuiTest, ::testing::ValuesIn(casosPagoConCambio), NombreCaso);

}
