// The cashier's day against the demo account, on the real main window: sales made with the
// automatic upload off go up with the sale screen's button, the full synchronisation uploads the
// cut, the shift and the skims and applies the central cancellation, and a second run of both
// sends nothing twice.

#include "RecorridoDemo.h"

#include "fakes/CortesCentrales.h"
#include "screens/ModalSincronizacionRapida.h"
#include "screens/PanelValorTipoCambio.h"

namespace {

using namespace CuentaDemo;

const QString Terminada = QStringLiteral("Sincronización Terminada");

// What the central side holds, in one comparable text per kind.
struct TCentral {
    QStringList Ventas; // register, series, folio, status, lines and payments of each sale
    QStringList Cortes; // register, sales counted and cancelled, totals and details
    int Turnos = 0;
    int Skims = 0;
};

class RecorridoSincronizacionDemoTest : public RecorridoDemoTest {
protected:
    static double Importe(const QLabel* etiqueta)
    {
        return QString(etiqueta->text()).remove(u'$').remove(u',').toDouble();
    }

    // One sale of `codigo` paid in cash, then a new sale started.
    void VenderEnEfectivo(const QString& codigo, const QString& efectivo)
    {
        TPaginaVentas* p = ventana->tbitemMainPos;
        QLineEdit* cliente = p->CajaClienteVenta->edtClienteSeleccionado;
        // The register's default customer is already there: typed over.
        cliente->setFocus();
        cliente->selectAll();
        QTest::keyClicks(cliente, "C001");
        QTest::keyClick(cliente, Qt::Key_Return);
        ASSERT_EQ(p->CajaClienteVenta->edtRazonSocialCliente->text(), "Cliente Lista 1");
        p->edtCodigoEscaner->setFocus();
        QTest::keyClicks(p->edtCodigoEscaner, codigo);
        QTest::keyClick(p->edtCodigoEscaner, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
        // A customer in pesos: the sale never asks for a rate, and the amount in words names
        // the sale currency.
        EXPECT_TRUE(ventana->RecValorTipoCambio->isHidden());
        EXPECT_TRUE(p->lblDatoimporteConLetra->text().contains("Pesos"))
            << p->lblDatoimporteConLetra->text().toStdString();
        // Demo products carry IVA 16 %, shown apart from the subtotal.
        EXPECT_NEAR(Importe(p->lblDatoIva), Importe(p->lblDatoSubTotal) * 0.16, 0.01)
            << p->lblDatoIva->text().toStdString();
        ASSERT_TRUE(p->spdbtnConfirmarVenta->isEnabled())
            << p->lblErrorCodigoCaptura->text().toStdString() << "|"
            << p->lblInfoProductoEncontrado->text().toStdString();
        p->spdbtnConfirmarVenta->click();
        TModalCatalogoDinamico* pago = p->trectCatalogoDinamico;
        ASSERT_TRUE(pago->isVisible());
        auto* importe = pago->findChild<QLineEdit*>("edtCat0MXN");
        ASSERT_NE(importe, nullptr);
        importe->setText(efectivo);
        pago->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
        ASSERT_EQ(pago->lblInformacionVentanaEjecutaVenta->text(), "Venta ejecutada correctamente");
        ASSERT_TRUE(pago->isHidden());
        p->spdbtnNuevaVenta->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    void SincronizarVentas()
    {
        ventana->TabControl1->setCurrentWidget(ventana->tbitemMainPos);
        QTest::mouseClick(ventana->tbitemMainPos->SincronizarVentas.Boton, Qt::LeftButton);
        ASSERT_TRUE(EsperarTrabajadores(60000));
    }

    void CortarCaja(const char* efectivo)
    {
        TPaginaCorteCaja* corte = ventana->tbItemCorteCaja;
        ventana->TabControl1->setCurrentWidget(corte);
        corte->PrepararPagina();
        corte->spdbtnConfirmaCorteDeCaja->click();
        QTest::keyClicks(corte->edtEfectivoEntregado, efectivo);
        QTest::keyClick(corte->edtEfectivoEntregado, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    void SincronizacionCompleta()
    {
        TPaginaConfiguracion* config = ventana->tbitemConfPrincipal;
        ventana->TabControl1->setCurrentWidget(config);
        QTest::mouseClick(config->spdbtnSincronizarConfig, Qt::LeftButton);
        auto* modal = static_cast<TModalSincronizacionRapida*>(ventana->rectFondoSincRapida);
        ASSERT_TRUE(modal->isVisible());
        QTest::mouseClick(modal->spdbtnIniciarSincronizacionRapida, Qt::LeftButton);
        ASSERT_TRUE(EsperarTrabajadores(120000));
    }

    TCentral Central() const
    {
        TCentral c;
        for (const PedidoCentral& v : demo.Ventas->Pedidos()) {
            QStringList partes { QString::number(v.idCaja), v.serie, QString::number(v.folio),
                v.cancelado ? "cancelada" : "vigente" };
            for (const LineaCentral& l : v.lineas)
                partes << QStringLiteral("linea %1x%2").arg(l.idProducto).arg(l.cantidad);
            for (const PagoCentral& pago : v.pagos)
                partes << QStringLiteral("pago %1").arg(pago.importe);
            c.Ventas << partes.join(',');
        }
        for (const CorteCentral& k : demo.Cortes->Cortes()) {
            QStringList partes { QString::number(k.idCaja), QString::number(k.cantidadVentas),
                QString::number(k.cantidadCanceladas), QString::number(k.importeVentas) };
            for (const FormaCorteCentral& f : k.formas)
                partes << QStringLiteral("forma %1 %2").arg(f.idFormaPago).arg(f.importe);
            for (const DetalleCorteCentral& d : k.detalles)
                partes << QStringLiteral("detalle %1").arg(d.idPedido);
            c.Cortes << partes.join(',');
        }
        c.Turnos = Llamadas("AgregarTurno");
        c.Skims = Llamadas("AgregarSkimConMultimoneda");
        return c;
    }
};

TEST_F(RecorridoSincronizacionDemoTest, LasVentasElCorteYLaCancelacionSubenUnaSolaVez)
{
    AbrirVentana();
    Ingresar(Usuario, Password);
    PrepararEstacion(false);
    ASSERT_EQ(FilasBD("SELECT SincVentaAuto FROM IdsConfiguracion"), QStringList({ "0" }));
    AbrirCaja();
    VenderEnEfectivo("2*7501000000005", "100");
    VenderEnEfectivo("7501000000006", "50");
    VenderEnEfectivo("3*7501000000007", "200");
    ASSERT_EQ(
        FilasBD("SELECT COUNT(*) FROM IdsPedidos WHERE IdEstatus = '2'"), QStringList({ "3" }));
    ASSERT_EQ(demo.Ventas->Pedidos().size(), 0u);

    SincronizarVentas();
    const TCentral ventas = Central();
    ASSERT_EQ(ventas.Ventas.size(), 3) << ventas.Ventas.join('\n').toStdString();
    for (const QString& v : ventas.Ventas)
        EXPECT_TRUE(v.contains("linea") && v.contains("pago")) << v.toStdString();
    EXPECT_EQ(mensajes.Textos().count(Terminada), 1);
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM IdsPedidos WHERE Enviado = 1 AND Pendiente = '0'"),
        QStringList({ "3" }));

    CortarCaja("900");
    ASSERT_EQ(FilasBD("SELECT COUNT(*) FROM IdsCortesEncabezado"), QStringList({ "1" }));
    SincronizacionCompleta();

    const TCentral primera = Central();
    EXPECT_EQ(mensajes.Textos().count(Terminada), 2) << mensajes.Textos().join('\n').toStdString();
    ASSERT_EQ(primera.Cortes.size(), 1) << primera.Cortes.join('\n').toStdString();
    // The cancellation arrived before the cut went up: two sales counted, one cancelled, whose
    // detail stays out.
    EXPECT_TRUE(primera.Cortes[0].startsWith("1,2,1,")) << primera.Cortes[0].toStdString();
    EXPECT_EQ(primera.Cortes[0].count("detalle"), 2) << primera.Cortes[0].toStdString();
    EXPECT_EQ(primera.Turnos, 1);
    EXPECT_EQ(primera.Skims, 1);
    // The central office cancelled the first uploaded sale; the run applied it here.
    const PedidoCentral cancelada = demo.Ventas->Pedidos().at(0);
    ASSERT_TRUE(cancelada.cancelado);
    EXPECT_EQ(FilasBD(QStringLiteral("SELECT IdEstatus FROM IdsPedidos WHERE IDPedido = %1")
                          .arg(cancelada.id)),
        QStringList({ "3" }));
    const QStringList cancelaciones
        = FilasBD("SELECT COUNT(*) FROM idsMovtosVentas WHERE Referencia = 'CANCELACION'");
    EXPECT_EQ(cancelaciones, QStringList({ "1" }));

    SincronizarVentas();
    SincronizacionCompleta();

    const TCentral segunda = Central();
    EXPECT_EQ(mensajes.Textos().count(Terminada), 4);
    EXPECT_EQ(segunda.Ventas, primera.Ventas);
    EXPECT_EQ(segunda.Cortes, primera.Cortes);
    EXPECT_EQ(segunda.Turnos, primera.Turnos);
    EXPECT_EQ(segunda.Skims, primera.Skims);
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM idsMovtosVentas WHERE Referencia = 'CANCELACION'"),
        cancelaciones);
}

}
