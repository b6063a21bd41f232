#include "masterdata/EstacionMonedas.h"

#include "screens/CajaClienteVenta.h"
#include "screens/ModalSeleccionClientes.h"
#include "support/SesionPrueba.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Register "Caja 1" sells agile sales but names no default customer (IdClienteDefault 0), and
// the company has no general-public customer: only C7 "Ana Pérez" is stored.
class VentaAgilSinClienteGuiTest : public EstacionMonedas {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdEmpresa, "
                    "TipoCaja, SerieVenta, FolioVenta, SerieFactura, FolioFactura, "
                    "IdUsuarioVendedor, IdAlmacen, ParaVentaAgil, IdClienteDefault) VALUES (20, "
                    "'1', 'Caja 1', 1, 1, 'A', '15', 'F', '1', '7', 3, -1, 0)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, IdEstatusCliente, Estatus) VALUES "
                    "(7, 7, 1, 'C7', 'Ana Pérez', 1, 1, 1, 'Activo')");
        IniciarSesionPrueba(1, "Caja 1");
        ventana.show();
    }

    // Adds the entry to the menu and chooses it, as a click in the tree does.
    void Elegir(const QString& caption)
    {
        auto* item = new QTreeWidgetItem(ventana.treViewMenu, { caption });
        ventana.treViewMenu->setCurrentItem(item);
    }
};

TEST_F(VentaAgilSinClienteGuiTest, SinClientePorDefectoNiPublicoEnGeneralPideElegirlo)
{
    TPaginaVentas* general = ventana.tbitemMainPos;
    ventana.TabControl1->setCurrentWidget(general);
    QLineEdit* cliente = general->CajaClienteVenta->edtClienteSeleccionado;
    cliente->setFocus();
    cliente->setText("C7");
    QTest::keyClick(cliente, Qt::Key_Return);
    ASSERT_EQ(general->Venta().ClienteActual.NumeroCliente, "C7");

    Elegir(QStringLiteral("Venta Ágil"));

    TPaginaVentaAgil* agil = ventana.tbiVentaAgil;
    EXPECT_EQ(ventana.TabControl1->currentWidget(), static_cast<QWidget*>(agil));
    TModalSeleccionClientes* eleccion = general->trectSeleccionClientes;
    EXPECT_TRUE(eleccion->isVisible());
    // A customer must be chosen: no way to cancel the choice.
    EXPECT_FALSE(eleccion->spdbtnCancelarClienteLista->isVisible());
    EXPECT_EQ(agil->Venta().ClienteVenta.IdCliente, 0);
    EXPECT_EQ(agil->lblClienteVentaAgil->text(), "");
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "0" }));
}

}
