/*
 * Exercises the settings page against a seeded database: what it shows after loading, and what
 * stays in the session when the user leaves without saving. The fixture inserts the rows, loads
 * the stored choice into the session as a sign-in would, and leaves the page closed. A test then
 * changes the rows or the session if it needs to, and only afterwards calls AbrirPagina, because
 * that is when the page's data is read. The results are checked on the page's controls, in the
 * session's registers and in the recorded message boxes.
 */
#include "shell/settings/PantallaConfiguracion.h"

#include "core/EstacionPrueba.h"
#include "core/Sesion.h"
#include "core/login/LNConfiguracion.h"
#include "core/login/UsuarioNormalizado.h"
#include "masterdata/CargaConfiguracion.h"
#include "masterdata/SesionUsuario.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaVentas.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"

#include <QStackedWidget>

#include <functional>

namespace {

// Juan (seller 20) with warehouses "Centro" (sale registers "Caja 1" A 15 and "Caja 2" B 40,
// return register "Dev 1") and "Norte" (sale register "Caja N"); his row chooses "Caja 2".
class PantallaConfiguracionGuiTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar(
            "INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdTipoLicencia) VALUES (1, 'E1', 1)");
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa) VALUES (3, 'Centro', "
                    "1), (4, 'Norte', 1)");
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, IdVendedorAsociado, NumeroSucursal, "
                    "NumeroCaja, NumeroCajaDevolucion, IdEmpresa) VALUES ('juan', 20, 'Centro', "
                    "'Caja 2', 'Dev 1', 1)");
        // TipoCaja separates the sale registers (1) from the return register "Dev 1" (2). Each
        // register has its own series and folio, so a wrong choice shows up in the series as well
        // as in the name.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdAlmacen, "
                    "Almacen, SerieVenta, FolioVenta, TipoCaja, UsaSerieFolio, IdEmpresa, Usuario) "
                    "VALUES (20, 1, 'Caja 1', 3, 'Centro', 'A', '15', 1, '-1', 1, 'juan'), "
                    "(20, 2, 'Caja 2', 3, 'Centro', 'B', '40', 1, '-1', 1, 'juan'), "
                    "(20, 5, 'Dev 1', 3, 'Centro', 'DV', '7', 2, '-1', 1, 'juan'), "
                    "(20, 6, 'Caja N', 4, 'Norte', 'N', '3', 1, '-1', 1, 'juan')");
        // The sign-in's loading of the stored row.
        CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
        CDConfiguracion::CargarCajaDelUsuario();
        // A failure here leaves SetUp before p is assigned; googletest then skips the test body,
        // so no test runs with a null page.
        ASSERT_EQ(Sesion().CajaVenta().IdCaja, 2);
        p = ventana.tbitemConfPrincipal;
    }

    // The menu's loading of the page, then the page shown.
    void AbrirPagina()
    {
        // Reads the rows as they are now, so whatever a test changed after SetUp takes effect
        // here.
        CDConfiguracion::CargarConfiguracion();
        ventana.TabControl1->setCurrentWidget(p);
    }

    ContestadorMensajes mensajes;
    TPaginaConfiguracion* p = nullptr;
};

struct CasoAbrirCerrar : CasoTabla {
    std::function<void(TPaginaConfiguracion*)> cambios; // what the user does before leaving
};

// Each case touches only the page's controls and never saves, so all of them share the same
// expected session.
const CasoAbrirCerrar casosAbrirCerrar[] = {
    { { "SoloAbrir" }, [](TPaginaConfiguracion*) {} },
    { { "OtraCajaSinGuardar" },
        [](TPaginaConfiguracion* p) { p->cbNumeroCaja->setCurrentText("Caja 1"); } },
    { { "OtroAlmacenSinGuardar" },
        [](TPaginaConfiguracion* p) {
            // The warehouse goes first: "Caja N" belongs to "Norte", and a combo box that is not
            // editable keeps its choice when asked for a text it does not list.
            p->cbAlmacenSucursal->setCurrentText("Norte");
            p->cbNumeroCaja->setCurrentText("Caja N");
        } },
    { { "SinCajaDeDevolucionSinGuardar" },
        [](TPaginaConfiguracion* p) { p->cmbCajaDevoluciones->setCurrentIndex(-1); } },
};

class AbrirCerrarConfiguracionTest : public PantallaConfiguracionGuiTest,
                                     public ::testing::WithParamInterface<CasoAbrirCerrar> { };

