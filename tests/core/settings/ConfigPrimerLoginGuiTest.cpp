/*
 * Checks that the choices on the settings page survive a reload of the page and a change in the
 * registers on offer. AlmacenarConfigPrimerLogin takes a snapshot of the page, the page is then
 * reloaded or its registers refreshed, and CargarInfoPrimerLogin puts back what still exists.
 * SetUp stores the rows before it loads the page, so each test starts with "Caja 1" chosen.
 */
#include "core/settings/ConfigPrimerLogin.h"

#include "core/EstacionPrueba.h"
#include "core/settings/FinSincRapida.h"
#include "platform/ui/Mensajes.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/settings/PantallaConfiguracion.h"

namespace {

// Gives the entries in display order, so that a whole list is compared at once and a surplus entry
// is noticed.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QStringList Items(const QListWidget* lista)
{
    QStringList items;
    for (int i = 0; i < lista->count(); ++i)
        items.append(lista->item(i)->text());
    return items;
}

// Juan (seller 20) at warehouse "Centro" of company 1 with sale registers "Caja 1" (A 15) and
// "Caja 2" (B 40), return register "Dev 1" (DV 7); his row chooses "Caja 1" and "Dev 1".
class ConfigPrimerLoginGuiTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar(
            "INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdTipoLicencia) VALUES (1, 'E1', 1)");
        bd.Ejecutar(
            "INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa) VALUES (3, 'Centro', 1)");
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, IdVendedorAsociado, NumeroSucursal, "
                    "NumeroCaja, NumeroCajaDevolucion, Fuente, Puntos) VALUES ('juan', 20, "
                    "'Centro', 'Caja 1', 'Dev 1', 'Cousine', 9)");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdAlmacen, "
                    "Almacen, SerieVenta, FolioVenta, TipoCaja, UsaSerieFolio, IdEmpresa, Usuario) "
                    "VALUES (20, 1, 'Caja 1', 3, 'Centro', 'A', '15', 1, '-1', 1, 'juan'), "
                    "(20, 2, 'Caja 2', 3, 'Centro', 'B', '40', 1, '-1', 1, 'juan'), "
                    "(20, 5, 'Dev 1', 3, 'Centro', 'DV', '7', 2, '-1', 1, 'juan')");
        // The methods differ by register, so the list on the page tells which register is loaded:
        // "Efectivo" for "Caja 1", "Tarjeta" and "Vales" for "Caja 2".
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCaja, NombreCaja, FormaPago) VALUES "
                    "(1, 'Caja 1', 'Efectivo'), (2, 'Caja 2', 'Tarjeta'), (2, 'Caja 2', 'Vales')");
        p = ventana.tbitemConfPrincipal;
        p->cbTicketImpresora->addItems({ "Epson", "Zebra" });
        // Comes last, because the page is filled from the rows inserted above.
        CDConfiguracion::CargarPaginaConfiguracion();
    }

    ContestadorMensajes mensajes;
    TPaginaConfiguracion* p = nullptr;
};

