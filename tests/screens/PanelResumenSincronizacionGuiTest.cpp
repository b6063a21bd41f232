/*
 * Opens the differences summary over the main window and checks how it closes and how it is
 * filled. Closing is driven by clicks and keys, then read back from the panel, TabControl1 and the
 * operations log. Filling goes through MostrarResumenSincronizacion, which gets its record counts
 * from a fake central in a worker, so a test registers the answer before the call and waits for
 * the workers before it reads the grid.
 */
#include "screens/PanelResumenSincronizacion.h"

#include "core/BaseDatosTemporal.h"
#include "fakes/FakeCentral.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/ResumenSincronizacion.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"
#include "shell/unidadTovanel.h"
#include "sync/GanchosSincronizacionRapida.h"
#include "sync/ReparacionCatalogos.h"

#include "support/ImpresionQt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PanelResumenSincronizacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Abrir();
        ventana.show();
        // A fatal failure in SetUp skips the test body, so no test starts while workers are still
        // busy.
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    TPanelResumenSincronizacion* Panel() const { return ventana.recFondoDiferenciasCatalogos; }

    // Members are destroyed in reverse order: the message responder first, then the window, and
    // the database last, so it outlives the window that uses it.
    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    ContestadorMensajes mensajes;
};

TEST_F(PanelResumenSincronizacionTest, LosControlesLlevanSusNombres)
{
    // findChild searches the whole tree by objectName, so a control may move to another parent but
    // not change its name; the trace says which one is missing.
    for (const char* nombre : { "recFondoDiferenciasCatalogos", "strgrdCatalogosDiferencias",
             "Label162", "Label163", "btnrecCancelaSincCompletaDif",
             "btnrecSincCompletaDifLocalvsWeb", "spdbtnSincronizarDiferencias",
             "recSincronizarDiferencias", "edtFocusPrincipalModalResumenSincronizacion",
             "btnFocusAceptarModalResumenSincronizacion" }) {
        SCOPED_TRACE(nombre);
        EXPECT_NE(ventana.findChild<QWidget*>(nombre), nullptr);
    }
    const QTableWidget* grid = Panel()->strgrdCatalogosDiferencias;
    // Fatal, because horizontalHeaderItem returns null for a column that does not exist and the
    // next lines dereference it.
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Catálogo");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Registros Local");
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Registros Web");
}

TEST_F(PanelResumenSincronizacionTest, AceptarYSuGemeloCierranElResumen)
{
    // Each click closes the panel, so the modal is opened again for each button.
    for (QPushButton* boton : { Panel()->btnrecCancelaSincCompletaDif,
             Panel()->btnFocusAceptarModalResumenSincronizacion }) {
        SCOPED_TRACE(boton->objectName().toStdString());
        ventana.MostrarModal(Panel(), Panel()->edtFocusPrincipalModalResumenSincronizacion);
        // Without this check, the later isEnabled would also pass if the modal had never locked
        // the tabs.
        ASSERT_FALSE(ventana.TabControl1->isEnabled());
        boton->click();
        EXPECT_TRUE(Panel()->isHidden());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
    }
    // One entry per closing: two buttons give 2, and a button that logged twice would give 3.
    EXPECT_EQ(bd.LogOperaciones().count("Se cerró modal resumén de sincronización"), 2);
}

// Enter and Esc close the summary from its first focus edit, as "Aceptar" does.
TEST_F(PanelResumenSincronizacionTest, EnterYEscCierranElResumen)
{
    ventana.show();
    ventana.activateWindow();
    // Qt reports a focus widget only while a window of the application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    for (Qt::Key tecla : { Qt::Key_Return, Qt::Key_Escape }) {
        SCOPED_TRACE(tecla);
        ventana.MostrarModal(Panel(), Panel()->edtFocusPrincipalModalResumenSincronizacion);
        // The key goes to whatever holds the focus, so this must be the edit and not null before
        // the key is sent.
        ASSERT_EQ(
            QApplication::focusWidget(), Panel()->edtFocusPrincipalModalResumenSincronizacion);
        QTest::keyClick(QApplication::focusWidget(), tecla);
        EXPECT_TRUE(Panel()->isHidden());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
    }
    EXPECT_EQ(bd.LogOperaciones().count("Se cerró modal resumén de sincronización"), 2);
}

TEST_F(PanelResumenSincronizacionTest, ElResumenSeConsultaEnUnTrabajador)
{
    FakeCentral central;
    central.Apuntar();
    EstablecerCredencialesServicio({ "Cuenta1", "juan", "secreta" });
    EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
    // The answer's first element is left at its defaults and gives no row: two elements, estado
    // and zonas, end as one row in the grid.
    wsComercial::clTablas estado;
    wsComercial::clTablas zonas;
    zonas.Tabla = "Zonas";
    zonas.Registros = 4;
    central.Responder(
        "wsComercial.asmx", "ObtenerCantidadRegistrosTablas", std::vector { estado, zonas });

    MostrarResumenSincronizacion();
    // The grid is filled only once the worker has finished, so nothing can be read from it before
    // this wait.
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Panel()->strgrdCatalogosDiferencias->rowCount(), 1);
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isHidden());
}

// The summary names each catalogue as the shop knows it; the repair of the differences still
// gets the answer's own names. Locally both catalogues are empty (0 rows).
TEST_F(PanelResumenSincronizacionTest, ElResumenMuestraNombresDelCatalogoYReparaPorElSuyo)
{
    FakeCentral central;
    central.Apuntar();
    EstablecerCredencialesServicio({ "Cuenta1", "juan", "secreta" });
    EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
    wsComercial::clTablas estado;
    wsComercial::clTablas categorias;
    categorias.Tabla = "CategoriasClientes";
    categorias.Registros = 3;
    wsComercial::clTablas otra;
    otra.Tabla = "TablaNueva";
    otra.Registros = 2;
    central.Responder("wsComercial.asmx", "ObtenerCantidadRegistrosTablas",
        std::vector { estado, categorias, otra });

    MostrarResumenSincronizacion();
    ASSERT_TRUE(EsperarTrabajadores(20000));

    const QTableWidget* grid = Panel()->strgrdCatalogosDiferencias;
    // Guards item(1, 0), which would be null with fewer rows. "TablaNueva" has no shop name and is
    // shown as it came.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Categorías de clientes");
    EXPECT_EQ(grid->item(1, 0)->text(), "TablaNueva");
    // These rows keep the answer's keys where the grid shows translated text; "CategoriasClientes"
    // must stay unchanged here for the repair to find its catalogue.
    const QList<TDiferenciaCatalogo> filas = GanchosSincronizacionRapida().FilasDiferencias();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].Catalogo, "CategoriasClientes");
    EXPECT_EQ(filas[0].Central, "3");
    EXPECT_EQ(filas[1].Catalogo, "TablaNueva");
}

}
