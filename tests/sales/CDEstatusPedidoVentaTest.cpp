/*
 * Checks how an open sale is stored: header, lines and taxes are written and the register's folio
 * moves on, or nothing is kept at all. The fixture seeds the status, company and register rows the
 * store reads and fills one sale; the tests then call InsertarPedidoVentaPendiente and query the
 * tables. The failure cases reuse that sale after damaging one thing it depends on, and the last
 * test checks that the returned id belongs to this sale.
 */
#include "sales/CDEstatusPedido.h"

#include "core/EstacionPrueba.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

namespace {

// An idLocal other than 0 keeps the line from being inserted: of products 11, 12 and 13 in the
// fixture, 12 has 99 and the saved detail holds just 11 and 13.
TPedidoDetalle Linea(int idProducto, double cantidad, int idLocal = 0)
{
    TPedidoDetalle d;
    d.IdDetalleLocal = idLocal;
    d.IdProducto = idProducto;
    d.Cantidad = cantidad;
    d.Total = cantidad * 10;
    d.ClaveUnidad = "PZA";
    d.ClaveUnidadBase = "PZA";
    return d;
}

// Company 1 numbering its sales with the sale pair of register 1, series " A " at folio 15.
class VentaAbiertaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, FacturacionGlobal) VALUES (1, 1)");
        // The spaces around the series matter: the header keeps " A " as it is, while the order
        // number is built from the trimmed series and the folio, giving A15. The invoice pair F
        // and 40 is there to prove that a sale does not touch it.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta, SerieFactura, FolioFactura) VALUES ('1', 'Caja 1', "
                    "1, 1, ' A ', '15', 'F', '40')");
        venta.IdEmpresa = 1;
        venta.IdCaja = 1;
        venta.IdAlmacen = 3;
        venta.IdCliente = 9;
        venta.IdVendedor = 4;
        venta.ClaveMoneda = "USD";
        venta.ValorTipoCambio = 17.5;
        venta.ClaveMonedaBase = "MXN";
        venta.DescuentoTotal = 2.5;
        venta.PorcDescuentoGlobal = 5;
        venta.Observaciones = "sin bolsa";
        venta.Detalles = { Linea(11, 1), Linea(12, 2, 99), Linea(13, 3) };
        // The first amount has more than two decimals so that the test can see it rounded, 1.2345
        // becoming 1.23.
        venta.Impuestos = { { "IVA 16% $", 1.2345, {} }, { "IEPS 8% $", 0.5, {} } };
    }

    QString Folio() const
    {
        return bd.Filas("SELECT FolioVenta FROM idsInformacionVendedor").value(0);
    }

    TVentaPorGuardar venta;
};

TEST_F(VentaAbiertaTest, GuardaEncabezadoLineasEImpuestosYAvanzaElFolio)
{
    const int idVentaActual = CDEstatusPedido::InsertarPedidoVentaPendiente(venta);

    const QStringList encabezado = bd.Filas(
        "SELECT ID, IdEstatus, NumeroOrden, Serie, FolioVenta, IDCliente, Enviado, Pendiente, "
        "LatA, LonA, LatD, LonD, IdCaja, IdAlmacen, IdEmpresa, CorteCajaRealizado, "
        "ObservacionesPedido, DescuentoTotal, PorcDescuentoGlobal, IdVendedor, ClaveMoneda, "
        "ValorTipoCambio, ClaveMonedaBase FROM IdsPedidos");
    ASSERT_EQ(encabezado.size(), 1);
    // The database assigns the id, so it is split off here and compared with the returned value,
    // and the remaining columns are checked as one string.
    const QString id = encabezado[0].section(u'|', 0, 0);
    EXPECT_EQ(encabezado[0].section(u'|', 1),
        "1|A15| A |15|9|0|0|0|0|0|0|1|3|1|0|sin bolsa|2.5|5|4|USD|17.5|MXN");
    EXPECT_EQ(QString::number(idVentaActual), id);
    // The sale took folio 15, so the register must now offer 16 to the next one.
    EXPECT_EQ(Folio(), "16");
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsInformacionVendedor WHERE FolioFactura = '40'"),
        QStringList({ "1" }));
    EXPECT_EQ(bd.Filas("SELECT IDPEd, IDPRoducto, Cantidad, Baja FROM IdsPedidosDetalle ORDER BY "
                       "ID"),
        QStringList({ id + "|11|1|0", id + "|13|3|0" }));
    EXPECT_EQ(bd.Filas("SELECT IdPedido, Nombre, Impuesto FROM IdsImpuestosDetalles ORDER BY 1"),
        QStringList({ id + "|IVA 16% $|1.23", id + "|IEPS 8% $|0.5" }));
    // SQLite gives 1 for a true comparison and NULL when an operand is NULL, so three ones mean
    // that both snapshots are filled and equal and that the end date is set.
    const QStringList fotos = bd.Filas("SELECT length(FotoAntes) > 0, FotoAntes = FotoDespues, "
                                       "FechaTermino <> '' FROM IdsPedidos");
    EXPECT_EQ(fotos, QStringList({ "1|1|1" }));
}

