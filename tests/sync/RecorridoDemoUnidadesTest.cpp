// The demo account's units, scale, dollar price list and lots on the real main window, as the
// README's "Try it" table promises them: the register's scale weighs 1.25 kg.

#include "sync/RecorridoDemo.h"

#include "core/Configuracion.h"
#include "fakes/CuentaDemoBascula.h"
#include "fakes/CuentaDemoCapas.h"
#include "fakes/FakeBascula.h"
#include "sales/ModeloDatosVenta.h"
#include "screens/BasculaVentas.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/RejillaVenta.h"

#include <gtest/gtest.h>

namespace {

using namespace CuentaDemo;

class RecorridoDemoUnidadesTest : public RecorridoDemoTest {
protected:
    void SetUp() override
    {
        RecorridoDemoTest::SetUp();
        bascula.Pesar(1.25, "kg");
        demo = CuentaDemo::Cargar(central, UrlBasculaDemo(bascula.Puerto()));
    }

    void PrepararConBascula()
    {
        AbrirVentana();
        EscribirValorConfiguracion(
            QStringLiteral("CertificadoBascula"), FakeBascula::Certificado());
        Ingresar(CuentaDemo::Usuario, CuentaDemo::Password);
        PrepararEstacion();
        AbrirCaja();
        vistos = mensajes.Textos().size();
    }

    TPaginaVentas* Ventas() const { return ventana->tbitemMainPos; }

    void Escanear(const QString& codigo) const
    {
        TPaginaVentas* p = Ventas();
        p->edtCodigoEscaner->setFocus();
        QTest::keyClicks(p->edtCodigoEscaner, codigo);
        QTest::keyClick(p->edtCodigoEscaner, Qt::Key_Return);
        EXPECT_TRUE(EsperarTrabajadores(20000));
    }

    // The texts of one grid column, row by row.
    QStringList Columna(int columna) const
    {
        const QAbstractItemModel* modelo = Ventas()->strgrdDatosVenta->model();
        QStringList textos;
        for (int fila = 0; fila < modelo->rowCount(); ++fila)
            textos.append(modelo->index(fila, columna).data().toString());
        return textos;
    }

    // The sale on screen paid whole in cash.
    void PagarEnEfectivo()
    {
        TPaginaVentas* p = Ventas();
        const QString total = QString(p->lblDatoTotal->text()).remove(u'$').remove(u',').trimmed();
        p->spdbtnConfirmarVenta->click();
        QLineEdit* importe = ImporteForma("Efectivo");
        ASSERT_NE(importe, nullptr);
        importe->setText(total);
        p->trectCatalogoDinamico->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
        ASSERT_EQ(p->trectCatalogoDinamico->lblInformacionVentanaEjecutaVenta->text(),
            "Venta ejecutada correctamente");
    }