TEST_F(ConfigPrimerLoginGuiTest, LasEleccionesVuelvenTrasRecargarLaPagina)
{
    ASSERT_EQ(p->cbNumeroCaja->currentText(), "Caja 1");
    p->cbNumeroCaja->setCurrentText("Caja 2");
    p->cbTicketImpresora->setCurrentText("Zebra");
    p->edtTamañoFuenteTicket->setText("11");
    p->chbxSincronizarVenta->setChecked(true);
    p->chbxRemisionConf->setChecked(true);
    p->chbxIncluirDetallesVentaCc->setChecked(true);
    // Has to be taken before the reload, which sets the page back to the stored row; the assert on
    // "Caja 1" below shows that the new choice lives only in this snapshot.
    const TDatosConfiguracion elecciones = CDConfiguracion::AlmacenarConfigPrimerLogin();

    CDConfiguracion::CargarPaginaConfiguracion();
    // Printer and font are cleared by hand, so the values found later can only come from the
    // snapshot.
    p->cbTicketImpresora->setCurrentIndex(-1);
    p->cbTipoFuenteTicket->setCurrentIndex(-1);
    ASSERT_EQ(p->cbNumeroCaja->currentText(), "Caja 1");
    CDConfiguracion::CargarInfoPrimerLogin(elecciones);

    EXPECT_EQ(p->cbAlmacenSucursal->currentText(), "Centro");
    EXPECT_EQ(p->cbNumeroCaja->currentText(), "Caja 2");
    // Series and folio have to match the restored register: B and 40 belong to "Caja 2", where
    // "Caja 1" would give A and 15.
    EXPECT_EQ(p->edtSerieVentas->text(), "B");
    EXPECT_EQ(p->edtFolioVentas->text(), "40");
    EXPECT_EQ(p->cmbCajaDevoluciones->currentText(), "Dev 1");
    EXPECT_EQ(p->edtSerieDevConfig->text(), "DV");
    EXPECT_EQ(p->edtFolioDevolucionesConfig->text(), "7");
    EXPECT_EQ(p->cbTicketImpresora->currentText(), "Zebra");
    EXPECT_EQ(p->cbTipoFuenteTicket->currentText(), "Cousine");
    EXPECT_EQ(p->edtTamañoFuenteTicket->text(), "11");
    EXPECT_TRUE(p->chbxSincronizarVenta->isChecked());
    EXPECT_TRUE(p->chbxRemisionConf->isChecked());
    EXPECT_FALSE(p->chbxTicketConf->isChecked());
    EXPECT_TRUE(p->chbxIncluirDetallesVentaCc->isChecked());
    EXPECT_EQ(Items(p->lstbxMetodosPago), QStringList({ "Tarjeta", "Vales" }));
}

TEST_F(ConfigPrimerLoginGuiTest, UnaCajaBorradaSeQuitaYSeOfrecenLasRestantes)
{
    ASSERT_EQ(p->cbNumeroCaja->currentText(), "Caja 1");
    // Still names "Caja 1", whose row is deleted next.
    const TDatosConfiguracion elecciones = CDConfiguracion::AlmacenarConfigPrimerLogin();
    bd.Ejecutar("DELETE FROM idsInformacionVendedor WHERE Caja = 'Caja 1'");

    CDInformacionVendedor::FinalizarSincRapida();

    EXPECT_EQ(Items(p->cbNumeroCaja), QStringList({ "Caja 2" }));
    // The one register left is offered but not chosen on the user's behalf.
    EXPECT_EQ(p->cbNumeroCaja->currentIndex(), -1);
    // An ASSERT, since the next line indexes the vector and must not run on an empty one.
    ASSERT_EQ(p->CajasVenta.size(), 1u);
    EXPECT_EQ(p->CajasVenta[0].Caja, "Caja 2");
    EXPECT_EQ(p->edtSerieVentas->text(), "");
    EXPECT_EQ(p->edtFolioVentas->text(), "");
    // The return register still exists, so its choice and series stay as they were.
    EXPECT_EQ(p->cmbCajaDevoluciones->currentText(), "Dev 1");
    EXPECT_EQ(p->edtSerieDevConfig->text(), "DV");

    // The snapshot asks for a register that is gone. It must not fall back on "Caja 2": the combo
    // stays without a choice and the series and folio fields are disabled, while the return
    // register is kept.
    CDConfiguracion::CargarInfoPrimerLogin(elecciones);

    EXPECT_EQ(p->cbNumeroCaja->currentIndex(), -1);
    EXPECT_FALSE(p->edtSerieVentas->isEnabled());
    EXPECT_FALSE(p->edtFolioVentas->isEnabled());
    EXPECT_EQ(p->cmbCajaDevoluciones->currentText(), "Dev 1");
}

}
