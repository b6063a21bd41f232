/*
 * Checks how a package becomes lines of a sale: its components are validated against stock, its
 * price is discounted, and the result is added to the sale in progress. A package that needs no
 * choice is added in one call. When lots have to be chosen, the first call stops and waits, the
 * test fills in the quantities as a user would, and a second call adds the lines and moves the
 * stock. The package being worked on lives in shared state outside the sale, so it has to be
 * cleared between tests.
 */
#include "products/LNPaqueteDetalles.h"
#include "products/LNPaquetes.h"

#include "ExistenciasPrueba.h"
#include "platform/ui/Mensajes.h"
#include "products/EstadoPaquete.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

namespace {

class CDPaquetesVentaTest : public ExistenciasPrueba {
protected:
    void SetUp() override
    {
        ExistenciasPrueba::SetUp();
        // The current package is not part of the fixture, so one left by an earlier test would
        // otherwise be picked up here.
        OlvidarPaqueteActual();
        venta.DetallesVentaActual.clear();
        venta.SubTotalVenta = venta.TotalVenta = venta.DescuentoTotalVenta = 0;
        venta.PorcDescuentoCliente = venta.DescuentoGlobalActual = 0;
        venta.IdClienteVenta = 0;
    }

    // unaLinea is stored in DefinirCamposExtra and decides whether the package goes on the sale as
    // a single line or as its components.
    void Paquete(int id, const char* codigo, double precio, double descuento, bool unaLinea) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, "
                                   "Descripcion, IdEmpresa, AplicaTodosClientes, PrecioUnitario, "
                                   "PorcentajeDescuento, DefinirCamposExtra) VALUES (%1, '%2', "
                                   "'Kit %2', 1, '-1', %3, %4, '%5')")
                        .arg(id)
                        .arg(codigo)
                        .arg(precio)
                        .arg(descuento)
                        .arg(unaLinea ? "True" : "False"));
    }

    // Builds the row id as package x 100 + product, so product 81 of package 7 gets 781. This
    // stays unique while product ids are below 100.
    void Componente(int paquete, int producto, double cantidad) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, "
                                   "IdPaqueteServidor, IdProducto, Cantidad, PrecioUnitario) "
                                   "VALUES (%1, %2, %3, %4, 10)")
                        .arg(paquete * 100 + producto)
                        .arg(paquete)
                        .arg(producto)
                        .arg(cantidad));
    }

    ContestadorMensajes mensajes;
    TVentaEnCurso venta; // the general sale the packages go on
};

TEST_F(CDPaquetesVentaTest, LaExistenciaDeUnComponenteDependeDeSuClase)
{
    Articulo(70, 4);
    Articulo(71, 0, 2);
    Articulo(72, 2);
    Articulo(73, 0);
    // Lot 5 is the stock of article 70 and variant 8 that of article 72; 71 and 73 get none.
    StockCapa(5, 5);
    StockVariante(8, 4);
    struct Caso {
        const char* nombre;
        int producto, capa, variante;
        double cantidad;
        int id;
        const char* mensaje;
        const char* valor;
    };
    // Lots are checked even without a setting row, and the limit is inclusive: 5 of 5 passes, 6
    // does not. An unchecked variant still reports its stock of 4, while the service and the
    // simple article report 999. A refusal reports 0.
    const Caso casos[] = {
        { "CapaAlcanza", 70, 5, 0, 5, 0, "cuenta con existencia", "5" },
        { "CapaNoAlcanza", 70, 5, 0, 6, -1, "El producto no cuenta con existencia suficiente",
            "0" },
        { "Servicio", 71, 0, 0, 1000, 0, "EsServicio", "999" },
        { "VarianteSinAjuste", 72, 0, 8, 9, 0, "No se valida existencia", "4" },
        { "SimpleSinAjuste", 73, 0, 0, 9, 0, "No se valida existencia", "999" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Goes online so that the missing setting, and not a missing connection, is what prevents
        // the check.
        if (QString(c.nombre) == "SimpleSinAjuste")
            EnLinea();
        TPaqueteDetalle d;
        d.IdProducto = c.producto;
        const TRespuesta r
            = LNPaquetes::ValidarExistenciaProductoPaquete(d, c.capa, c.variante, c.cantidad);
        EXPECT_EQ(r.IdRespuesta, c.id);
        EXPECT_EQ(r.MensajeRespuesta, c.mensaje);
        EXPECT_EQ(r.ValorRespuesta, c.valor);
    }
    // With the check on and the connection pointed elsewhere, a simple article cannot be asked
    // about and the message has to say so.
    EstablecerDestinoInternet("127.0.0.1", 9);
    Configurar("True");
    TPaqueteDetalle d;
    d.IdProducto = 73;
    EXPECT_EQ(
        LNPaquetes::ValidarExistenciaProductoPaquete(d, 0, 0, 5).MensajeRespuesta, "Sin Internet");
}

TEST_F(CDPaquetesVentaTest, UnComponenteConFactorDosAlcanzaElDobleDeSuCapa)
{
    bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad) VALUES "
                "(1, 1, 'PZA'), (2, 1, 'MED')");
    // One PZA makes two MED. The lot is kept in PZA and the component is sold in MED.
    bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdEmpresa, IdUnidadMedida1, "
                "IdUnidadMedida2, FactorConversion) VALUES (1, 1, 2, 2)");
    Articulo(70, 4);
    StockCapa(5, 5);
    TPaqueteDetalle d;
    d.IdProducto = 70;
    d.ClaveUnidad = "MED";
    d.ClaveUnidadBase = "PZA";
    struct Caso {
        double cantidad;
        int id;
        const char* mensaje;
        const char* valor;
    };
    // The 5 in stock are worth 5 x 2 = 10 in the component's unit, which is also the value
    // reported. 10.5 would need 5.25 and is refused.
    const Caso casos[] = { { 10, 0, "cuenta con existencia", "10" },
        { 10.5, -1, "El producto no cuenta con existencia suficiente", "0" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cantidad);
        const TRespuesta r = LNPaquetes::ValidarExistenciaProductoPaquete(d, 5, 0, c.cantidad);
        EXPECT_EQ(r.IdRespuesta, c.id);
        EXPECT_EQ(r.MensajeRespuesta, c.mensaje);
        EXPECT_EQ(r.ValorRespuesta, c.valor);
    }
}

