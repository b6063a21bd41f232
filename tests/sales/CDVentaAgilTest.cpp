/*
 * Exercises the quick sale from opening its header to loading it again, comparing the sale in
 * memory with the stored rows. The header comes first, because lines are added to the sale it
 * opens. Each entry then either merges into an equal line or adds a new one, and the header's
 * total and balance follow. Removed lines stay in the list marked with Baja but count in neither
 * totals nor counters. The loading tests clear the sale in memory first, so that what they check
 * has to come from the database.
 */
#include "sales/LNVentaAgil.h"

#include "VentaAgilPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

namespace {

class CDVentaAgilTest : public VentaAgilPrueba {
protected:
    // The sale the screen starts with its first product.
    void AbrirVenta()
    {
        venta.PedidoVentaAgil = NuevoEncabezado();
        ASSERT_GT(venta.PedidoVentaAgil.IdPedido, 0);
    }

    // Includes removed lines, in the order they were inserted, so its size can be compared with
    // that of DetallesVentaAgil.
    QStringList LineasGuardadas() const
    {
        return bd.Filas("SELECT IDPEd, IDPRoducto, Cantidad, CantidadBase, Total, Baja FROM "
                        "IdsPedidosDetalle ORDER BY ID");
    }
};

TEST_F(CDVentaAgilTest, ElEncabezadoNuevoEsUnaFilaAbiertaYAvanzaElFolio)
{
    const TPedido p = NuevoEncabezado();

    const QStringList filas = bd.Filas(
        "SELECT ID, IdEstatus, NumeroOrden, Serie, FolioVenta, IDCliente, IdAlmacen, IdVendedor, "
        "IdEmpresa, IdCaja, Enviado, Pendiente, ObservacionesPedido, LatA, LonA, LatD, LonD, "
        "PorcDescuentoGlobal, DescuentoTotal, ClaveMoneda, ClaveMonedaBase, Referencia, "
        "length(FotoAntes) > 0, FotoAntes = FotoDespues FROM IdsPedidos");
    ASSERT_EQ(filas.size(), 1);
    // The order number joins series A and folio 15. A new header has status 1, zero amounts and
    // coordinates, and the same non-empty content in both photo columns.
    EXPECT_EQ(filas[0],
        QString::number(p.IdPedido) + "|1|A15|A|15|7|3|4|1|1|0|0||0|0|0|0|0|0|MXN|MXN|ref 1|1|1");
    EXPECT_EQ(p.NumeroOrden, "A15");
    // Creating the header also moves the stored folio on, so the next sale gets 16.
    EXPECT_EQ(Folio(), "16");
}

TEST_F(CDVentaAgilTest, UnFolioRechazadoNoDejaEncabezado)
{
    // A folio of X cannot be advanced as a number. The header must not survive that failure:
    // IdPedido 0 reports it, no row remains and the stored folio is untouched.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET FolioVenta = 'X'");
    const TCaja caja = CDCajas::ObtenerCajaPorIdCaja(1, 1);

    const TPedido p = LNVentaAgil::Agregar(3, 7, 1, "MXN", 1, "MXN", false, 15, "A", caja,
        CDEmpresas::ObtenerEmpresaPorIdEmpresa(1), 4, {});

    EXPECT_EQ(p.IdPedido, 0);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "0" }));
    EXPECT_EQ(Folio(), "X");
}

TEST_F(CDVentaAgilTest, ElIdEsElDeSuPropiaFilaAunqueOtraVentaTengaUnoMayor)
{
    // The trigger acts as another sale saved at the same moment with an id 100 higher. Taking the
    // highest id of the company would then return the wrong row.
    bd.Ejecutar("CREATE TRIGGER otra AFTER INSERT ON IdsPedidos WHEN NEW.IdEmpresa = 1 BEGIN "
                "INSERT INTO IdsPedidos (ID, IdEmpresa) VALUES (NEW.ID + 100, 1); END");

    const TPedido p = NuevoEncabezado();

    EXPECT_EQ(bd.Filas("SELECT ID FROM IdsPedidos WHERE NumeroOrden = 'A15'"),
        QStringList({ QString::number(p.IdPedido) }));
}

// A product entered once, then changed as the row says and entered again.
struct CasoAgrupa : CasoTabla {
    void (*antes)(TVentaEnCurso&); // between the two entries, on the sale
    // Changes the second entry only; the first is always product 21 with quantity 2.
    void (*cambiar)(TEntradaDetalleAgil&);
    int lineas;
    double cantidadPrimera;
};

