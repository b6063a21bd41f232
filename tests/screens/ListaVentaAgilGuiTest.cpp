/*
 * Exercises the tile list of the agile sale by itself, inside a bare widget instead of its page.
 * Each test makes lines and products in memory, hands them to the list and reads back the texts,
 * colours, heights and object names of the widgets it built. The list keeps those widgets in
 * parallel containers, so one index reaches the rectangle, the name, the price and the total of
 * the same tile. That index also ends several object names, starts again from 0 when the list is
 * removed, and moves on by two for a line that was taken off the sale.
 */
#include "screens/ListaVentaAgil.h"

#include "core/BaseDatosTemporal.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// WindowText is the palette role a QLabel paints its text with, so this is the colour the cashier
// sees on the tile.
QColor ColorDe(const QLabel* etiqueta)
{
    return etiqueta->palette().color(QPalette::WindowText);
}

class ListaVentaAgilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciarSesionPrueba(1);
        area.resize(926, 400);
        new QVBoxLayout(&area);
    }

    // No unit price is set: the list has to work it out from total and quantity, as 116 / 2 =
    // 58.00.
    static TPedidoDetalle Linea(int id, double cantidad, double total, const QString& unidad)
    {
        TPedidoDetalle d;
        d.IdDetalleLocal = id;
        d.Cantidad = cantidad;
        d.Total = total;
        d.ClaveUnidad = unidad;
        return d;
    }

    static TProducto Producto(const QString& numero)
    {
        TProducto p;
        p.NumeroProducto = numero;
        p.Descripcion = QStringLiteral("Refresco de cola");
        return p;
    }

    // Reads the limit set on the tile's container, not its height(), because the area is never
    // shown and a real height would depend on a layout pass.
    int AltoContenedor(int indice) const
    {
        return lista.RectangulosLineaAgil[indice]->parentWidget()->maximumHeight();
    }

    BaseDatosTemporal bd;
    QWidget area;
    // Takes the address of area, so it must stay declared after it: built later and destroyed
    // first. It is also built before SetUp gives area its layout.
    TListaVentaAgil lista { &area };
};

TEST_F(ListaVentaAgilTest, NombresDelPrimerMosaicoLlevanCodigoLimpioEIndice)
{
    // The dash and the quote drop out of 12-3'4 and the index 0 follows: 12340. The container goes
    // by the detail's id instead, 57, and layCantidadPrecio ends in 1 for this same first tile.
    lista.CrearLineaProductoVentaAgil(Linea(57, 2, 116, "PZA"), Producto("12-3'4"));

    ASSERT_NE(lista.ListaVentaAgil, nullptr);
    EXPECT_EQ(lista.ListaVentaAgil->objectName(), "scrollVentaAgil");
    for (const char* nombre : { "layContainer12340", "recContainer57", "lblNumeroProducto12340",
             "layCantidadPrecio12341", "lblCantidadPrecio12340", "lblTotal12340" }) {
        SCOPED_TRACE(nombre);
        EXPECT_NE(area.findChild<QWidget*>(nombre), nullptr);
    }
    EXPECT_EQ(lista.RectangulosLineaAgil[0]->property("IdDetalleLocal").toInt(), 57);
    EXPECT_EQ(lista.IdDetalleLinea(0), 57);
    EXPECT_EQ(lista.EtiquetasCantidadPrecioAgil[0]->text(), "2.00 PZA X $58.00");
    EXPECT_EQ(lista.EtiquetasTotalAgil[0]->text(), "$116.00");
    // Adding a line also selects it.
    EXPECT_EQ(lista.LineaSeleccionadaAgil, 0);
}

// 12 x 20.36 = 244.32 would not give the line's 244.30 back; 12 x 20.358 = 244.296 does.
TEST_F(ListaVentaAgilTest, ElPrecioMostradoPorLaCantidadDaElTotal)
{
    lista.CrearLineaProductoVentaAgil(Linea(9, 12, 244.30, "PZA"), Producto("A1"));

    EXPECT_EQ(lista.EtiquetasCantidadPrecioAgil[0]->text(), "12.00 PZA X $20.358");
    EXPECT_EQ(lista.EtiquetasTotalAgil[0]->text(), "$244.30");
}

