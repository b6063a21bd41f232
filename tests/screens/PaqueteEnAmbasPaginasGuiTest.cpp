#include "EstacionVentaAgil.h"

#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace {

// Besides the agile station's products, P11 "Martillo" (100.00) carries 16 % IVA. The package
// "KIT-1" goes on a sale a line per component: one hammer at 90.00 and two nails ("Clavos",
// 50.00 on the list) at 45.00 in the package.
class PaqueteEnAmbasPaginasGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                    "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, "
                    "DefinirCamposExtra) VALUES (1, 'KIT-1', 'Kit de martillo', 1, '-1', 0, 0, "
                    "'False')");
        IniciarSesionPrueba(1, "Caja 1");
        ventana.TabControl1->setCurrentWidget(General());
        General()->DejarVenta(false);
        QLineEdit* cliente = General()->CajaClienteVenta->edtClienteSeleccionado;
        cliente->setFocus();
        cliente->setText("C7");
        QTest::keyClick(cliente, Qt::Key_Return);
    }

    // The components: the hammer's and the nails' discount and customer discount in the package.
    void Componentes(const char* descuentoMartillo, const char* descuentoClavos,
        const char* clienteClavos) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, "
                                   "IdPaqueteServidor, IdProducto, Cantidad, PrecioUnitario, "
                                   "PorcDescuento, PorcDescuentoCliente) VALUES (11, 1, 11, 1, "
                                   "90, %1, 0), (12, 1, 12, 2, 45, %2, %3)")
                .arg(descuentoMartillo, descuentoClavos, clienteClavos));
    }

    TPaginaVentas* General() const { return ventana.tbitemMainPos; }

    void EscanearGeneral(const QString& codigo) const
    {
        General()->edtCodigoEscaner->setText(codigo);
        General()->edtCodigoEscanerExit();
    }

    // product|quantity|price before discounts|discount|total of each line of a sale.
    template <typename Detalles> static QStringList Lineas(const Detalles& lineas)
    {
        QStringList textos;
        for (const TPedidoDetalle& d : lineas)
            textos << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(d.IdProducto)
                          .arg(d.Cantidad)
                          .arg(d.PrecioUnitarioOriginal)
                          .arg(d.ImporteDescuento)
                          .arg(d.Total);
        return textos;
    }
};

struct CasoPaquete : CasoTabla {
    const char* descuentoMartillo;
    const char* descuentoClavos;
    const char* clienteClavos;
    const char* martillo; // the hammer's line: product|quantity|price|discount|total
    const char* clavos; // the nails' line
    const char* total; // the sale's total, as both pages show it
};

// Worked by hand, the components at their package prices, never their list prices (100.00 and
// 50.00, which gave 116.00 + 100.00 = 216.00 on the agile page):
// - hammer 90.00 + 16 % IVA 14.40 = 104.40; nails 2 x 45.00 = 90.00; 194.40.
// - the hammer 10 % off: 90.00 - 9.00 = 81.00 + 12.96 = 93.96; nails 5 % off and their own 10 %
//   customer discount: 90.00 - 4.50 = 85.50, - 8.55 = 76.95 (13.05 off); 93.96 + 76.95 = 170.91.
const CasoPaquete CasosPaquete[] = {
    { { "PreciosDelPaquete" }, "0", "0", "0", "11|1|90|0|104.4", "12|2|45|0|90", "194.40" },
    { { "DescuentosDelPaquete" }, "10", "5", "10", "11|1|90|9|93.96", "12|2|45|13.05|76.95",
        "170.91" },
};

class PaqueteEnAmbasPaginasTest : public PaqueteEnAmbasPaginasGuiTest,
                                  public ::testing::WithParamInterface<CasoPaquete> { };

TEST_P(PaqueteEnAmbasPaginasTest, ElPaqueteCuestaLoMismoEnAmbasPaginas)
{
    const CasoPaquete& c = GetParam();
    Componentes(c.descuentoMartillo, c.descuentoClavos, c.clienteClavos);
    const QStringList lineas { QString::fromUtf8(c.martillo), QString::fromUtf8(c.clavos) };
    const QString total = QString::fromUtf8(c.total);

    EscanearGeneral("KIT-1");
    EXPECT_EQ(Lineas(General()->Venta().DetallesVentaActual), lineas);
    EXPECT_EQ(General()->lblDatoTotal->text(), total);

    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("KIT-1");
    EXPECT_EQ(Lineas(Pagina()->Venta().DetallesVentaAgil), lineas);
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$" + total + " MXN");
    EXPECT_EQ(bd.Filas("SELECT ImporteTotal FROM IdsPedidos"),
        QStringList { QString::number(total.toDouble()) });
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaqueteEnAmbasPaginasTest, ::testing::ValuesIn(CasosPaquete), NombreCaso);

}
