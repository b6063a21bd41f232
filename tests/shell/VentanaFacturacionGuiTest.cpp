/*
 * Checks the link between the invoicing code and the main window through the hooks, in two halves
 * split by the destruction of the window. The first half changes pages and reads the form through
 * the hooks; the second repeats those calls with no window and expects empty values.
 */
#include "shell/VentanaFacturacion.h"

#include "core/BaseDatosTemporal.h"
#include "documents/CDFacturacion.h"
#include "documents/GanchosPaginaFacturacion.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "shell/unidadTovanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

using CDFacturacion::EPantallaFacturacion;

// The invoicing brings each page of the window to the front and reads its own page while the
// window lives; once it is gone the page reads empty with "Generar" off and nothing is shown.
TEST(VentanaFacturacion, LaFacturacionSigueALaVentanaMientrasVive)
{
    BaseDatosTemporal bd;
    // Held by pointer so that the test can destroy the window halfway and go on calling the hooks.
    auto ventana = std::make_unique<TfrmTovanel>();
    const std::pair<EPantallaFacturacion, QWidget*> pantallas[] = {
        { EPantallaFacturacion::Facturacion, ventana->tbiFacturacion },
        { EPantallaFacturacion::HistorialVentas, ventana->tbitemBusquedaArticulos },
        { EPantallaFacturacion::VentaAgil, ventana->tbiVentaAgil },
        { EPantallaFacturacion::VentaGeneral, ventana->tbitemMainPos },
    };
    for (const auto& [pantalla, pagina] : pantallas) {
        CDFacturacion::GanchosFacturacion().MostrarPantalla(pantalla);
        EXPECT_EQ(ventana->TabControl1->currentWidget(), pagina)
            << pagina->objectName().toStdString();
    }
    // The loop ended on the general sale page, so the form is read here while the invoicing page
    // is not the one in front.
    ventana->tbiFacturacion->edtRFCReceptor->setText("ALE010101AB1");
    const TFormularioFactura forma = GanchosPaginaFacturacion().Formulario();
    EXPECT_EQ(forma.RFC, "ALE010101AB1");
    EXPECT_TRUE(forma.GenerarHabilitado);

    ventana.reset();
    CDFacturacion::GanchosFacturacion().MostrarPantalla(EPantallaFacturacion::VentaAgil);
    const TFormularioFactura sinPagina = GanchosPaginaFacturacion().Formulario();
    EXPECT_TRUE(sinPagina.RFC.isEmpty());
    EXPECT_FALSE(sinPagina.GenerarHabilitado);
    // These two calls carry no expectation: the test only needs them to return with the window
    // already destroyed.
    CDFacturacion::RegresarPantallaOrigenFactura();
    CDFacturacion::spdbtnGenerarFacturaClick();
}

}
