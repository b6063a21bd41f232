#include "EstacionVentas.h"

#include "app/unidadTovanel.h"
#include "masterdata/GanchosVentaCliente.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentaAgil.h"

#include "support/Casos.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The agile-sale screen lists P12 and P13, which share the barcode 7502; the cashier picks P13.
struct CasoAgil : CasoTabla {
    bool consultaPrecio;
    int respuesta; // IdRespuesta of the price answer
    QStringList precios; // texts the price label is given, in order
    QStringList elegidos; // products handed to the agile entry
    bool paginasHabilitadas;
    int enfoques;
};

const CasoAgil CasosAgil[] = {
    { { "EligeElProducto" }, false, 0, {}, { "P13" }, true, 1 },
    { { "ConsultaDePrecio" }, true, 0, { "", "$60.00MXN" }, {}, false, 0 },
    { { "ConsultaDePrecioFallida" }, true, -1, { "" }, {}, false, 0 },
};

class BusquedaAgilGuiTest : public EstacionVentas, public ::testing::WithParamInterface<CasoAgil> {
protected:
    void TearDown() override
    {
        GanchosVentaCliente().EnfocarCaptura = [](bool) {};
        EstacionVentas::TearDown();
    }
};

TEST_P(BusquedaAgilGuiTest, ElegirEnLaVentaAgilLlenaSuEntradaOSuPrecio)
{
    const CasoAgil& c = GetParam();
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    TModalBusquedaArticulo* busqueda = Pagina()->trectBusquedaArticulo;
    QStringList precios;
    QStringList elegidos;
    QList<int> consultados;
    int enfoques = 0;
    busqueda->VentaAgil.ConsultaPrecioAbierta = [&] { return c.consultaPrecio; };
    busqueda->VentaAgil.ConsultarPrecio = [&](int id) {
        consultados.append(id);
        return TRespuesta { c.respuesta, "Éxito", "$60.00MXN" };
    };
    busqueda->VentaAgil.MostrarPrecio = [&](const QString& p) { precios.append(p); };
    busqueda->VentaAgil.ElegirProducto
        = [&](const TProducto& p) { elegidos.append(p.NumeroProducto); };
    GanchosVentaCliente().EnfocarCaptura = [&](bool agil) { enfoques += agil ? 1 : 100; };
    TProducto p12;
    p12.IdProducto = 12;
    p12.NumeroProducto = "P12";
    TProducto p13;
    p13.IdProducto = 13;
    p13.NumeroProducto = "P13";
    Pagina()->MostrarProductosMismoCodigoVenta("7502", { p12, p13 });
    busqueda->strgrdBusquedaArticulo->selectRow(1);

    busqueda->spdbtnAgregarProductoEncontrado->click();

    EXPECT_EQ(precios, c.precios);
    EXPECT_EQ(elegidos, c.elegidos);
    EXPECT_EQ(consultados, c.consultaPrecio ? QList<int> { 13 } : QList<int> {});
    EXPECT_TRUE(busqueda->isHidden());
    EXPECT_EQ(busqueda->strgrdBusquedaArticulo->rowCount(), 0);
    EXPECT_EQ(ventana.TabControl1->isEnabled(), c.paginasHabilitadas);
    EXPECT_EQ(enfoques, c.enfoques);
    EXPECT_TRUE(VentaActiva().DetallesVentaActual.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, BusquedaAgilGuiTest, ::testing::ValuesIn(CasosAgil), NombreCaso);

}
