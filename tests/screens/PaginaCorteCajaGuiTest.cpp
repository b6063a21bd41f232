/*
 * Follows the cash cut page from its confirm button, through the panel that asks for the cash
 * handed over, to the call that generates the cut. That call goes through a hook shared by the
 * whole program, which the fixture replaces with a recorder and puts back afterwards. The recorder
 * keeps the arguments, may act in the middle of the call and answers what the test chose, so the
 * tests can check repeated keys, failures and the state during a cut. The seeded sales and cash
 * movements come from the base fixture.
 */
#include "screens/PaginaCorteCaja.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/GanchosCorteCaja.h"
#include "cashoffice/VentasCorte.h"
#include "support/Casos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <vector>

namespace {

// The arguments of one call to the ticket unit, copied so that they can be checked after it has
// returned.
struct LlamadaCorte {
    int IdCorte;
    TVentanaCorte Ventana;
    double EfectivoEntregado;
};

// The cut page over the seeded sales, with the ticket unit replaced by a recorder that answers
// `fin` and may run `alGenerar` inside the call.
class PaginaCorteCajaGuiTest : public VentasCorte {
protected:
    void SetUp() override
    {
        VentasCorte::SetUp();
        ventana.resize(1190, 680);
        // Kept for TearDown. The replacement captures this fixture, so leaving it installed would
        // let a later cut call into a destroyed object.
        anterior = GanchosCorteCaja().GenerarCorteCaja;
        GanchosCorteCaja().GenerarCorteCaja
            = [this](int id, const TVentanaCorte& v, double entregado) {
                  llamadas.push_back({ id, v, entregado });
                  // Runs while the page is still waiting for its answer, which is how a test sees
                  // or disturbs a cut in progress.
                  if (alGenerar)
                      alGenerar();
                  // Read at the moment of the call, so a test may change the answer after SetUp.
                  return fin;
              };
        Pagina()->PrepararPagina();
    }

    void TearDown() override
    {
        // Put back while the fixture is still alive, before the base takes down its own part.
        GanchosCorteCaja().GenerarCorteCaja = anterior;
        VentasCorte::TearDown();
    }

    TPaginaCorteCaja* Pagina() const { return ventana.tbItemCorteCaja; }
    QWidget* Overlay() const { return Pagina()->recEfectivoEntregado; }

    void Confirmar() const { Pagina()->spdbtnConfirmaCorteDeCaja->click(); }

    void PulsarEnter() const { QTest::keyClick(Pagina()->edtEfectivoEntregado, Qt::Key_Return); }

