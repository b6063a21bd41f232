/*
 * Checks that the manual synchronisation reads its period and catalogue differences from the
 * window's widgets, and that its triggers lock and unlock the pages. The test fills the widgets,
 * reads them back through the hooks, then destroys the window and repeats the calls, expecting
 * defaults.
 */
#include "shell/VentanaSincronizacionRapida.h"

#include "core/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"
#include "screens/PanelResumenSincronizacion.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "sync/GanchosSincronizacionRapida.h"
#include "sync/SincronizacionRapida.h"

#include <QComboBox>
#include <QDateEdit>
#include <QStackedWidget>
#include <QTableWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The manual synchronisations read the window's pages and show on them while the window lives;
// once it is gone they read no period and no difference, and their triggers show nothing.
TEST(VentanaSincronizacionRapida, LasSincronizacionesSiguenALaVentanaMientrasVive)
{
    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
    auto ventana = std::make_unique<TfrmTovanel>();
    QComboBox* periodo = ventana->tbitemConfPrincipal->cmbPeriodoSincronizacion;
    // Index 1 has to exist, because 0 is also what is read without a window and would not tell the
    // two cases apart.
    ASSERT_GT(periodo->count(), 1);
    periodo->setCurrentIndex(1);
    ventana->tbitemConfPrincipal->deFechaInicial->setDate(QDate(2024, 3, 2));
    QTableWidget* diferencias = ventana->recFondoDiferenciasCatalogos->strgrdCatalogosDiferencias;
    diferencias->setRowCount(1);
    // Columns 0 to 2 get "Clientes", "4" and "5"; the central figure is read from the last one,
    // hence the "5" expected below. The table takes ownership of the items.
    for (int columna = 0; columna < 3; ++columna)
        diferencias->setItem(
            0, columna, new QTableWidgetItem(QStringList({ "Clientes", "4", "5" })[columna]));

    const TPeriodoElegido elegido = GanchosSincronizacionRapida().PeriodoElegido();
    EXPECT_EQ(elegido.Indice, 1);
    EXPECT_EQ(elegido.Texto, periodo->itemText(1));
    EXPECT_EQ(elegido.FechaInicial, QDate(2024, 3, 2));
    const QList<TDiferenciaCatalogo> filas = GanchosSincronizacionRapida().FilasDiferencias();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].Catalogo, "Clientes");
    EXPECT_EQ(filas[0].Central, "5");
    // Starting disables the tab control and cancelling enables it again, so the order of these two
    // calls matters.
    spdbtnSincronizarConfigClick();
    EXPECT_FALSE(ventana->TabControl1->isEnabled());
    spdbtnCancelarSincronizacionRapidaClick();
    EXPECT_TRUE(ventana->TabControl1->isEnabled());

    ventana.reset();
    const TPeriodoElegido sinVentana = GanchosSincronizacionRapida().PeriodoElegido();
    EXPECT_EQ(sinVentana.Indice, 0);
    EXPECT_TRUE(sinVentana.Texto.isEmpty());
    EXPECT_TRUE(GanchosSincronizacionRapida().FilasDiferencias().isEmpty());
    spdbtnSincronizarConfigClick();
    spdbtnCancelarSincronizacionRapidaClick();
    // The message collector has existed since before the window was built, so the empty list
    // covers both halves of the test.
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
