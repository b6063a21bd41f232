/*
 * Checks the table model that shows the lines of a sale. The model is built on the fixture's
 * venta, so the tests look at both sides: the cells it gives, and the DetallesVentaActual it
 * changes when lines are added, removed or cleared. Edits take another path: the model hands them
 * out in a signal and leaves the line as it was.
 */
#include "sales/ModeloDatosVenta.h"

#include "core/BaseDatosTemporal.h"
#include "sales/VentaEnCurso.h"
#include "support/SesionPrueba.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ModeloDatosVentaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciarSesionPrueba(1);
        venta.DetallesVentaActual.clear();
    }

    BaseDatosTemporal bd;

    TVentaEnCurso venta;

    // Close values differ on purpose, so that a cell reading the wrong field fails: discount 10 of
    // the product against 12.5 of the line, and "azul" as typed against "azul Serie: 7" in the
    // detail.
    static TLineaVenta Linea()
    {
        TLineaVenta l;
        l.NumeroProducto = "P-100";
        l.Descripcion = "Tornillo";
        l.UsaUnidades = true;
        l.DescuentoProducto = 10;
        l.ObservacionesCapturadas = "azul";
        TPedidoDetalle& d = l.Detalle;
        d.IdProducto = 44;
        d.Cantidad = 1234.5;
        d.ClaveUnidad = "KG";
        d.PrecioUnitario = 116.125;
        d.PorcentajeDescuento = 12.5;
        d.SubTotal = 1500.5;
        d.Total = 1740.58;
        d.ImporteDescuento = 16.21;
        d.Observaciones = "azul Serie: 7";
        d.IdProdCapa = 12;
        d.IdPaquete = 0;
        return l;
    }
};

TEST_F(ModeloDatosVentaTest, CadaColumnaSeFormateaDeLosNumerosDeLaLinea)
{
    TModeloDatosVenta modelo(venta);
    modelo.Agregar(Linea());

    // The price 116.125 is rounded to $116.13 in columns 3 and 12 and kept whole in column 14. The
    // quantity carries its unit and no thousands separator in column 2, and is 1,234.50 in column
    // 11. Comparing the full list also fixes the number of columns.
    const QStringList esperado { "P-100", "Tornillo", "1234.50KG", "$116.13", "12.50", "$1,500.50",
        "$1,740.58", "", "44", "0", "IdCapa: 12", "1,234.50", "$116.13", "10.00", "116.125",
        "16.21", "", "", "azul", "False", "azul Serie: 7", "0" };
    QStringList celdas;
    for (int c = 0; c < modelo.columnCount(); ++c)
        celdas.append(modelo.Texto(0, c));
    EXPECT_EQ(celdas, esperado);
    EXPECT_EQ(modelo.data(modelo.index(0, 3)).toString(), "$116.13");
    EXPECT_EQ(modelo.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), "Sub-Total");
}

// The package column is a check mark on screen, no "True"/"False" text shown: ticked for every
// line that belongs to a package, the package's own line and each component's line alike.
TEST_F(ModeloDatosVentaTest, LaColumnaPaqueteMarcaCadaLineaDeUnPaquete)
{
    TModeloDatosVenta modelo(venta);
    TLineaVenta componente = Linea();
    componente.Detalle.IdPaquete = 5;
    TLineaVenta paquete = Linea();
    // The package's own line has product 0 and is known by IdPaquete, while the component keeps
    // product 44 next to the same package 5.
    paquete.Detalle.IdProducto = 0;
    paquete.Detalle.IdPaquete = 5;
    modelo.Agregar(Linea());
    modelo.Agregar(componente);
    modelo.Agregar(paquete);
    const int columna = TModeloDatosVenta::ColPaquete;

    for (int fila : { 0, 1, 2 })
        EXPECT_EQ(modelo.data(modelo.index(fila, columna), Qt::DisplayRole), QVariant()) << fila;
    EXPECT_EQ(modelo.data(modelo.index(0, columna), Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(modelo.data(modelo.index(1, columna), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(modelo.data(modelo.index(2, columna), Qt::CheckStateRole), Qt::Checked);
    // Texto still gives the word for this column, though the display role is empty.
    EXPECT_EQ(modelo.Texto(1, columna), "True");
}

TEST_F(ModeloDatosVentaTest, EtiquetaDeCapaCaracteristicaONinguna)
{
    TPedidoDetalle d;
    EXPECT_EQ(EtiquetaCapaCaracteristica(d), "0");
    d.IdProdCaracteristica = 5;
    EXPECT_EQ(EtiquetaCapaCaracteristica(d), "IdCar: 5");
    // With both ids set, the layer wins: the label changes from "IdCar: 5" to "IdCapa: 12".
    d.IdProdCapa = 12;
    EXPECT_EQ(EtiquetaCapaCaracteristica(d), "IdCapa: 12");
}

TEST_F(ModeloDatosVentaTest, LasLineasQuedanEnDetallesVentaActualYAvisan)
{
    TModeloDatosVenta modelo(venta);
    QSignalSpy cambios(&modelo, &TModeloDatosVenta::LineasCambiadas);
    TLineaVenta otra = Linea();
    otra.Detalle.IdProducto = 45;

    modelo.Agregar(Linea());
    modelo.Agregar(otra);
    ASSERT_EQ(venta.DetallesVentaActual.size(), 2u);
    EXPECT_EQ(venta.DetallesVentaActual[1].IdProducto, 45);

    modelo.Eliminar(0);
    ASSERT_EQ(venta.DetallesVentaActual.size(), 1u);
    EXPECT_EQ(venta.DetallesVentaActual[0].IdProducto, 45);
    EXPECT_EQ(modelo.rowCount(), 1);

    modelo.Vaciar();
    EXPECT_TRUE(venta.DetallesVentaActual.empty());
    // One signal for each change: two additions, one removal and one clearing.
    EXPECT_EQ(cambios.count(), 4);
}

TEST_F(ModeloDatosVentaTest, UnaEdicionSeEntregaSinEscribirse)
{
    TModeloDatosVenta modelo(venta);
    modelo.Agregar(Linea());
    modelo.EstablecerColumnasEditables({ 4 });
    QSignalSpy ediciones(&modelo, &TModeloDatosVenta::EdicionCapturada);

    EXPECT_TRUE(modelo.flags(modelo.index(0, 4)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(modelo.flags(modelo.index(0, 2)).testFlag(Qt::ItemIsEditable));
    // setData answers false because the model has stored nothing, even though the edit was
    // delivered. The signal carries row, column and typed value, and the cell keeps 12.50.
    EXPECT_FALSE(modelo.setData(modelo.index(0, 4), "20"));

    ASSERT_EQ(ediciones.count(), 1);
    EXPECT_EQ(ediciones[0][0].toInt(), 0);
    EXPECT_EQ(ediciones[0][1].toInt(), 4);
    EXPECT_EQ(ediciones[0][2].toString(), "20");
    EXPECT_EQ(modelo.Texto(0, 4), "12.50");
}

}
