#include "core/AvanceDescarga.h"
#include "core/EntornoApp.h"
#include "core/database/LNGenerales.h"
#include "core/settings/ConfigPrimerLogin.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

// The download's progress reaches the window that exists when it is shown: none after the first
// window is gone, the next one once it is built.
TEST(VentanaGanchosGuiTest, ElAvanceSeMuestraEnLaVentanaQueHay)
{
    EntornoApp entorno;
    {
        TfrmTovanel anterior;
    }
    IniciarAvanceDescarga("Sin ventana", 4);
    LNGenerales::MostrarAvanceSincronizacion(1, "Clientes", 4);

    TfrmTovanel ventana;
    IniciarAvanceDescarga("Descargando", 8);
    LNGenerales::MostrarAvanceSincronizacion(5, "Productos", 8);

    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Descargando");
    EXPECT_EQ(ventana.ProgressBar1->maximum(), 8);
    EXPECT_EQ(ventana.lblContadorActualizacion->text(), "Sincronizando 5/8 Productos");
}

// Without the settings page the kept choices read as none; with it, as the page shows them.
TEST(VentanaGanchosGuiTest, LasEleccionesSeLeenDeLaPaginaQueHay)
{
    EntornoApp entorno;
    {
        TfrmTovanel anterior;
        anterior.tbitemConfPrincipal->edtTamañoFuenteTicket->setText("12");
    }
    EXPECT_EQ(CDConfiguracion::AlmacenarConfigPrimerLogin().TamanoFuente, "");

    TfrmTovanel ventana;
    ventana.tbitemConfPrincipal->edtTamañoFuenteTicket->setText("14");
    EXPECT_EQ(CDConfiguracion::AlmacenarConfigPrimerLogin().TamanoFuente, "14");
}

}