TEST_F(CDPaquetesVentaTest, LosDescuentosSeEncadenanYUnPorcentajeMinimoNoSeAplica)
{
    struct Caso {
        const char* nombre;
        double paquete, global;
        double descuento, subtotal;
    };
    // The second discount applies to what the first one left: 100 - 10 = 90, then 90 - 9 = 81, so
    // the total discount is 19 and not 20. A percentage of 0.004 is treated as none.
    const Caso casos[] = { { "DiezYDiez", 10, 10, 19, 81 }, { "Minimo", 0.004, 0, 0, 100 } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The package's percentage is read from the shared current package and the global one from
        // the sale; neither is passed as an amount.
        PaqueteActual.PorcentajeDescuento = c.paquete;
        venta.DescuentoGlobalActual = c.global;
        const TImportesPaquete a
            = CDPaquetes::CalcularImportesPaquete(venta, 0, {}, {}, 100, 1, 100, 1, 1);
        EXPECT_EQ(a.ImporteDescuento, c.descuento);
        EXPECT_EQ(a.SubTotal, c.subtotal);
        EXPECT_EQ(a.Impuestos, 0.0);
    }
}

TEST_F(CDPaquetesVentaTest, UnPaqueteDeUnaLineaSumaSusImportes)
{
    Paquete(7, "KIT-1", 100, 10, true);
    TContextoPaqueteGeneral contexto;
    // The code is given in lower case, and the refusal is about missing products rather than an
    // unknown package, so the search ignores case.
    EXPECT_EQ(LNPaquetes::AgregarPaquetePorCodigo(venta, "kit-1", 0, 2, contexto),
        TResultadoPaqueteCodigo::Rechazado);
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "No se agregó el paquete por los siguientes errores:\r\n\r\nNo es posible "
                      "agregar el paquete porque no cuenta con productos registrados." }));
    // A service needs no stock, so the same package can now be added without a choice.
    Articulo(80, 0, 2);
    Componente(7, 80, 1);
    ASSERT_EQ(LNPaquetes::AgregarPaquetePorCodigo(venta, "KIT-1", 0, 2, contexto),
        TResultadoPaqueteCodigo::Agregado);
    ASSERT_EQ(venta.DetallesVentaActual.size(), 1u);
    // Two packages at 100 make 200, less 10 % is 180. The component's own price of 10 plays no
    // part in a single line.
    EXPECT_EQ(venta.DetallesVentaActual[0].SubTotal, 180.0);
    EXPECT_EQ(venta.DetallesVentaActual[0].ImporteDescuento, 20.0);
    EXPECT_EQ(venta.DetallesVentaActual[0].Total, 180.0);
    EXPECT_EQ(venta.DetallesVentaActual[0].IdPaquete, 7);
    EXPECT_EQ(venta.DescuentoTotalVenta, 20.0);
    // A finished package is cleared from the shared state, ready for the next one.
    EXPECT_EQ(PaqueteActual.IdPaquete, 0);
}

TEST_F(CDPaquetesVentaTest, LosComponentesSinExistenciaRechazanElPaqueteYSeNombran)
{
    Paquete(7, "KIT-2", 0, 0, false);
    Articulo(81, 0, 2);
    // Articles 82 and 83 are kept by lot and by variant, and neither has stock to offer.
    Articulo(82, 4);
    Articulo(83, 2);
    Componente(7, 81, 3);
    Componente(7, 82, 1);
    Componente(7, 83, 1);
    Configurar("True");
    // Set by hand because this test calls the detail step directly, without the search by code
    // that comes before it.
    PaqueteActual.CantidadSurtido = 2;
    PaqueteActual.IdPaquete = 7;
    const APaqueteDetalle detalles = LNPaqueteDetalles::ObtenerPaqueteDetalle(PaqueteActual, 3);
    ASSERT_EQ(detalles.size(), 1u);
    // 3 units in each package times 2 packages. A service offers nothing to choose, so it comes
    // out already processed.
    EXPECT_EQ(detalles[0].CantidadCapturada, 6.0);
    EXPECT_TRUE(detalles[0].Procesado);
    // Both components are named, not just the first, with a line break between them and none at
    // the end.
    EXPECT_EQ(ErroresPaquete,
        "No hay existencias disponibles del producto P-82-Producto 82 capturado.\r\nNo hay "
        "existencias disponibles del producto P-83-Producto 83 capturado.");
}

