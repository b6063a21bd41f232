#include "sales/VentaPagadaPrueba.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QProcess>

namespace {

// A program killed while it stores a sale: before the commit nothing of it stays and the folio
// is not taken; after it the whole sale stays with the folio advanced.
struct CasoMuerte : CasoTabla {
    const char* punto;
    bool completa;
};

const CasoMuerte casosMuerte[] = {
    { { "TrasElEncabezado" }, "encabezado", false },
    { { "TrasUnaLinea" }, "linea", false },
    { { "TrasElCargo" }, "cargo", false },
    { { "TrasUnPago" }, "pago", false },
    { { "AntesDelCommit" }, "antes-commit", false },
    { { "TrasElCommit" }, "despues-commit", true },
};

class VentaInterrumpidaTest : public VentaPagadaPrueba,
                              public ::testing::WithParamInterface<CasoMuerte> { };

TEST_P(VentaInterrumpidaTest, QuedaLaVentaEnteraONada)
{
    QProcess hijo;
    hijo.start(QStringLiteral(VENTA_INTERRUMPIDA),
        { bd.Carpeta(), QString::fromLatin1(GetParam().punto) });
    ASSERT_TRUE(hijo.waitForFinished(120000));

    EXPECT_EQ(hijo.exitStatus(), QProcess::CrashExit) << hijo.exitCode();
    if (GetParam().completa) {
        EXPECT_EQ(Cuentas(), "1 2 1 1 2 1");
        EXPECT_EQ(FolioCaja(), "16");
        EXPECT_EQ(bd.Filas("SELECT NumeroOrden FROM IdsPedidos"), QStringList({ "A15" }));
    } else {
        EXPECT_EQ(Cuentas(), "0 0 0 0 0 0");
        EXPECT_EQ(FolioCaja(), "15");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VentaInterrumpidaTest, ::testing::ValuesIn(casosMuerte), NombreCaso);

}
