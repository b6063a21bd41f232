/*
 * Builds the rows of the payment window, one per form of payment taken at the register, and checks
 * their names, labels, order and state. SetUp stores the forms and the register's default; the
 * tests then put a sale on the page and either call GenerarComponentesFormaPago directly or open
 * the payment with F5. The returned lists have a fixed number of slots, with null or empty entries
 * after the forms shown. A foreign form needs an exchange rate, so most tests call Tasa before
 * building.
 */
#include "screens/ComponentesFormaPago.h"

#include "masterdata/EstacionMonedas.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

class ComponentesFormaPagoTest : public EstacionMonedas {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        // PagoDefault refers to the form's id, 4 (the card), not to its place in the window.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa, "
                    "PagoDefault) VALUES ('1', 'Caja 1', 1, 1, '4')");
        IniciarSesionPrueba(1, "Caja 1");
        // Cash, dollars, euros not taken, a card needing a reference (the default) and a form
        // named as a foreign currency without being one.
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCaja, IdFormaPago, FormaPago, ClaveSAT) "
                    "VALUES (1, 1, 'Efectivo ', '01'), (1, 2, 'Dólares', 'USD'), (1, 3, 'Euros', "
                    "'EUR'), (1, 4, 'Tarjeta', '04'), (1, 5, 'Euro', '99'), (2, 6, 'Otra', '01')");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES (1, "
                    "'Efectivo', 0), (4, 'Tarjeta', -1)");
    }

    // A sale of 100.00: one untaxed product scanned on the page for the counter customer.
    void VentaDeCien() const
    {
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7501', "
                    "'Martillo', 'PZA', 100, 0, 1)");
        TPaginaVentas* pagina = ventana.tbitemMainPos;
        pagina->CajaClienteVenta->edtClienteSeleccionado->setText("Mostrador");
        pagina->edtCodigoEscaner->setText("7501");
        pagina->edtCodigoEscanerExit();
        ASSERT_DOUBLE_EQ(pagina->Venta().ImporteCobrarVenta, 100);
    }

    // An unused slot holds a null pointer and gives an empty name, so the comparison also shows
    // how many slots are free.
    static QStringList NombresImportes(const TComponentesFormaPago& c)
    {
        QStringList nombres;
        for (QLineEdit* edit : c.Importes)
            nombres.append(edit ? edit->objectName() : QString());
        return nombres;
    }
};

TEST_F(ComponentesFormaPagoTest, UnaFilaPorFormaMostradaConElDefaultArriba)
{
    VentaDeCien();
    Tasa(1, 20, "05/03/2024 00:00:00");

    const TComponentesFormaPago c
        = CDConfiguracion::GenerarComponentesFormaPago(ventana.tbitemMainPos->Venta(), false);

    // Forms that are not shown leave no gap: the card is the fourth form stored but takes index 2,
    // right after the dollars. The form of register 2 does not appear either.
    EXPECT_EQ(
        NombresImportes(c), QStringList({ "edtCat0MXN", "edtCat1USD", "edtCat2MXN", "", "" }));
    EXPECT_EQ(c.NombresFormaPago, QStringList({ "Efectivo", "Dólares", "Tarjeta", "", "" }));
    // At 20 pesos the dollar, 100.00 / 20 = 5.00. The peso forms carry no amount, because the sale
    // is already in pesos.
    EXPECT_EQ(c.Etiquetas[1]->text(), "Dólares USD $5.00");
    EXPECT_EQ(c.Etiquetas[0]->text(), "Efectivo");
    // This is the card's index among the forms shown, not its id 4.
    EXPECT_EQ(c.IndiceFormaPagoDefault, 2);
    // References are numbered apart from the amounts: the card has amount index 2 but reference
    // index 0, being the first form that asks for one.
    ASSERT_NE(c.Referencias[0], nullptr);
    EXPECT_EQ(c.Referencias[0]->objectName(), "edtCatRef0");
    EXPECT_EQ(c.NombresReferencia[0], "Referencia Tarjeta");
    EXPECT_EQ(c.TextosReferencia[0], "Referencia");
    auto* caja = ventana.tbitemMainPos->trectCatalogoDinamico->findChild<QScrollArea*>(
        "VertCatalogoDinamico");
    ASSERT_NE(caja, nullptr);
    auto* filas = static_cast<QVBoxLayout*>(caja->widget()->layout());
    // The default row moves to the top together with its reference row, while both keep the
    // numbers given when they were built. Position in the layout and index in the lists therefore
    // differ.
    EXPECT_EQ(filas->itemAt(0)->widget()->objectName(), "lytCatalogo2");
    EXPECT_EQ(filas->itemAt(1)->widget()->objectName(), "lytCatalogoRef0");
    // The amount and reference boxes start in one column.
    const std::unique_ptr<QWidget> lista(caja->takeWidget());
    // takeWidget has handed the list over to the test, which shows it as a window of its own. It
    // needs a size and a round of events before the layout gives the boxes their final positions.
    lista->resize(700, 400);
    lista->show();
    QCoreApplication::processEvents();
    QSet<int> columnas;
    // Positions are mapped to the list because each box's own x is relative to its row; a single
    // value in the set means that all boxes line up.
    for (const QLineEdit* edit : lista->findChildren<QLineEdit*>())
        columnas.insert(edit->mapTo(lista.get(), QPoint()).x());
    EXPECT_EQ(columnas.size(), 1);
}

