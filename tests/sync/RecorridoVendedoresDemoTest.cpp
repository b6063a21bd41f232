#include "sync/RecorridoDemo.h"

#include <gtest/gtest.h>

namespace {

using namespace CuentaDemo;

// The demo's sellers are named by their users: seller 1 "demo@tovanel.mx" sells at "Caja 1",
// seller 3 "vendedor@tovanel.mx" at his own "Caja 2"; between them the toolbar names nobody.
TEST_F(RecorridoDemoTest, OtroVendedorGuardaSuConfiguracionYLaVentaLoNombra)
{
    Preparar();
    TPaginaVentas* ventas = ventana->tbitemMainPos;
    ASSERT_EQ(ventas->lblNombreVendedor->text(), Usuario);
    ASSERT_EQ(ventas->lblNombreVendedorToolBar->text(), Usuario);

    Elegir("Cerrar Sesión");
    // Nobody sells while the log-in page waits.
    EXPECT_EQ(ventas->lblNombreVendedorToolBar->text(), "");
    EXPECT_EQ(ventas->lblNombreVendedor->text(), "");
    Ingresar(Usuario3, Password3);
    TPaginaConfiguracion* p = ventana->tbitemConfPrincipal;
    p->cbAlmacenSucursal->setCurrentIndex(p->cbAlmacenSucursal->findText("Sucursal Centro"));
    p->cbNumeroCaja->setCurrentIndex(p->cbNumeroCaja->findText("Caja 2"));
    p->chbxTicketConf->setChecked(true);
    p->cbTipoFuenteTicket->setCurrentIndex(0);
    QTest::mouseClick(p->spdbtnGuardarConfiguracionDentro, Qt::LeftButton);

    ASSERT_EQ(Pagina(), "tbitemMainPos") << Mensajes().join('|').toStdString();
    EXPECT_EQ(ventas->cbVendedor->currentText(), Usuario3);
    EXPECT_EQ(ventas->lblNombreVendedor->text(), Usuario3);
    EXPECT_EQ(ventas->lblNombreVendedorToolBar->text(), Usuario3);
}

}