TEST_F(ListaVentaAgilTest, LineaDadaDeBajaAgregaCopiaRojaDebajo)
{
    TPedidoDetalle linea = Linea(8, 2, 116, "");
    // A line marked Baja makes one call build two tiles: the line itself at index 1 and its copy
    // at 2, named after the detail's id. The copy shows the quantity negated, with the unit price
    // still positive, and ends up as the selected one.
    linea.Baja = true;
    linea.PorcentajeDescuento = 15;
    lista.CrearLineaProductoVentaAgil(Linea(7, 1, 10, "PZA"), Producto("A1"));
    lista.CrearLineaProductoVentaAgil(linea, Producto("B2"));

    ASSERT_EQ(lista.Cantidad(), 3);
    EXPECT_EQ(lista.RectangulosLineaAgil[2]->objectName(), "recContainerBaja8");
    EXPECT_TRUE(lista.EsLineaBaja(2));
    // With an empty unit the text goes straight from the quantity to the X, with no gap left for
    // it.
    EXPECT_EQ(lista.EtiquetasCantidadPrecioAgil[1]->text(), "2.00 X $58.00");
    EXPECT_EQ(lista.EtiquetasCantidadPrecioAgil[2]->text(), "-2.00 X $58.00");
    EXPECT_EQ(lista.EtiquetasDescuentoAgil[1]->text(), "15% de descuento");
    EXPECT_EQ(lista.LineaSeleccionadaAgil, 2);

    // The selection paints the texts white, so it has to be cleared before the tiles' own colours
    // can be read: red for the copy, black for the line, green for the discount.
    lista.DeseleccionarLineasVentaAgil();
    EXPECT_EQ(ColorDe(lista.EtiquetasTotalAgil[2]), QColor(0xFF, 0, 0));
    EXPECT_EQ(ColorDe(lista.EtiquetasTotalAgil[1]), QColor(0, 0, 0));
    EXPECT_EQ(ColorDe(lista.EtiquetasDescuentoAgil[1]), QColor(0x32, 0xA9, 0x32));

    lista.SeleccionarLineaVentaAgil(1);
    EXPECT_EQ(ColorDe(lista.EtiquetasTotalAgil[1]), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(ColorDe(lista.EtiquetasTotalAgil[0]), QColor(0, 0, 0));
}

// The tile's height by its discount and notes; the product's name keeps the height of its line
// (descenders included) in each.
TEST_F(ListaVentaAgilTest, AltoDelMosaicoSegunDescuentoYObservaciones)
{
    struct Caso {
        const char* nombre;
        double descuento;
        const char* observaciones;
        // Expected height: 60 plain and 70 with a discount, but 83 with notes whether or not there
        // is a discount, so the two additions do not sum.
        int alto;
    };
    const Caso casos[] = {
        { "Sencillo", 0, "", 60 },
        { "ConDescuento", 10, "", 70 },
        { "SoloEspaciosNoCuentan", 0, "   ", 60 },
        { "ConObservaciones", 0, "Sin hielo", 83 },
        { "ConAmbos", 10, "Sin hielo", 83 },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case starts from an empty list, so its tile is at index 0 again.
        lista.EliminarListaVentaAgil();
        TPedidoDetalle linea = Linea(1, 1, 10, "PZA");
        linea.PorcentajeDescuento = caso.descuento;
        linea.Observaciones = caso.observaciones;
        lista.CrearLineaProductoVentaAgil(linea, Producto("A1"));
        EXPECT_EQ(AltoContenedor(0), caso.alto);
        area.grab(); // lays the tile out
        const QLabel* nombre = lista.EtiquetasNombreProductoAgil[0];
        EXPECT_GE(nombre->height(), nombre->fontMetrics().height()) << "the name is cut";
    }
}

TEST_F(ListaVentaAgilTest, RefrescarTextosConservaAltos)
{
    TPedidoDetalle linea = Linea(5, 1, 100, "PZA");
    linea.PorcentajeDescuento = 10;
    lista.CrearLineaProductoVentaAgil(linea, Producto("A1"));
    linea.Cantidad = 3;
    linea.Total = 270;
    // Refreshed three times because a height adjusted on top of the previous one would drift; it
    // has to stay at the 70 of a discounted tile. The price follows the new figures, 270 / 3 =
    // 90.00.
    for (int vez = 0; vez < 3; ++vez)
        lista.ActualizarTextosLineasVentaAgil({ linea });
    EXPECT_EQ(AltoContenedor(0), 70);
    EXPECT_EQ(lista.EtiquetasCantidadPrecioAgil[0]->text(), "3.00 PZA X $90.00");
    // isVisibleTo asks whether the label would show if area did; isVisible would be false here in
    // any case, as area is not shown.
    EXPECT_TRUE(lista.EtiquetasDescuentoAgil[0]->isVisibleTo(&area));

    linea.PorcentajeDescuento = 0;
    lista.ActualizarTextosLineasVentaAgil({ linea });
    EXPECT_EQ(AltoContenedor(0), 60);
    EXPECT_FALSE(lista.EtiquetasDescuentoAgil[0]->isVisibleTo(&area));
}

TEST_F(ListaVentaAgilTest, ReiniciarQuitaLaListaYLaSiguienteLaCreaDeNuevo)
{
    lista.CrearLineaProductoVentaAgil(Linea(1, 1, 10, "PZA"), Producto("A1"));
    lista.CrearLineaProductoVentaAgil(Linea(2, 1, 10, "PZA"), Producto("A2"));
    EXPECT_EQ(area.findChildren<QScrollArea*>().size(), 1);

    lista.EliminarListaVentaAgil();
    EXPECT_EQ(lista.ListaVentaAgil, nullptr);
    EXPECT_EQ(lista.Cantidad(), 0);
    // Found missing right after the call, with no event loop run in between, so the old tiles must
    // leave area at once and their names are free for the next list.
    EXPECT_EQ(area.findChild<QWidget*>("recContainer1"), nullptr);

    lista.CrearLineaProductoVentaAgil(Linea(3, 1, 10, "PZA"), Producto("A3"));
    EXPECT_EQ(area.findChildren<QScrollArea*>().size(), 1);
    EXPECT_NE(area.findChild<QWidget*>("layContainerA30"), nullptr);
}

TEST_F(ListaVentaAgilTest, RedimensionarAjustaBloquesDeProducto)
{
    TPaquete paquete;
    paquete.Codigo = QStringLiteral("PAQ-1");
    paquete.Descripcion = QStringLiteral("Combo");
    lista.CrearLineaPaqueteVentaAgil(Linea(4, 1, 10, ""), paquete);
    // Both widths fit half of what is left after 26 pixels: (926 - 26) / 2 = 450 and, after the
    // resize, (1226 - 26) / 2 = 600.
    EXPECT_EQ(lista.LayoutsProductoAgil[0]->maximumWidth(), 450);
    area.resize(1226, 400);
    lista.RedimensionarLineasVentaAgil();
    EXPECT_EQ(lista.LayoutsProductoAgil[0]->maximumWidth(), 600);
    EXPECT_EQ(lista.LayoutsProductoAgil[0]->objectName(), "layProductoPAQ10");
}

} // namespace