// A dollar customer typed in the sale page's customer box, at 20 pesos the dollar, buys one
// product of 24,690.00 pesos from the pesos list; F5 opens the payment, where the sale's own
// currency shows its total through the money mask and the peso forms the amount in pesos, each
// with one "$".
TEST_F(ComponentesFormaPagoTest, VentaEnMonedaExtranjeraLlevaUnSoloSigno)
{
    // Price list 1 is set in currency 1, pesos, while the customer added below buys in currency 2,
    // so the price has to be converted.
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                "'Producto / Paquete')");
    LNEmpresas::MostrarLeyendaEmpresa(1);
    bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, NumeroCliente, RazonSocial, "
                "IdMoneda, PrecioProducto) VALUES (8, 1, 'D8', 'Importadora Norte', 2, 1)");
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7501', "
                "'Taladro', 'PZA', 24690, 0, 1)");
    Tasa(1, 20, "05/03/2024 00:00:00");
    TPaginaVentas* pagina = ventana.tbitemMainPos;
    ventana.TabControl1->setCurrentWidget(pagina);
    ventana.show();
    ventana.activateWindow();
    // Without an active window the focus and the key presses below might not reach the boxes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    QLineEdit* cliente = pagina->CajaClienteVenta->edtClienteSeleccionado;
    cliente->setFocus();
    cliente->setText("D8");
    QTest::keyClick(cliente, Qt::Key_Return);
    pagina->edtCodigoEscaner->setFocus();
    pagina->edtCodigoEscaner->setText("7501");
    pagina->edtCodigoEscanerExit();
    // 24,690.00 / 20 = 1,234.50, the sale's total in the customer's currency.
    ASSERT_EQ(pagina->lblDatoTotal->text(), "1,234.50");
    QTest::keyClick(pagina->edtCodigoEscaner, Qt::Key_F5);
    ASSERT_FALSE(pagina->trectCatalogoDinamico->isHidden());

    // Reads the components that the window built on F5 instead of building a second set.
    const TComponentesFormaPago& c = pagina->trectCatalogoDinamico->ComponentesFormaPago();
    EXPECT_EQ(c.NombresFormaPago, QStringList({ "Efectivo", "Dólares", "Tarjeta", "", "" }));
    // The peso amount has no thousands separator, unlike the dollar total, which goes through the
    // mask.
    EXPECT_EQ(c.Etiquetas[0]->text(), "Efectivo MXN $24690.00");
    EXPECT_EQ(c.Etiquetas[1]->text(), "Dólares USD $1,234.50");
    EXPECT_EQ(c.Etiquetas[2]->text(), "Tarjeta MXN $24690.00");
}

TEST_F(ComponentesFormaPagoTest, SinTipoDeCambioDeHoySeDetieneEnEsaForma)
{
    // No rate is stored, so building ends at the dollars, the second form. The card comes after it
    // and is never reached, which leaves the default index at -1 and no reference box.
    VentaDeCien();
    const TComponentesFormaPago c
        = CDConfiguracion::GenerarComponentesFormaPago(ventana.tbitemMainPos->Venta(), false);

    EXPECT_EQ(NombresImportes(c), QStringList({ "edtCat0MXN", "", "", "", "" }));
    EXPECT_EQ(c.IndiceFormaPagoDefault, -1);
    EXPECT_EQ(c.Referencias[0], nullptr);
}

TEST_F(ComponentesFormaPagoTest, VentaConDescuentoCompletoDeshabilitaLosImportes)
{
    VentaDeCien();
    Tasa(1, 20, "05/03/2024 00:00:00");

    // Built twice so that the check below proves the second list replaces the first instead of
    // piling up beside it.
    CDConfiguracion::GenerarComponentesFormaPago(ventana.tbitemMainPos->Venta(), true);
    const TComponentesFormaPago c
        = CDConfiguracion::GenerarComponentesFormaPago(ventana.tbitemMainPos->Venta(), true);

    EXPECT_EQ(ventana.findChildren<QScrollArea*>("VertCatalogoDinamico").size(), 1);
    // Takes just the three amounts and the one reference in use; the slots after them are null.
    for (QLineEdit* edit : c.Importes.mid(0, 3) + c.Referencias.mid(0, 1)) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_FALSE(edit->isEnabled());
    }
}

}