// Equal entries merge into one line of 2 + 2 = 4. A difference in notes, IdProdCapa,
// IdProdCaracteristica or original unit price keeps the first line at 2 and adds a second one. A
// removed line does not take new units either, although it stays in the list.
const CasoAgrupa casosAgrupa[] = {
    { { "MismaEntradaDuplicaLaCantidad" }, [](TVentaEnCurso&) {}, [](TEntradaDetalleAgil&) {}, 1,
        4 },
    { { "OtrasNotas" }, [](TVentaEnCurso&) {},
        [](TEntradaDetalleAgil& e) { e.ObservacionesDetalle = "x"; }, 2, 2 },
    { { "OtraCapa" }, [](TVentaEnCurso&) {}, [](TEntradaDetalleAgil& e) { e.IdProdCapa = 5; }, 2,
        2 },
    { { "OtraVariante" }, [](TVentaEnCurso&) {},
        [](TEntradaDetalleAgil& e) { e.IdProdCaracteristica = 6; }, 2, 2 },
    { { "OtroPrecioOriginal" },
        [](TVentaEnCurso& venta) {
            // Works on a copy and writes it back at index 0, so the line in the sale no longer has
            // the original price that the second entry brings.
            TPedidoDetalle d = venta.DetallesVentaAgil[0];
            d.PrecioUnitarioOriginal = 12;
            CDVentaAgil::ActualizarDetalleVentaAgil(venta, d, 0, "601", "Producto / Paquete");
        },
        [](TEntradaDetalleAgil&) {}, 2, 2 },
    { { "LineaQuitada" },
        [](TVentaEnCurso& venta) { CDVentaAgil::QuitarDetalleVentaAgil(venta, 0); },
        [](TEntradaDetalleAgil&) {}, 2, 2 },
};

class AgrupaVentaAgilTest : public CDVentaAgilTest,
                            public ::testing::WithParamInterface<CasoAgrupa> { };

TEST_P(AgrupaVentaAgilTest, AgrupaSoloLineasIguales)
{
    AbrirVenta();
    const LNVentaAgil::TResultadoProductoAgil primera
        = LNVentaAgil::AgregarProductoVentaAgil(venta, Entrada(21, 2));
    ASSERT_EQ(primera.Respuesta.IdRespuesta, 0) << primera.Respuesta.MensajeRespuesta.toStdString();
    GetParam().antes(venta);
    TEntradaDetalleAgil e = Entrada(21, 2);
    GetParam().cambiar(e);

    const LNVentaAgil::TResultadoProductoAgil r = LNVentaAgil::AgregarProductoVentaAgil(venta, e);

    EXPECT_EQ(r.Respuesta.IdRespuesta, 0);
    EXPECT_EQ(r.Agrupado, GetParam().lineas == 1);
    ASSERT_EQ(int(venta.DetallesVentaAgil.size()), GetParam().lineas);
    // Indice points at the line that took the entry: 0 after a merge, 1 after an addition.
    EXPECT_EQ(r.Indice, GetParam().lineas - 1);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaAgil[0].Cantidad, GetParam().cantidadPrimera);
    const QStringList guardadas = LineasGuardadas();
    ASSERT_EQ(guardadas.size(), GetParam().lineas);
    // Sections count from 0, so 2 and 3 are Cantidad and CantidadBase, which must grow together.
    EXPECT_EQ(guardadas[0].section(u'|', 2, 3),
        QString::number(GetParam().cantidadPrimera) + "|"
            + QString::number(GetParam().cantidadPrimera));
    // The total is added up here without removed lines, then compared with the header in memory
    // and with both stored amounts, total and balance.
    double total = 0;
    for (const TPedidoDetalle& d : venta.DetallesVentaAgil)
        total += d.Baja ? 0 : d.Total;
    EXPECT_DOUBLE_EQ(venta.PedidoVentaAgil.ImporteTotal, total);
    EXPECT_EQ(bd.Filas("SELECT ImporteTotal, Saldo FROM IdsPedidos"),
        QStringList({ QString::number(total) + "|" + QString::number(total) }));
}

INSTANTIATE_TEST_SUITE_P(Casos, AgrupaVentaAgilTest, ::testing::ValuesIn(casosAgrupa), NombreCaso);

