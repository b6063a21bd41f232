#include "EstacionVentaAgil.h"

#include "sales/CapturaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/DescuentoVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A general sale open on the sale page while an agile sale is made and cleared: P11 carries
// 16 % IVA, P12 none. The general sale's taxes are its own.
class VentaAgilVentaGeneralGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        IniciarSesionPrueba(1, "Caja 1");
        ventana.TabControl1->setCurrentWidget(General());
        General()->DejarVenta(false);
        QLineEdit* cliente = General()->CajaClienteVenta->edtClienteSeleccionado;
        cliente->setFocus();
        cliente->setText("C7");
        QTest::keyClick(cliente, Qt::Key_Return);
    }

    TPaginaVentas* General() const { return ventana.tbitemMainPos; }

    void EscanearGeneral(const QString& codigo) const
    {
        General()->edtCodigoEscaner->setText(codigo);
        General()->edtCodigoEscanerExit();
    }

    void DescuentoGeneral(const QString& texto) const
    {
        General()->edtDescGlobal->setText(texto);
        General()->edtDescGlobalExit();
    }

    void DescuentoAgil(const QString& texto) const
    {
        Pagina()->spdbtnDescuentoVentaAgilClick();
        TDescuentoVentaAgil* descuento = Pagina()->recFondoDescuentoVentaAgil;
        descuento->edtDescuentoVentaAgil->setText(texto);
        descuento->Aceptar->click();
    }

    // What one sale holds, one text per value.
    static QStringList Estado(const TVentaEnCurso& v)
    {
        QStringList e { QString::number(v.IdClienteVenta), v.ClienteActual.RazonSocial,
            v.MonedaVenta.Clave, QString::number(v.ValorTipoCambioVenta),
            QString::number(v.PorcDescuentoCliente), QString::number(v.DescuentoGlobalActual),
            QString::number(v.TotalVenta), QString::number(v.ImporteCobrarVenta),
            QString::number(v.ClienteVenta.IdCliente), v.MonedaClienteVentaAgil.Moneda.Clave,
            QString::number(v.MonedaClienteVentaAgil.ValorTipoCambio),
            QString::number(v.PedidoVentaAgil.IdPedido),
            QString::number(v.PedidoVentaAgil.PorcDescuentoGlobal) };
        for (const TPedidoDetalle& d : v.DetallesVentaActual)
            e << QStringLiteral("G %1 %2 %3").arg(d.IdProducto).arg(d.Cantidad).arg(d.Total);
        for (const TPedidoDetalle& d : v.DetallesVentaAgil)
            e << QStringLiteral("A %1 %2 %3").arg(d.IdProducto).arg(d.Cantidad).arg(d.Total);
        for (auto it = v.TotalesImpuestosVenta.cbegin(); it != v.TotalesImpuestosVenta.cend(); ++it)
            e << it.key() + " " + QString::number(it.value());
        for (const TFilaDesglose& f : v.FilasDesgloseImpuestos)
            e << f.Titulo + " " + QString::number(f.Importe);
        return e;
    }
};

TEST_F(VentaAgilVentaGeneralGuiTest, LosImpuestosDeLaVentaGeneralNoCambian)
{
    EscanearGeneral("P11");
    ASSERT_EQ(General()->lblDatoIva->text(), "16.00");

    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    Capturar("P11");
    ASSERT_EQ(Pagina()->Lineas().Cantidad(), 1);
    Pagina()->LimpiarVenta();
    ventana.TabControl1->setCurrentWidget(General());
    EscanearGeneral("P12");

    EXPECT_EQ(General()->lblDatoIva->text(), "16.00");
    EXPECT_EQ(General()->lblDatoTotal->text(), "166.00");
    General()->spdbtnNuevaVenta->click();
    EXPECT_EQ(bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "IVA 16% $|16" });
}

// General sale: 2 x P11 (100.00, 16 % IVA) with a 10 % global discount: 180.00, IVA 28.80.
// The agile sale is priced with its own 20 % discount, changed and cleared meanwhile.
TEST_F(VentaAgilVentaGeneralGuiTest, LaVentaAgilNoTocaNadaDeLaVentaGeneral)
{
    EscanearGeneral("P11");
    EscanearGeneral("P11");
    DescuentoGeneral("10");
    ASSERT_EQ(General()->lblDatoIva->text(), "28.80");
    const QStringList general = Estado(General()->Venta());

    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    Capturar("P12");
    DescuentoAgil("20");
    ASSERT_EQ(Pagina()->Venta().PedidoVentaAgil.PorcDescuentoGlobal, 20);
    Pagina()->LimpiarVenta();
    ventana.TabControl1->setCurrentWidget(General());

    EXPECT_EQ(Estado(General()->Venta()), general);
    EXPECT_EQ(General()->lblDatoIva->text(), "28.80");
    EXPECT_EQ(General()->lblDatoTotal->text(), "208.80");
    General()->spdbtnNuevaVenta->click();
    const QString guardada = "(SELECT MAX(ID) FROM IdsPedidos)"; // the general sale, kept last
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, SubTotal FROM IdsPedidosDetalle WHERE IDPEd = "
                  + guardada),
        QStringList { "11|2|180" });
    EXPECT_EQ(
        bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles WHERE IdPedido = " + guardada),
        QStringList { "IVA 16% $|28.8" });
}

// The reverse: an agile line of P11 with a 20 % discount stays as it was while a general sale
// with a 10 % discount is priced and cleared.
TEST_F(VentaAgilVentaGeneralGuiTest, LaVentaGeneralNoTocaNadaDeLaVentaAgil)
{
    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    DescuentoAgil("20");
    const QStringList agil = Estado(Pagina()->Venta());
    const QStringList lineasAgil = bd.Filas("SELECT IDPRoducto, Cantidad, Total FROM "
                                            "IdsPedidosDetalle");

    ventana.TabControl1->setCurrentWidget(General());
    EscanearGeneral("P11");
    EscanearGeneral("P11");
    DescuentoGeneral("10");
    ASSERT_EQ(General()->lblDatoIva->text(), "28.80");
    General()->DejarVenta(false);
    ventana.TabControl1->setCurrentWidget(Pagina());

    EXPECT_EQ(Estado(Pagina()->Venta()), agil);
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, Total FROM IdsPedidosDetalle"), lineasAgil);
}
}
