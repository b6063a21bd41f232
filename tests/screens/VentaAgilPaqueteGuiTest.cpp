#include "EstacionVentaAgil.h"

#include "platform/ui/Mensajes.h"
#include "screens/DescuentoVentaAgil.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

namespace {

// Besides the agile station's products: package "KIT6" sold as one line of its own at 144.00,
// without a discount of its own, with a 16 % IVA of its own (one P12 inside).
class VentaAgilPaqueteGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                    "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, "
                    "DefinirCamposExtra, Unidad) VALUES (6, 'KIT6', 'Kit seis', 1, '-1', 144, 0, "
                    "'True', 'PZA')");
        bd.Ejecutar("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, IdPaqueteServidor, "
                    "IdProducto, Cantidad, PrecioUnitario) VALUES (611, 6, 12, 1, 144)");
        bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto, IdPaquete, Tipo, "
                    "Impuesto, TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (61, 6, "
                    "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
    }

    // The drawer of the discount or price button of the page, with that value accepted.
    void Aceptar(void (TPaginaVentaAgil::*boton)(), const QString& valor) const
    {
        (Pagina()->*boton)();
        TDescuentoVentaAgil* panel = Pagina()->recFondoDescuentoVentaAgil;
        ASSERT_TRUE(panel->isVisible());
        panel->edtDescuentoVentaAgil->setText(valor);
        panel->Aceptar->click();
    }

    ContestadorMensajes mensajes;
};

struct PasoPaquete : CasoTabla {
    void (TPaginaVentaAgil::*boton)();
    const char* valor;
    const char* subtotal; // the line's amount after its discounts
    const char* total; // the amount with its IVA, the tile's, the header's and the label's
};

// Worked by hand: 144.00 + 16 % = 167.04; 10 % off: 144.00 - 14.40 = 129.60 + 20.74 = 150.34;
// 116 typed with its taxes and the 10 % off: 116 / 1.16 = 100.00 before both, 100.00 - 10.00 =
// 90.00 + 14.40 = 104.40; a 5 % global discount on it: 90.00 - 4.50 = 85.50 + 13.68 = 99.18.
const PasoPaquete PasosPaquete[] = {
    { { "DescuentoDeLinea" }, &TPaginaVentaAgil::spdbtnDescuentoProductoVentaAgilClick, "10",
        "129.6", "150.34" },
    { { "PrecioTecleado" }, &TPaginaVentaAgil::spdbtnPrecioProductoVentaAgilClick, "116", "90",
        "104.4" },
    { { "DescuentoGlobal" }, &TPaginaVentaAgil::spdbtnDescuentoVentaAgilClick, "5", "85.5",
        "99.18" },
};

TEST_F(VentaAgilPaqueteGuiTest, ElPaqueteConservaSuIvaAlCambiarPrecioYDescuentos)
{
    Capturar("KIT6");
    ASSERT_EQ(Pagina()->Venta().DetallesVentaAgil.size(), 1u);
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$167.04 MXN");
    EXPECT_EQ(
        bd.Filas("SELECT SubTotal, Total FROM IdsPedidosDetalle"), QStringList { "144|167.04" });

    for (const PasoPaquete& paso : PasosPaquete) {
        SCOPED_TRACE(paso.nombre);
        Aceptar(paso.boton, paso.valor);
        const QString total = QString::fromUtf8(paso.total);
        EXPECT_EQ(QString::number(Pagina()->Venta().DetallesVentaAgil[0].Total), total);
        EXPECT_EQ(Pagina()->Lineas().EtiquetasTotalAgil.value(0)->text(),
            "$" + QString::number(total.toDouble(), 'f', 2));
        EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(),
            "$" + QString::number(total.toDouble(), 'f', 2) + " MXN");
        EXPECT_EQ(bd.Filas("SELECT SubTotal, Total FROM IdsPedidosDetalle"),
            QStringList { QString::fromUtf8(paso.subtotal) + "|" + total });
        EXPECT_EQ(bd.Filas("SELECT ImporteTotal FROM IdsPedidos"), QStringList { total });
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
