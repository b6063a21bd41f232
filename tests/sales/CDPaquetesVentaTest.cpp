/*
 * Follows a package from its code to the lines of a general sale, along with the stock checks on
 * its components. AgregarPaquetePorCodigo either adds the package, rejects it with a message, or
 * leaves it in venta.PaqueteEnCaptura until layers are chosen. In that last case Surtir records
 * the chosen quantities and AgregarPaqueteAVentaGeneral then creates the lines and lowers the
 * stock, so the calls must come in that order. The fixture supplies the empty sale and helpers
 * that insert packages and components.
 */
#include "sales/CDPaquetesVenta.h"
#include "products/LNPaquetes.h"
#include "sales/CDPaqueteDetalles.h"

#include "platform/ui/Mensajes.h"
#include "products/ExistenciasPrueba.h"
#include "sales/VentaEnCurso.h"

namespace {

class CDPaquetesVentaTest : public ExistenciasPrueba {
protected:
    // Client and global discounts start at zero so that the amounts a test expects come from its
    // package and from what it sets itself.
    void SetUp() override
    {
        ExistenciasPrueba::SetUp();
        venta.DetallesVentaActual.clear();
        venta.SubTotalVenta = venta.TotalVenta = venta.DescuentoTotalVenta = 0;
        venta.PorcDescuentoCliente = venta.DescuentoGlobalActual = 0;
        venta.IdClienteVenta = 0;
    }

    // With unaLinea the package enters the sale as a single line with its own price and discount;
    // without it, the components become the lines. QString::arg fills all places with the same
    // marker number, so codigo goes into both the code and the description.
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

    // The row id joins both keys, package 7 with product 81 giving 781, and stays unique while
    // product ids are below 100.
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

    // Collects the message texts, which lets a test check why a package was rejected.
    ContestadorMensajes mensajes;
    TVentaEnCurso venta; // the general sale the packages go on
};

TEST_F(CDPaquetesVentaTest, LaExistenciaDeUnComponenteDependeDeSuClase)
{
    // As the cases below use them, a second argument of 4 means stock kept by layer, 2 by variant
    // and 0 a simple product, while a third argument of 2 makes the product a service.
    Articulo(70, 4);
    Articulo(71, 0, 2);
    Articulo(72, 2);
    Articulo(73, 0);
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
    // A layer with 5 pieces covers 5 but not 6, and a refusal returns -1 with "0". A service
    // passes even for 1000 and reports 999. The variant passes with 9 requested against 4 in
    // stock, because its stock is not validated here, but the real 4 is still reported.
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
        // The simple product comes last in the table so that the cases before it run without this
        // call.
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
    // With the connection aimed at a local port and the setting on, the same simple product that
    // passed above must now stop at "Sin Internet".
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
    // One PZA equals two MED. The layer holds 5 PZA and the component is asked for in MED, so 10
    // is the most it can cover and 10.5 is refused. The value returned is in the component's unit,
    // 10 and not 5.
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
    // Product 80 is a service, so stock cannot interfere with the discount figures.
    Articulo(80, 0, 2);
    struct Caso {
        int id;
        const char* codigo;
        double paquete, global;
        double descuento, subtotal;
    };
    // One package at 100: its 10% takes 10 and leaves 90, the global 10% of 90 takes 9 and
    // leaves 81 (19 off); 0.004% is 0.00 at two places and takes nothing.
    const Caso casos[]
        = { { 20, "KIT-DIEZ", 10, 10, 19, 81 }, { 21, "KIT-MIN", 0.004, 0, 0, 100 } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Paquete(c.id, c.codigo, 100, c.paquete, true);
        Componente(c.id, 80, 1);
        // Both cases add to the same sale, so the global discount is set again for each one;
        // otherwise the 10 of the first would also reduce the second.
        venta.DescuentoGlobalActual = c.global;
        ASSERT_EQ(CDPaquetes::AgregarPaquetePorCodigo(venta, c.codigo, 0, 1, {}),
            TResultadoPaqueteCodigo::Agregado);
        // The sale keeps the line of the previous case, so the new one is at the end. The
        // reference is taken after the call because growing the vector could invalidate an earlier
        // one.
        const TPedidoDetalle& linea = venta.DetallesVentaActual.back();
        EXPECT_EQ(linea.ImporteDescuento, c.descuento);
        EXPECT_EQ(linea.SubTotal, c.subtotal);
        // Without tax lines the total is what the discounts leave: no taxes were added.
        EXPECT_EQ(linea.Total, c.subtotal);
    }
}

TEST_F(CDPaquetesVentaTest, UnPaqueteDeUnaLineaSumaSusImportes)
{
    Paquete(7, "KIT-1", 100, 10, true);
    TContextoPaqueteGeneral contexto;
    // The lower-case code still finds KIT-1: the message complains about missing products, not
    // about an unknown package.
    EXPECT_EQ(CDPaquetes::AgregarPaquetePorCodigo(venta, "kit-1", 0, 2, contexto),
        TResultadoPaqueteCodigo::Rechazado);
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "No se agregó el paquete por los siguientes errores:\r\n\r\nNo es posible "
                      "agregar el paquete porque no cuenta con productos registrados." }));
    Articulo(80, 0, 2);
    Componente(7, 80, 1);
    ASSERT_EQ(CDPaquetes::AgregarPaquetePorCodigo(venta, "KIT-1", 0, 2, contexto),
        TResultadoPaqueteCodigo::Agregado);
    ASSERT_EQ(venta.DetallesVentaActual.size(), 1u);
    // Two packages at 100 make 200, the 10% discount takes 20, and 180 remains.
    EXPECT_EQ(venta.DetallesVentaActual[0].SubTotal, 180.0);
    EXPECT_EQ(venta.DetallesVentaActual[0].ImporteDescuento, 20.0);
    EXPECT_EQ(venta.DetallesVentaActual[0].Total, 180.0);
    EXPECT_EQ(venta.DetallesVentaActual[0].IdPaquete, 7);
    EXPECT_EQ(venta.DescuentoTotalVenta, 20.0);
    // A package id of 0 shows that nothing is left waiting in the capture slot once the package is
    // added.
    EXPECT_EQ(venta.PaqueteEnCaptura.Paquete.IdPaquete, 0);
}