    std::vector<LlamadaCorte> llamadas;
    std::function<void()> alGenerar;
    // What the recorder answers. { true } ends the flow and closes the panel, {} leaves the panel
    // open, and { true, false } closes it without showing the cut as made.
    TFinCorte fin { true };
    decltype(TGanchosCorteCaja::GenerarCorteCaja) anterior;
};

TEST_F(PaginaCorteCajaGuiTest, ConfirmarAbreElEfectivoEntregadoVacioYEnfocado)
{
    // Text left from earlier, to show that opening the panel clears it.
    Pagina()->edtEfectivoEntregado->setText("55");
    Confirmar();
    ASSERT_FALSE(Overlay()->isHidden());
    EXPECT_EQ("", Pagina()->edtEfectivoEntregado->text());
    EXPECT_TRUE(Pagina()->edtEfectivoEntregado->isEnabled());
    // The tabs are disabled while the panel is open, so the page behind cannot be used.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_TRUE(Pagina()->layConfirmaCorteDeCaja->isHidden());
    EXPECT_FALSE(Pagina()->lblConfirmarCorte->isHidden());
}

TEST_F(PaginaCorteCajaGuiTest, VolverALaPaginaNoMuestraElBotonSinPermiso)
{
    // Hidden here as it is for a user without the permission; preparing the page again must not
    // bring it back.
    Pagina()->trectbtnConfirmaCorteDeCaja->setVisible(false);
    Pagina()->PrepararPagina();
    EXPECT_TRUE(Pagina()->trectbtnConfirmaCorteDeCaja->isHidden());
    EXPECT_FALSE(Pagina()->layConfirmaCorteDeCaja->isHidden());
}

TEST_F(PaginaCorteCajaGuiTest, UnSegundoPuntoSeIgnora)
{
    Confirmar();
    // The second point is dropped and the digit after it is kept: "12.5.0" ends as "12.50".
    QTest::keyClicks(Pagina()->edtEfectivoEntregado, "12.5.0");
    EXPECT_EQ("12.50", Pagina()->edtEfectivoEntregado->text());
}

TEST_F(PaginaCorteCajaGuiTest, EnterDosVecesHaceUnSoloCorteConLaVentanaYElEfectivo)
{
    // The second Enter comes from inside the first call. If the page let it through, each call
    // would press Enter again and start another.
    alGenerar = [this] { PulsarEnter(); };
    Confirmar();
    QTest::keyClicks(Pagina()->edtEfectivoEntregado, "1200.5");
    PulsarEnter();

    ASSERT_EQ(1u, llamadas.size());
    EXPECT_EQ(0, llamadas[0].IdCorte);
    // 1200.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(1200.5, llamadas[0].EfectivoEntregado);
    EXPECT_EQ(QDateTime(QDate(2024, 3, 4), QTime(18, 0)), llamadas[0].Ventana.Desde);
    EXPECT_EQ(QDateTime(QDate(2024, 3, 5), QTime(12, 0)), llamadas[0].Ventana.Hasta);
    EXPECT_TRUE(Overlay()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(Pagina()->layConfirmaCorteDeCaja->isHidden());
    EXPECT_TRUE(Pagina()->spdbtnConfirmaCorteDeCaja->isEnabled());
    EXPECT_FALSE(Cajon().CorteCajaEnProceso());
    // The 5.71 dollars of sale 2 count as the drawer holds them, 5.71 x 17.5 = 99.925; the open
    // shift's 1000 deposit dated before the last cut counts too, as no cut took it.
    EXPECT_NEAR(2991.925, Cajon().EfectivoAEntregarCorte(), 1e-9);
}

TEST_F(PaginaCorteCajaGuiTest, MientrasSeHaceElCorteElBotonEstaDeshabilitado)
{
    // Starts as true, so the check below fails if the recorder never ran.
    bool habilitado = true;
    // Sampled inside the call, because by the time the click returns the button is enabled again.
    alGenerar = [&] { habilitado = Pagina()->spdbtnConfirmaCorteDeCaja->isEnabled(); };
    Confirmar();
    Pagina()->spdbtnAceptarCorteCaja->click();
    ASSERT_EQ(1u, llamadas.size());
    EXPECT_FALSE(habilitado);
    EXPECT_TRUE(Pagina()->spdbtnConfirmaCorteDeCaja->isEnabled());
}

// What to delete from the seeded data, how many cuts should follow and which messages should
// appear.
struct CasoSinCorte : CasoTabla {
    const char* limpieza;
    int cortes;
    QStringList mensajes;
};

class PaginaCorteCajaSinVentas : public PaginaCorteCajaGuiTest,
                                 public ::testing::WithParamInterface<CasoSinCorte> { };

// Sales or cash movements are each enough for a cut; it is refused when both are missing.
const CasoSinCorte CasosSinCorte[] = {
    { { "NadaQueCortar" }, "DELETE FROM IdsPedidos; DELETE FROM IdsSkims", 0,
        { "No se encontraron registros de ventas o movimientos de efectivo para aplicar corte" } },
    { { "SoloSkimsHaceElCorte" }, "DELETE FROM IdsPedidos", 1, {} },
    { { "SoloVentasHaceElCorte" }, "DELETE FROM IdsSkims", 1, {} },
};

TEST_P(PaginaCorteCajaSinVentas, CortaSoloConVentasOMovimientos)
{
    bd.Ejecutar(GetParam().limpieza);
    Confirmar();
    PulsarEnter();
    EXPECT_EQ(size_t(GetParam().cortes), llamadas.size());
    EXPECT_EQ(GetParam().mensajes, mensajes.Textos());
    // The panel stays open exactly when no cut was made, and closes after one.
    EXPECT_EQ(GetParam().cortes == 0, !Overlay()->isHidden());
    EXPECT_FALSE(Cajon().CorteCajaEnProceso());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, PaginaCorteCajaSinVentas, ::testing::ValuesIn(CasosSinCorte), NombreCaso);

TEST_F(PaginaCorteCajaGuiTest, VentaAbiertaConAjusteFalsoNoAbreElEfectivoEntregado)
{
    bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                "('GenerarCorteCajaSiHayVentasAbiertas', 'False', 1)");
    // The open sale 5 is named by its series and folio.
    bd.Ejecutar("UPDATE IdsPedidos SET Serie = 'A', FolioVenta = '5' WHERE ID = 5");
    // The open sale is found at this first step, so the cash is never asked for.
    Confirmar();
    EXPECT_TRUE(Overlay()->isHidden());
    EXPECT_EQ(QStringList { "No se puede generar el corte ya que existen ventas en estatus "
                            "abiertas: A-5" },
        mensajes.Textos());
}

TEST_F(PaginaCorteCajaGuiTest, UnEfectivoQueNoEsNumeroSeInformaSinCorte)
{
    Confirmar();
    // setText() skips the filter on typed keys, which would have dropped the second point, so the
    // bad number reaches the conversion.
    Pagina()->edtEfectivoEntregado->setText("1..2");
    PulsarEnter();
    EXPECT_TRUE(llamadas.empty());
    ASSERT_EQ(1, mensajes.Textos().size());
    EXPECT_TRUE(mensajes.Textos()[0].startsWith("EConvertError Error al confirmar el corte de "
                                                "caja : "))
        << mensajes.Textos()[0].toStdString();
    // The mark of a cut in progress is taken off even though the conversion failed.
    EXPECT_FALSE(Cajon().CorteCajaEnProceso());
    EXPECT_FALSE(Overlay()->isHidden());
}

TEST_F(PaginaCorteCajaGuiTest, UnCorteQueNoTerminaDejaAbiertoElEfectivoEntregado)
{
    fin = {};
    Confirmar();
    PulsarEnter();
    EXPECT_EQ(1u, llamadas.size());
    EXPECT_FALSE(Overlay()->isHidden());
    // Asked relative to the page, because the open panel keeps the tabs disabled and isEnabled()
    // would be false through that ancestor.
    EXPECT_TRUE(Pagina()->spdbtnConfirmaCorteDeCaja->isEnabledTo(Pagina()));
}

// The ticket unit reported a failed save: the flow ended, but no cut is said to be made.
TEST_F(PaginaCorteCajaGuiTest, UnCorteQueNoSeGuardoNoSeDaPorRealizado)
{
    // The flow ended but the save did not succeed: the panel closes while the notice of a cut made
    // stays hidden.
    fin = { true, false };
    Confirmar();
    PulsarEnter();
    EXPECT_EQ(1u, llamadas.size());
    EXPECT_TRUE(Overlay()->isHidden());
    EXPECT_TRUE(Pagina()->lytCorteConfirmado->isHidden());
}

TEST_F(PaginaCorteCajaGuiTest, CancelarCierraElEfectivoEntregado)
{
    Confirmar();
    Pagina()->spdbtnCancelarEfectivoEntregado->click();
    EXPECT_TRUE(Overlay()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(Pagina()->layConfirmaCorteDeCaja->isHidden());
    // Cancelling never reaches the ticket unit.
    EXPECT_TRUE(llamadas.empty());
}

// From the keyboard alone: Enter on the "Confirmar Corte" twin opens the cash handed over, Enter
// held on its "Aceptar" twin generates the cut once, Space on "Cancelar" closes it.
TEST_F(PaginaCorteCajaGuiTest, LosGemelosConfirmanAceptanYCancelanUnaVez)
{
    // The unfinished answer keeps the panel open after the first Enter, so the repeated key still
    // finds its button there.
    fin = {};
    QTest::keyClick(Pagina()->btnFocusConfirmarCorte, Qt::Key_Return);
    ASSERT_FALSE(Overlay()->isHidden());

    QTest::keyPress(Pagina()->btnfocusAceptarCorteCaja, Qt::Key_Return);
    // The last argument marks the press as an auto-repeat, as a held key sends it. It must not
    // count as a second acceptance.
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Pagina()->btnfocusAceptarCorteCaja, &repetida);
    EXPECT_EQ(1u, llamadas.size());
    ASSERT_FALSE(Overlay()->isHidden());

    QTest::keyClick(Pagina()->btnFocusCancelarEfectivoEntregado, Qt::Key_Space);
    EXPECT_TRUE(Overlay()->isHidden());
    EXPECT_EQ(1u, llamadas.size());
}
}