    FakeBascula bascula { ProtocoloBascula::Https };
};

// Worked by hand, two decimals, 16 % IVA on the numbered products, none on the cheese:
// - a jar of coffee P0005 (14.50 a piece): 14.50 + 2.32 = 16.82, never 1.25 jars;
// - 3 * P0006 (15.50 a piece): 46.50 + 7.44 = 53.94;
// - the weighed cheese 200012 (120.00 per kg), no quantity typed: 1.25 kg = 150.00;
// - a box of P0001 (10.50 a piece, boxes of 12): 12 x 10.50 = 126.00 + 20.16 = 146.16, and
//   twelve pieces of stock.
TEST_F(RecorridoDemoUnidadesTest, LaBasculaPesaSoloLoPesadoYLaCajaValeDocePiezas)
{
    PrepararConBascula();
    ASSERT_TRUE(
        EsperarHasta([this] { return Ventas()->Bascula->edtBascula->text() == "1.25"; }));

    Escanear("7501000000005");
    Escanear("3*7501000000006");
    Escanear(NumeroProductoBascula);
    Escanear("7501000000001");

    EXPECT_EQ(Columna(TModeloDatosVenta::ColCodigo),
        QStringList({ "P0005", "P0006", NumeroProductoBascula, "P0001" }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColCantidad),
        QStringList({ "1.00PZA", "3.00PZA", "1.25KG", "1.00CJA" }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColPrecioU),
        QStringList({ "$14.50", "$15.50", "$120.00", "$126.00" }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColImporte),
        QStringList({ "$16.82", "$53.94", "$150.00", "$146.16" }));
    EXPECT_EQ(Mensajes(), QStringList());

    PagarEnEfectivo();
    EXPECT_EQ(FilasBD("SELECT Cantidad, ClaveUnidad, CantidadBase, ClaveUnidadBase FROM "
                      "IdsPedidosDetalle WHERE IDPRoducto = 1"),
        QStringList({ "1|CJA|12|PZA" }));
    // The central service is told of twelve pieces.
    QTest::mouseClick(Ventas()->SincronizarVentas.Boton, Qt::LeftButton);
    ASSERT_TRUE(EsperarTrabajadores(60000));
    ASSERT_EQ(demo.Ventas->Pedidos().size(), 1u);
    QStringList caja;
    for (const PeticionRecibida& p : central.Peticiones())
        if (p.operacion == QLatin1String("AgregarDetallePedidoConDescuento")
            && p.Parametro(QStringLiteral("idProducto"))->texto == "1")
            caja << p.Parametro(QStringLiteral("cantidad"))->texto + "|"
                    + QString::number(
                        p.Parametro(QStringLiteral("CantidadBase"))->texto.toDouble());
    EXPECT_EQ(caja, QStringList({ "1|12" }));
}

// List 3 has no prices: the product is refused with a warning instead of going on the sale at
// 0.00. C010 buys from list 10, in dollars: the coffee's 0.84 dollars at 17.25 pesos is 14.49
// pesos, plus 16 % IVA 2.3184 -> 2.32, 16.81.
TEST_F(RecorridoDemoUnidadesTest, ListaSinPreciosYListaEnDolares)
{
    PrepararConBascula();

    Cliente("C003");
    Escanear("7501000000005");
    EXPECT_EQ(Ventas()->lblErrorCodigoCaptura->text(),
        "El producto no tiene precio en la lista de precios 3");
    EXPECT_EQ(Ventas()->strgrdDatosVenta->model()->rowCount(), 0);

    Cliente("C010");
    Escanear("7501000000005");
    EXPECT_EQ(Columna(TModeloDatosVenta::ColPrecioU), QStringList({ "$14.49" }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColImporte), QStringList({ "$16.81" }));
    PagarEnEfectivo();
    EXPECT_EQ(FilasBD("SELECT Cantidad, PrecioUnitario, Total, ValorTipoCambioPrecio FROM "
                      "IdsPedidosDetalle"),
        QStringList({ "1|14.49|16.81|17.25" }));
}

// MED-01's lot LT-2401 expired: choosing it asks first, and a "No" adds nothing; its good lot
// LT-2402 goes on without a question.
TEST_F(RecorridoDemoUnidadesTest, UnLoteCaducadoSeAvisaAntesDeAgregarlo)
{
    PrepararConBascula();
    Escanear(NumeroProductoLote);
    TModalCapasCaracteristicas* modal = Ventas()->recCapasCaracteristicas;
    ASSERT_TRUE(modal->isVisible());
    QTableWidget* lotes = modal->strgrdCapas;
    ASSERT_EQ(lotes->rowCount(), 2);
    ASSERT_EQ(lotes->item(0, 2)->text(), "LT-2401");
    lotes->item(0, 11)->setText("1");

    mensajes.AgregarRespuesta(false);
    modal->spdbtnAceptarSeleccionClick();

    EXPECT_EQ(Mensajes(),
        QStringList({ "El lote LT-2401 caducó el "
            + LoteCaducado.toString(QStringLiteral("dd/MM/yyyy"))
            + ".\r\n¿Desea venderlo de todos modos?" }));
    EXPECT_TRUE(modal->isVisible());
    EXPECT_EQ(Ventas()->strgrdDatosVenta->model()->rowCount(), 0);

    lotes->item(0, 11)->setText("0");
    lotes->item(1, 11)->setText("1");
    modal->spdbtnAceptarSeleccionClick();

    EXPECT_FALSE(modal->isVisible());
    EXPECT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Columna(TModeloDatosVenta::ColCodigo), QStringList({ NumeroProductoLote }));
    EXPECT_TRUE(Columna(TModeloDatosVenta::ColObservaciones).value(0).contains("LT-2402"));
}

}