// Each case spoils the store at a different step; nothing of it may stay.
struct CasoFallido : CasoTabla {
    const char* preparacion;
};

// The triggers fail late on purpose. Product 13 is the last line of the sale, so the header and
// product 11 come before it, and the tax trigger fires once there are taxes to insert. Both cases
// therefore need earlier writes to be undone.
const CasoFallido casosFallidos[] = {
    { { "SinEstatusAbierto" }, "DELETE FROM idsEstatusPedido WHERE Estatus = 'ABIERTO'" },
    { { "UnaLineaFalla" },
        "CREATE TRIGGER rechazo BEFORE INSERT ON IdsPedidosDetalle WHEN NEW.IDPRoducto = 13 "
        "BEGIN SELECT RAISE(ABORT, 'linea rechazada'); END" },
    { { "UnImpuestoFalla" },
        "CREATE TRIGGER rechazo BEFORE INSERT ON IdsImpuestosDetalles BEGIN SELECT RAISE(ABORT, "
        "'impuesto rechazado'); END" },
    { { "SinCaja" }, "DELETE FROM idsInformacionVendedor" },
};

class VentaAbiertaFallidaTest : public VentaAbiertaTest,
                                public ::testing::WithParamInterface<CasoFallido> { };

TEST_P(VentaAbiertaFallidaTest, NoDejaNadaEscritoYElFolioSigueIgual)
{
    bd.Ejecutar(GetParam().preparacion);

    const int idVentaActual = CDEstatusPedido::InsertarPedidoVentaPendiente(venta);

    EXPECT_EQ(bd.Filas("SELECT (SELECT COUNT(*) FROM IdsPedidos), (SELECT COUNT(*) FROM "
                       "IdsPedidosDetalle), (SELECT COUNT(*) FROM IdsImpuestosDetalles)"),
        QStringList({ "0|0|0" }));
    // Counts registers whose folio changed instead of reading the folio, because the SinCaja case
    // has no register row left to read.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsInformacionVendedor WHERE FolioVenta <> '15'"),
        QStringList({ "0" }));
    // An id of 0 is how the caller learns that the sale was not stored.
    EXPECT_EQ(idVentaActual, 0);
    EXPECT_TRUE(bd.LogExcepciones().contains(" Error Insertar Pedido Venta Pendiente: "))
        << bd.LogExcepciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VentaAbiertaFallidaTest, ::testing::ValuesIn(casosFallidos), NombreCaso);

// If our sale gets id 1, the trigger adds 101 for company 2. Taking the highest id in the table as
// the new one would return 101 and hang the lines on the wrong sale. The WHEN condition keeps the
// trigger from answering its own insert.
TEST_F(VentaAbiertaTest, OtraVentaInsertadaEntretantoNoCambiaElIdDeLaVenta)
{
    // Another company's sale lands right after ours, with a larger id.
    bd.Ejecutar("CREATE TRIGGER otra AFTER INSERT ON IdsPedidos WHEN NEW.IdEmpresa = 1 BEGIN "
                "INSERT INTO IdsPedidos (ID, IdEmpresa) VALUES (NEW.ID + 100, 2); END");

    const int idVentaActual = CDEstatusPedido::InsertarPedidoVentaPendiente(venta);

    EXPECT_EQ(bd.Filas("SELECT ID FROM IdsPedidos WHERE IdEmpresa = 1"),
        QStringList({ QString::number(idVentaActual) }));
    EXPECT_EQ(bd.Filas("SELECT DISTINCT IDPEd FROM IdsPedidosDetalle"),
        QStringList({ QString::number(idVentaActual) }));
}

}
