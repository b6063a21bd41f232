/*
 * Checks that a remision format built from one sale line shows as an image on the print-format
 * page with no printing message up, and that the back button returns to the main sale page and
 * brings the toolbar back.
 */
#include "core/Sesion.h"
#include "screens/PaginaImprimirFormato.h"

#include "documents/FormatoRemision.h"
#include "printing/RemisionPrueba.h"
#include "screens/PaginaVentas.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class PaginaImprimirFormatoGuiTest : public RemisionPrueba { };

TEST_F(PaginaImprimirFormatoGuiTest, MuestraAmbosFormatosYRegresaALaVenta)
{
    Venta(1);
    Producto(40, "P-40");
    // 3 at 12.5 make the 37.5.
    LineaRemision(1, 40, 3, 12.5, 0, 37.5);
    CambiarSesion().ElegirUltimaVenta(1);
    CDGenerales::GenerarFormatoRemision(false);
    TPaginaImprimirFormato* pagina = ventana.tbitemImprimirFormato;
    ventana.resize(1190, 680);
    ventana.show();
    ventana.TabControl1->setCurrentWidget(pagina);
    // Hidden by hand, so the last check can pass only if the button shows the toolbar again.
    ventana.trectToolbar->hide();
    EXPECT_FALSE(pagina->imgFormatoRemision->pixmap().isNull());
    EXPECT_TRUE(pagina->lytImprimiendoMensaje->isHidden());
    EXPECT_EQ("Imprimiendo...", pagina->lblMensajeImpresion->text());
    const QString salida = qEnvironmentVariable("TOVANEL_FORMATO_PNG");
    if (!salida.isEmpty())
        ventana.grab().save(salida);

    pagina->btnRegresarDeImpresionDoble->click();

    EXPECT_EQ(static_cast<QWidget*>(ventana.tbitemMainPos), ventana.TabControl1->currentWidget());
    EXPECT_FALSE(ventana.trectToolbar->isHidden());
}

}
