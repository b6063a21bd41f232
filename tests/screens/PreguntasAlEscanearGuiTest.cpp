// A question or a notice raised while a scanner types: the keys of the codes typed with it never
// answer it; it waits for a key pressed on purpose, and the codes are rung up after it.

#include "EstacionVentaAgil.h"

#include "platform/ui/RetencionTeclas.h"
#include "screens/ConfirmacionVentaAgil.h"
#include "support/Casos.h"
#include "support/Escaner.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// How a run of codes is typed: the keyboard's milliseconds between two keys, and the Enters that
// follow each code (a second Enter is what a scanner set to add one sends).
struct CasoRitmo : CasoTabla {
    int intervaloMs;
    int enters;
};

const CasoRitmo Ritmos[] = {
    { { "A0msUnEnter" }, 0, 1 },
    { { "A1msUnEnter" }, 1, 1 },
    { { "A4msUnEnter" }, 4, 1 },
    { { "A10msUnEnter" }, 10, 1 },
    { { "A0msDosEnters" }, 0, 2 },
    { { "A1msDosEnters" }, 1, 2 },
    { { "A4msDosEnters" }, 4, 2 },
    { { "A10msDosEnters" }, 10, 2 },
};

// "Venta Ágil": P11 is scanned, the cashier presses Alt+C ("¿Está seguro que desea cancelar la
// venta?") and the scanner goes on with the next code at once. P11 100.00; P12 50.00 needs one
// Enter, P13 a second one to take its unit (a box of 12 x 2.00 = 24.00).
class PreguntaAgilAlEscanearGuiTest : public EstacionVentaAgil,
                                      public ::testing::WithParamInterface<CasoRitmo> {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->edtProductoVentaAgil->setFocus();
    }

    // Alt+C as the cashier presses it, queued behind the keys before it.
    void EncolarCancelarVenta()
    {
        QMetaObject::invokeMethod(
            &ventana,
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier); },
            Qt::QueuedConnection);
    }
};

TEST_P(PreguntaAgilAlEscanearGuiTest, LaPreguntaEsperaYElCodigoSeCobraDespues)
{
    const CasoRitmo& c = GetParam();
    // The next code: P12 with one Enter; with two, P13 (the first Enter shows its unit).
    const bool dosEnters = c.enters == 2;
    const QString siguiente = dosEnters ? QStringLiteral("P13\r\r") : QStringLiteral("P12\r");

    EncolarTeclas(&ventana, QStringLiteral("P11\r"), TRitmoTeclas::Seguidas, c.intervaloMs);
    EncolarCancelarVenta();
    EncolarTeclas(&ventana, siguiente, TRitmoTeclas::Seguidas, c.intervaloMs);
    EsperarCola(&ventana);
    QTest::qWait(PausaEntreTeclasMs + 100);

    // The question is still asked, on "Cancelar"; the scanned code and its Enter wait.
    TConfirmacionVentaAgil* pregunta = Pagina()->recFondoConfirmacion;
    ASSERT_TRUE(pregunta->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), pregunta->Cancelar);
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer1 $100.00" }));
    EXPECT_EQ(Ventas(), QStringList({ "1|1|100|100" }));

    // Enter on purpose keeps the sale; the code is rung up after it.
    TeclaDeliberada(Qt::Key_Return);
    ASSERT_TRUE(EsperarHasta([&] { return TextosLineas().size() == 2; }, 3000))
        << TextosLineas().join(',').toStdString();

    EXPECT_FALSE(pregunta->isVisible());
    EXPECT_FALSE(Pagina()->lblVentaCancelada->isVisible());
    const QString segunda = dosEnters ? "recContainer2 $24.00" : "recContainer2 $50.00";
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer1 $100.00", segunda }));
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), dosEnters ? "$124.00 MXN" : "$150.00 MXN");
    EXPECT_EQ(Ventas(), QStringList({ dosEnters ? "1|1|124|124" : "1|1|150|150" }));
    EXPECT_FALSE(Pagina()->DrawerVisible());
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "");
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreguntaAgilAlEscanearGuiTest, ::testing::ValuesIn(Ritmos), NombreCaso);

}