TEST_P(AbrirCerrarConfiguracionTest, LaCajaActualNoCambiaSinGuardar)
{
    // Empties the return register that SetUp may have left, so that "Dev 1" below can only come
    // from loading the page.
    CambiarSesion().ElegirCajaDevolucion({});
    AbrirPagina();
    ASSERT_EQ(p->cbNumeroCaja->currentText(), "Caja 2");
    EXPECT_EQ(p->edtSerieVentas->text(), "B");
    EXPECT_EQ(Sesion().CajaDevolucion().Caja, "Dev 1")
        << "loading makes the page's choices current";

    GetParam().cambios(p);
    // Leaving the page is the moment at which an unsaved choice could slip into the session.
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);

    // In "OtraCajaSinGuardar", for example, a leaked choice would give register 1, "Caja 1" and
    // series A instead of 2, "Caja 2" and B.
    EXPECT_EQ(Sesion().CajaVenta().IdCaja, 2);
    EXPECT_EQ(Sesion().CajaVenta().Caja, "Caja 2");
    EXPECT_EQ(Sesion().CajaVenta().SerieVenta, "B");
    EXPECT_EQ(Sesion().CajaDevolucion().Caja, "Dev 1");
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbrirCerrarConfiguracionTest, ::testing::ValuesIn(casosAbrirCerrar), NombreCaso);

// A stored register that the warehouse no longer has is not replaced by the first one.
TEST_F(PantallaConfiguracionGuiTest, UnaCajaGuardadaAusenteQuedaSinEleccion)
{
    bd.Ejecutar("UPDATE IdsConfiguracion SET NumeroCaja = 'Caja 9', NumeroCajaDevolucion = "
                "'Dev 9' WHERE Usuario = 'juan'");
    AbrirPagina();

    EXPECT_EQ(p->cbNumeroCaja->currentIndex(), -1);
    // The list itself is still filled: "Caja 1" and "Caja 2" of "Centro". "Caja N" is in the other
    // warehouse and "Dev 1" is a return register.
    EXPECT_EQ(p->cbNumeroCaja->count(), 2);
    EXPECT_FALSE(p->edtSerieVentas->isEnabled());
    EXPECT_FALSE(p->edtFolioVentas->isEnabled());
    EXPECT_EQ(p->edtSerieVentas->text(), "");
    EXPECT_EQ(p->edtFolioVentas->text(), "");
    EXPECT_EQ(p->cmbCajaDevoluciones->currentIndex(), -1);
    EXPECT_FALSE(p->edtSerieDevConfig->isEnabled());
    EXPECT_NE(Sesion().CajaVenta().Caja, "Caja 1");
}

TEST_F(PantallaConfiguracionGuiTest, SinAlmacenesNiCajasDeDevolucionLasSeriesSeDeshabilitan)
{
    // The rows of IdsAlmacenes stay; losing the seller's registers is enough to disable the series
    // and folio boxes.
    bd.Ejecutar("DELETE FROM idsInformacionVendedor");
    AbrirPagina();

    EXPECT_FALSE(p->edtSerieVentas->isEnabled());
    EXPECT_FALSE(p->edtFolioVentas->isEnabled());
    EXPECT_FALSE(p->edtSerieDevConfig->isEnabled());
    EXPECT_FALSE(p->edtFolioDevolucionesConfig->isEnabled());
}

TEST_F(PantallaConfiguracionGuiTest, TicketSinImpresorasLoDiceYSeDesmarca)
{
    AbrirPagina();
    // Emptied by hand so that the result does not depend on the printers of the machine running
    // the test.
    p->cbTicketImpresora->clear();
    p->chbxRemisionConf->setChecked(true);

    // click() checks the box before its handlers run, so a refusal has to take the mark off again
    // and leave "Remisión" as it was.
    p->chbxTicketConf->click();

    EXPECT_EQ(mensajes.Textos(), QStringList({ "No se encontraron impresoras en el sistema" }));
    EXPECT_FALSE(p->chbxTicketConf->isChecked());
    EXPECT_TRUE(p->chbxRemisionConf->isChecked());

    p->cbTicketImpresora->addItem("Epson");
    p->chbxTicketConf->click();
    EXPECT_TRUE(p->chbxTicketConf->isChecked());
    EXPECT_FALSE(p->chbxRemisionConf->isChecked());
    // Still the one message of the first attempt: the accepted click adds none.
    EXPECT_EQ(mensajes.Textos().size(), 1);
}

}