TEST_F(CDPaquetesVentaTest, LosComponentesSinExistenciaRechazanElPaqueteYSeNombran)
{
    Paquete(7, "KIT-2", 0, 0, false);
    Articulo(81, 0, 2);
    Articulo(82, 4);
    Articulo(83, 2);
    Componente(7, 81, 3);
    Componente(7, 82, 1);
    Componente(7, 83, 1);
    // Product 83 depends on this setting: without it, a variant's stock is not validated and the
    // component would be accepted.
    Configurar("True");
    // Two packages, as the sale road asks for them.
    TPaquete paquete = LNPaquetes::ObtenerPaquete("KIT-2", 0);
    paquete.CantidadSurtido = 2;
    const CDPaqueteDetalles::TComponentesPaquete componentes
        = CDPaqueteDetalles::ObtenerPaqueteDetalle(paquete, 3);
    const APaqueteDetalle& detalles = componentes.Detalles;
    ASSERT_EQ(detalles.size(), 1u);
    // Two packages with 3 units each need 6 of product 81, which passes as a service. Products 82
    // and 83 have no stock and are left out of the details.
    EXPECT_EQ(detalles[0].CantidadCapturada, 6.0);
    EXPECT_TRUE(detalles[0].Procesado);
    // The errors are joined by a line break with none after the last, and they name the products
    // in component order.
    EXPECT_EQ(componentes.Errores,
        "No hay existencias disponibles del producto P-82-Producto 82 capturado.\r\nNo hay "
        "existencias disponibles del producto P-83-Producto 83 capturado.");
}

TEST_F(CDPaquetesVentaTest, LosLotesElegidosDanUnaLineaYUnMovimientoCadaUno)
{
    Paquete(9, "KIT-3", 0, 0, false);
    Articulo(84, 4);
    Componente(9, 84, 3);
    // Any of the three lots could cover the 6 units needed, so the package has to wait for a
    // choice.
    for (int capa : { 11, 12, 13 }) {
        Capa(capa, 84, "", QStringLiteral("L%1").arg(capa));
        StockCapa(capa, 10);
    }
    TContextoPaqueteGeneral contexto;
    ASSERT_EQ(CDPaquetes::AgregarPaquetePorCodigo(venta, "KIT-3", 0, 2, contexto),
        TResultadoPaqueteCodigo::EsperaEleccion);
    ASSERT_EQ(venta.PaqueteEnCaptura.Detalles[0].Capas.size(), 3u);
    // The choice modal's accept: 4 of the first lot and 2 of the third, 2 x 3 in all.
    venta.PaqueteEnCaptura.Surtir(0, { 4, 0, 2 });

    const std::vector<TLineaPaquete> lineas
        = CDPaquetes::AgregarPaqueteAVentaGeneral(venta, contexto);

    // The second lot was given 0 and so produces no line, which makes lineas[1] the third lot with
    // its 2 units.
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].Etiqueta, "IdCapa: 11");
    EXPECT_EQ(lineas[0].Detalle.Observaciones, "Lote: L11");
    EXPECT_EQ(lineas[1].Detalle.Cantidad, 2.0);
    EXPECT_EQ(venta.DetallesVentaActual.size(), 2u);
    // Stock falls by what was taken from each lot: 10 - 4 = 6, 10 untouched, and 10 - 2 = 8.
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
    // The remark names just the fields that are filled. The space before "Pedimento" belongs to
    // its label, so layer 23, which has nothing else, keeps a leading space that must not be
    // trimmed.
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
    ASSERT_EQ(CDPaquetes::AgregarPaquetePorCodigo(venta, "KIT-4", 0, 1, contexto),
        TResultadoPaqueteCodigo::EsperaEleccion)
        << mensajes.Textos().join('\n').toStdString();
    // All four layers must be offered, because the quantities given to Surtir are matched to them
    // by position.
    ASSERT_EQ(venta.PaqueteEnCaptura.Detalles[0].Capas.size(), std::size(casos));
    // The choice modal's accept: one of each layer.
    venta.PaqueteEnCaptura.Surtir(0, std::vector<double>(std::size(casos), 1));

    const std::vector<TLineaPaquete> lineas
        = CDPaquetes::AgregarPaqueteAVentaGeneral(venta, contexto);

    ASSERT_EQ(lineas.size(), std::size(casos));
    // Lines are expected in the order the layers were created, so the same index serves for the
    // case and its line.
    for (size_t i = 0; i < lineas.size(); ++i) {
        SCOPED_TRACE(casos[i].texto);
        EXPECT_EQ(lineas[i].Etiqueta, QStringLiteral("IdCapa: %1").arg(casos[i].capa));
        EXPECT_EQ(lineas[i].Detalle.Observaciones, casos[i].texto);
    }
    // One unit leaves each layer of 4, and the four together make up the component's quantity for
    // one package.
    EXPECT_EQ(StockCapas(), QStringList({ "21|3", "22|3", "23|3", "24|3" }));
}

}