TEST_F(CDVentaAgilTest, UnaLineaAgrupadaSigueAgrupando)
{
    AbrirVenta();
    for (int i = 0; i < 3; ++i)
        LNVentaAgil::AgregarProductoVentaAgil(venta, Entrada(20, 1));

    // The third entry must still match the line changed by the second, so a merge may not alter
    // the values that lines are compared by.
    ASSERT_EQ(venta.DetallesVentaAgil.size(), 1u);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaAgil[0].Cantidad, 3);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaAgil[0].CantidadBase, 3);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaAgil[0].Total, 90.02);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaAgil[0].ImporteDescuento, 10);
    EXPECT_EQ(LNVentaAgil::TextoTotalVentaAgil(venta), "$90.02 MXN");
}

TEST_F(CDVentaAgilTest, UnProductoBajoElCostoNoSeAgrega)
{
    AbrirVenta();
    // The cost check depends on this setting. Once it is on, a product selling below its
    // PrecioCosto is refused with -1, and neither the list in memory nor the table gains a line.
    Ajuste("ValidacionCostoProductoParaVenta", "1");
    bd.Ejecutar("UPDATE IdsArticulos SET PrecioCosto = 20 WHERE ID = 21");

    const LNVentaAgil::TResultadoProductoAgil r
        = LNVentaAgil::AgregarProductoVentaAgil(venta, Entrada(21));

    EXPECT_EQ(r.Respuesta.IdRespuesta, -1);
    EXPECT_EQ(r.Respuesta.MensajeRespuesta, "Ocurrió un error al agregar el producto a la venta");
    EXPECT_TRUE(venta.DetallesVentaAgil.empty());
    EXPECT_TRUE(LineasGuardadas().isEmpty());
}

TEST_F(CDVentaAgilTest, LosContadoresSumanLasLineasNoQuitadasPorUnidad)
{
    TPedidoDetalle pza;
    pza.Cantidad = 3;
    pza.ClaveUnidad = "PZA";
    TPedidoDetalle kg = pza;
    kg.Cantidad = 2;
    kg.ClaveUnidad = "KG";
    TPedidoDetalle quitada = pza;
    quitada.Baja = true;
    venta.DetallesVentaAgil = { pza, kg, quitada };

    const LNVentaAgil::TCantidadArticulosAgil c
        = LNVentaAgil::ActualizarCantidadArticulosVentaAgil(venta);

    // Articulos counts lines, not units, so quantities 3 and 2 give 2 articles and a total of
    // 5.00. The breakdown is ordered by unit, with KG ahead of PZA although PZA was entered first.
    EXPECT_EQ(c.Articulos, "2");
    EXPECT_EQ(c.CantidadTotal, "5.00");
    EXPECT_EQ(c.Sugerencia, "Cantidad Total: 5.00\r\n2.00KG\r\n3.00PZA\r\n");

    LNVentaAgil::LimpiarVentaAgil(venta);
    const LNVentaAgil::TCantidadArticulosAgil vacia
        = LNVentaAgil::ActualizarCantidadArticulosVentaAgil(venta);
    EXPECT_EQ(vacia.Articulos, "0");
    // An empty sale still gets the total line, with no units below it.
    EXPECT_EQ(vacia.Sugerencia, "Cantidad Total: 0.00\r\n");
}

TEST_F(CDVentaAgilTest, EnterPagaSoloConMonedasYSinFocoEnLaLista)
{
    struct {
        bool foco;
        int elementos;
        // Enter pays only in the last case, where the list has currencies and does not hold the
        // focus.
        bool paga;
    } const casos[] = { { false, 0, false }, { true, 2, false }, { false, 2, true } };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.foco << " " << c.elementos);
        EXPECT_EQ(LNVentaAgil::ValidarComboMonedasModuloPago(c.foco, c.elementos), c.paga);
    }
}