TEST_F(CDPaquetesVentaTest, LosLotesElegidosDanUnaLineaYUnMovimientoCadaUno)
{
    Paquete(9, "KIT-3", 0, 0, false);
    Articulo(84, 4);
    Componente(9, 84, 3);
    // Three lots of 10 each cover the 3 x 2 = 6 units needed, so there is a real choice to make.
    for (int capa : { 11, 12, 13 }) {
        Capa(capa, 84, "", QStringLiteral("L%1").arg(capa));
        StockCapa(capa, 10);
    }
    TContextoPaqueteGeneral contexto;
    ASSERT_EQ(LNPaquetes::AgregarPaquetePorCodigo(venta, "KIT-3", 0, 2, contexto),
        TResultadoPaqueteCodigo::EsperaEleccion);
    // Asserted before indexing, since the lines below write to the first and third lots.
    ASSERT_EQ(DetallesPaqueteActual[0].Capas.size(), 3u);
    // Stands for the user's choice: 4 + 2 adds up to the 6 required, and the second lot is left at
    // zero.
    DetallesPaqueteActual[0].Capas[0].CantidadSurtida = 4;
    DetallesPaqueteActual[0].Capas[2].CantidadSurtida = 2;
    // Marks the component as settled before the package is added to the sale.
    DetallesPaqueteActual[0].Procesado = true;

    const std::vector<TLineaPaquete> lineas
        = LNPaquetes::AgregarPaqueteAVentaGeneral(venta, contexto);

    // One line for each lot with a quantity; lot 12 has none and gives no line.
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].Etiqueta, "IdCapa: 11");
    EXPECT_EQ(lineas[0].Detalle.Observaciones, "Lote: L11");
    EXPECT_EQ(lineas[1].Detalle.Cantidad, 2.0);
    EXPECT_EQ(venta.DetallesVentaActual.size(), 2u);
    // Stock drops by the quantity of each line, 10 - 4 and 10 - 2, and lot 12 stays at 10.
    EXPECT_EQ(StockCapas(), QStringList({ "11|6", "12|10", "13|8" }));
}

TEST_F(CDPaquetesVentaTest, LasLineasDeCapaNombranSerieLoteYPedimento)
{
    Paquete(9, "KIT-4", 0, 0, false);
    Articulo(85, 4);
    Componente(9, 85, 4);
    struct Caso {
        int capa;
        const char* serie;
        const char* lote;
        const char* pedimento;
        const char* texto;
    };
    // Parts that are empty are left out. The customs part brings its own leading space, which
    // remains even when nothing comes before it, as in lot 23.
    const Caso casos[] = { { 21, "S-1", "", "", "Serie: S-1" },
        { 22, "", "L-2", "P-9", "Lote: L-2 Pedimento :P-9" },
        { 23, "", "", "P-7", " Pedimento :P-7" },
        { 24, "S-4", "L-4", "", "Serie: S-4 Lote: L-4" } };
    for (const Caso& c : casos) {
        Capa(c.capa, 85, c.serie, c.lote, c.pedimento);
        // Each layer offered covers the whole component on its own.
        StockCapa(c.capa, 4);
    }
    TContextoPaqueteGeneral contexto;
    ASSERT_EQ(LNPaquetes::AgregarPaquetePorCodigo(venta, "KIT-4", 0, 1, contexto),
        TResultadoPaqueteCodigo::EsperaEleccion)
        << mensajes.Textos().join('\n').toStdString();
    ASSERT_EQ(DetallesPaqueteActual[0].Capas.size(), std::size(casos));
    // One unit from each of the four lots makes up the 4 the component needs.
    for (TCapa& capa : DetallesPaqueteActual[0].Capas)
        capa.CantidadSurtida = 1;
    DetallesPaqueteActual[0].Procesado = true;

    const std::vector<TLineaPaquete> lineas
        = LNPaquetes::AgregarPaqueteAVentaGeneral(venta, contexto);

    // Asserted because the loop uses the same index for casos. It also relies on the lines coming
    // out in the order in which the lots were created.
    ASSERT_EQ(lineas.size(), std::size(casos));
    for (size_t i = 0; i < lineas.size(); ++i) {
        SCOPED_TRACE(casos[i].texto);
        EXPECT_EQ(lineas[i].Etiqueta, QStringLiteral("IdCapa: %1").arg(casos[i].capa));
        EXPECT_EQ(lineas[i].Detalle.Observaciones, casos[i].texto);
    }
    // Each lot gives exactly the unit on its own line, 4 - 1 = 3.
    EXPECT_EQ(StockCapas(), QStringList({ "21|3", "22|3", "23|3", "24|3" }));
}

}
