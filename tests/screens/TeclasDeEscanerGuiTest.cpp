// Both sale pages fed at scanner speed: every key queued at the window before the first is
// handled, as a scanner or a fast cashier types them.

#include "EstacionVentaAgil.h"
#include "EstacionVentas.h"

#include "support/Casos.h"
#include "support/Escaner.h"
#include "support/ImpresionQt.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// "Venta Ágil": P13 needs two Enters (the first shows its unit, boxes of 12; the second adds it),
// P11 one.
struct CasoAgil : CasoTabla {
    QString teclas;
    TRitmoTeclas ritmo;
    QStringList lineas;
    const char* total;
    bool drawer;
    const char* venta; // stored header: id, status, total, balance
    const char* mensaje = ""; // said under the entry
};

const QString CincoP13YUnP11 = QStringLiteral("P13\r\r").repeated(5) + "P11\r";

// A box of P13 is 12 x 2.00 = 24.00; five boxes on one line, 120.00; P11 100.00: 220.00.
const CasoAgil CasosAgil[] = {
    { { "CincoConUnidadYUnoSinUnidad" }, CincoP13YUnP11, TRitmoTeclas::Seguidas,
        { "recContainer1 $120.00", "recContainer2 $100.00" }, "$220.00 MXN", false, "1|1|220|220" },
    // Each key pressed before the one before it is let go: the next code's first key comes
    // before the release of the Enter that adds the line.
    { { "CincoConUnidadYUnoSinUnidadSolapadas" }, CincoP13YUnP11, TRitmoTeclas::Solapadas,
        { "recContainer1 $120.00", "recContainer2 $100.00" }, "$220.00 MXN", false, "1|1|220|220" },
    // The Enter after P11's is typed on the empty entry: it does nothing, the payment opens by
    // its own keys.
    { { "EnterEnLaEntradaVaciaNoPaga" }, "P11\r\r", TRitmoTeclas::Solapadas,
        { "recContainer1 $100.00" }, "$100.00 MXN", false, "1|1|100|100" },
    // An unknown code between two products, with one Enter and with the two a product with units
    // takes: refused, and P12 after it is rung up, 100.00 + 50.00.
    { { "DesconocidoConUnEnter" }, "P11\rX999\rP12\r", TRitmoTeclas::Seguidas,
        { "recContainer1 $100.00", "recContainer2 $50.00" }, "$150.00 MXN", false, "1|1|150|150" },
    { { "DesconocidoConDosEnter" }, "P11\rX999\r\rP12\r", TRitmoTeclas::Seguidas,
        { "recContainer1 $100.00", "recContainer2 $50.00" }, "$150.00 MXN", false, "1|1|150|150" },
    { { "DesconocidoConDosEnterSolapadas" }, "P11\rX999\r\rP12\r", TRitmoTeclas::Solapadas,
        { "recContainer1 $100.00", "recContainer2 $50.00" }, "$150.00 MXN", false, "1|1|150|150" },
    // The unknown code last: its refusal stays under the entry, and its second Enter pays nothing.
    { { "DesconocidoAlFinal" }, "P11\rX999\r\r", TRitmoTeclas::Solapadas,
        { "recContainer1 $100.00" }, "$100.00 MXN", false, "1|1|100|100",
        "Ocurrió un error al agregar el producto a la venta" },
};

class AgilAVelocidadDeEscanerGuiTest : public EstacionVentaAgil,
                                       public ::testing::WithParamInterface<CasoAgil> {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->edtProductoVentaAgil->setFocus();
    }
};

TEST_P(AgilAVelocidadDeEscanerGuiTest, CadaEnterLlegaADondeIba)
{
    const CasoAgil& c = GetParam();

    TeclearComoEscaner(&ventana, c.teclas, c.ritmo);

    EXPECT_EQ(TextosLineas(), c.lineas) << Pagina()->lblMensajeVentaAgil->text().toStdString();
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), c.total);
    EXPECT_EQ(Pagina()->DrawerVisible(), c.drawer);
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "");
    EXPECT_EQ(Ventas(), QStringList({ c.venta }));
    EXPECT_EQ(Pagina()->lblMensajeVentaAgil->text(), QString::fromUtf8(c.mensaje));
    // Said under the entry, not beside it, and never in a box.
    const QWidget* entrada = Pagina()->edtProductoVentaAgil;
    EXPECT_GE(Pagina()->lblMensajeVentaAgil->mapTo(Pagina(), QPoint()).y(),
        entrada->mapTo(Pagina(), QPoint(0, entrada->height())).y());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AgilAVelocidadDeEscanerGuiTest, ::testing::ValuesIn(CasosAgil), NombreCaso);

// "Nueva Venta", code tab: a quantity goes before a barcode ("2*7501" is two P11); before P11,
// its product number, it is refused in words under the code edit, and the code after it is
// still read. P14 (barcode 7514) is one more product.
struct CasoGeneral : CasoTabla {
    const char* teclas;
    TRitmoTeclas ritmo;
    const char* aviso; // lblErrorCodigoCaptura
    const char* codigos; // grid column 0, joined by ","
    const char* cantidades; // grid column 2
};

const CasoGeneral CasosGeneral[] = {
    { { "CantidadYCodigoDeBarras" }, "2*7501\r7514\r", TRitmoTeclas::Seguidas, "", "P11,P14",
        "2.00,1.00" },
    { { "CantidadYNumeroDeProducto" }, "2*P11\r", TRitmoTeclas::Seguidas,
        "P11 no es un código de barras: la cantidad con * solo se indica antes del código de "
        "barras del producto",
        "", "" },
    { { "ElCodigoTrasElRechazoSeLee" }, "2*P11\r7514\r", TRitmoTeclas::Seguidas, "", "P14",
        "1.00" },
    { { "ElCodigoTrasElRechazoSeLeeSolapadas" }, "2*P11\r7514\r", TRitmoTeclas::Solapadas, "",
        "P14", "1.00" },
};

class GeneralAVelocidadDeEscanerGuiTest : public EstacionVentas,
                                          public ::testing::WithParamInterface<CasoGeneral> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (14, 14, 'P14', '7514', "
                    "'Pinzas de corte', 'PZA', 30, 0, 1)");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->trectCodigosClick();
        ASSERT_EQ(QApplication::focusWidget(), Pagina()->edtCodigoEscaner);
    }
};

TEST_P(GeneralAVelocidadDeEscanerGuiTest, LaCantidadVaAntesDelCodigoDeBarras)
{
    const CasoGeneral& c = GetParam();

    TeclearComoEscaner(&ventana, QString::fromUtf8(c.teclas), c.ritmo);

    EXPECT_EQ(Pagina()->lblErrorCodigoCaptura->text(), QString::fromUtf8(c.aviso));
    EXPECT_EQ(Columna(0).join(','), c.codigos);
    EXPECT_EQ(Columna(2).join(','), c.cantidades);
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), Pagina()->edtCodigoEscaner);
    // The refusal is said under the edit, never beside it, where it took the edit's width.
    const QWidget* edit = Pagina()->edtCodigoEscaner;
    EXPECT_GE(Pagina()->lblErrorCodigoCaptura->mapTo(&ventana, QPoint()).y(),
        edit->mapTo(&ventana, QPoint(0, edit->height())).y());
    // No box, not even an empty one, stood in the way of the keys.
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeneralAVelocidadDeEscanerGuiTest, ::testing::ValuesIn(CasosGeneral), NombreCaso);

}