class CargaVentaAgilTest : public CDVentaAgilTest {
protected:
    void SetUp() override
    {
        CDVentaAgilTest::SetUp();
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion) VALUES (1, "
                    "1, 'MXN', 'Pesos'), (2, 1, 'USD', 'Dolares')");
        // Customer 7 uses dollars and customer 8 pesos, both on price list 1, so the currency
        // loaded with a sale shows whose settings were used.
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, PrecioProducto, IdMoneda) "
                    "VALUES (7, 1, 1, 2), (8, 1, 1, 1)");
        // Pesos are the base currency and the currency of list 1, as the sign-in loads them.
        bd.Ejecutar("UPDATE IdsEmpresa SET IdMoneda = 1 WHERE IdEmpresa = 1");
        bd.Ejecutar("UPDATE IdsEmpresasExtras SET IdMonedaPrecioProducto1 = 1 WHERE IdEmpresa = 1");
        // Has to follow both updates, since it reads the company's currencies into the session.
        CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
    }

    // An open sale of customer 7 at rate 17.25 with two lines, the first removed.
    int VentaGuardada()
    {
        AbrirVenta();
        // The rate and currency are written straight to the stored header, so a load can only find
        // 17.25 there.
        bd.Ejecutar(QStringLiteral("UPDATE IdsPedidos SET ValorTipoCambio = 17.25, ClaveMoneda = "
                                   "'USD' WHERE ID = %1")
                        .arg(venta.PedidoVentaAgil.IdPedido));
        LNVentaAgil::AgregarProductoVentaAgil(venta, Entrada(21, 2));
        LNVentaAgil::AgregarProductoVentaAgil(venta, Entrada(20, 3));
        // Index 0 is product 21; the line of product 20 with quantity 3 is the one left to count.
        LNVentaAgil::QuitarDetalleVentaAgil(venta, 0);
        const int id = venta.PedidoVentaAgil.IdPedido;
        // Clearing the sale and the customer leaves only the stored rows, so a later load has to
        // restore both.
        LNVentaAgil::LimpiarVentaAgil(venta);
        venta.ClienteVenta = TCliente();
        return id;
    }
};

TEST_F(CargaVentaAgilTest, TomaLaMonedaDelClienteDeLaVentaYElTipoDeCambioDelEncabezado)
{
    const int id = VentaGuardada();
    // With the stored total at 0, the 90.02 expected after loading has to be recalculated from the
    // line that was not removed.
    bd.Ejecutar("UPDATE IdsPedidos SET ImporteTotal = 0");

    const LNVentaAgil::TCargaVentaAgil r = LNVentaAgil::CargarVentaAgil(venta, id);

    EXPECT_EQ(r.Respuesta.IdRespuesta, 0);
    EXPECT_EQ(r.Respuesta.MensajeRespuesta, "Éxito!");
    EXPECT_TRUE(r.MonedaExtranjera);
    EXPECT_EQ(r.ClaveMoneda, "USD");
    EXPECT_EQ(r.TipoCambio, "17.25");
    EXPECT_EQ(venta.ClienteVenta.IdCliente, 7);
    EXPECT_EQ(venta.MonedaClienteVentaAgil.Moneda.Clave, "USD");
    // The customer's dollars take the rate saved in the header, while list 1 is in pesos, the base
    // currency, and stays at 1.
    EXPECT_DOUBLE_EQ(venta.MonedaClienteVentaAgil.ValorTipoCambio, 17.25);
    EXPECT_DOUBLE_EQ(venta.MonedaListaPreciosVentaAgil.ValorTipoCambio, 1);
    ASSERT_EQ(venta.DetallesVentaAgil.size(), 2u);
    EXPECT_TRUE(venta.DetallesVentaAgil[0].Baja);
    EXPECT_DOUBLE_EQ(venta.PedidoVentaAgil.ImporteTotal, 90.02);
    EXPECT_DOUBLE_EQ(venta.PedidoVentaAgil.Saldo, 90.02);
}

TEST_F(CargaVentaAgilTest, UnaVentaPagadaConservaSuTotalYUnaInexistenteFalla)
{
    const int id = VentaGuardada();
    // Status 2 marks the sale as paid. Its stored total of 0 is kept as it is, instead of being
    // recalculated from the lines as for an open sale.
    bd.Ejecutar("UPDATE IdsPedidos SET ImporteTotal = 0, IdEstatus = 2");

    EXPECT_DOUBLE_EQ(LNVentaAgil::CargarVentaAgil(venta, id).Respuesta.IdRespuesta, 0);
    EXPECT_DOUBLE_EQ(venta.PedidoVentaAgil.ImporteTotal, 0);

    // No header has this id. The failed load also drops the sale loaded just before, leaving
    // IdPedido at 0 and no lines.
    const LNVentaAgil::TCargaVentaAgil falla = LNVentaAgil::CargarVentaAgil(venta, id + 50);
    EXPECT_EQ(falla.Respuesta.IdRespuesta, -1);
    EXPECT_EQ(falla.Respuesta.MensajeRespuesta, "Ocurrió un erro al cargar la venta");
    EXPECT_EQ(venta.PedidoVentaAgil.IdPedido, 0);
    EXPECT_TRUE(venta.DetallesVentaAgil.empty());
}

}
