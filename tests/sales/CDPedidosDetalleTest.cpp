/*
 * Checks how the lines of a sale are stored, read back, marked and deleted in IdsPedidosDetalle,
 * and how an in-memory array of lines is edited before it is saved. The database tests share a
 * station fixture with a session, build their input with one helper and compare the rows left in
 * the table; they expect line ids from 1, so the table must start empty. The array tests call
 * functions that return the edited array, so they need neither fixture nor database. A local id of
 * 0 links both halves: it marks a line that has no row yet.
 */
#include "sales/CDPedidosDetalle.h"

#include "core/EstacionPrueba.h"
#include "platform/rtl/Errores.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

namespace {

// With idLocal 0 the line counts as new and gets inserted; another value stands for a line that
// already has its row. The amounts agree with each other: 2 x 5 = 10, and 10 plus 16% is 11.6; 2 G
// are 0.002 KG. The remaining fields hold values unlike their defaults, so a column that is lost
// or overwritten shows up.
TPedidoDetalle Linea(int idProducto, int idLocal = 0)
{
    TPedidoDetalle d;
    d.IdDetalleLocal = idLocal;
    d.IdProducto = idProducto;
    d.Cantidad = 2;
    d.PrecioUnitario = 5;
    d.SubTotal = 10;
    d.Total = 11.6;
    d.IdProdCapa = 15;
    d.IdProdCaracteristica = 7;
    d.ClaveUnidad = "G";
    d.ClaveUnidadBase = "KG";
    d.CantidadBase = 0.002;
    d.ValorTipoCambioPrecio = 17.5;
    d.Observaciones = "nota";
    return d;
}

class CDPedidosDetalleTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
    }

    // Gives one text for each row, in id order: "2|5|13" is row 2, of sale 5, with product 13.
    QStringList Lineas() const
    {
        return bd.Filas("SELECT ID, IDPEd, IDPRoducto FROM IdsPedidosDetalle ORDER BY ID");
    }
};

// The middle line already has local id 40, so it is skipped without an error and without using up
// a row id: product 13 gets row 2.
TEST_F(CDPedidosDetalleTest, SoloSeInsertanLasLineasNuevas)
{
    const TRespuesta r
        = CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11), Linea(12, 40), Linea(13) }, 5);

    EXPECT_EQ(r.IdRespuesta, 0);
    EXPECT_EQ(r.MensajeRespuesta, "Exito!");
    EXPECT_EQ(Lineas(), QStringList({ "1|5|11", "2|5|13" }));
}

TEST_F(CDPedidosDetalleTest, UnaLineaFallidaNoDejaNingunaYSeRegistra)
{
    // The trigger refuses the second of three inserts, when product 11 has already gone in. The
    // empty table expected below therefore shows that the earlier insert is undone as well, not
    // just that the run stopped at 13.
    bd.Ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON IdsPedidosDetalle WHEN NEW.IDPRoducto = "
                "13 BEGIN SELECT RAISE(ABORT, 'linea rechazada'); END");

    const TRespuesta r
        = CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11), Linea(13), Linea(14) }, 5);

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(r.MensajeRespuesta, "Ocurrio un error al guardar uno o varios productos de la venta");
    EXPECT_EQ(Lineas(), QStringList());
    // The caller gets a general message; the product that failed, 13, is named in the log alone.
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al agregar el detalle del pedido(IdProd: 13): "
                                             "LNPedidosDetalle.AgregarPedidoDetalle: "))
        << bd.LogExcepciones().toStdString();
}

TEST_F(CDPedidosDetalleTest, ModificarConservaCapaCaracteristicaUnidadesTipoCambioYBaja)
{
    CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11) }, 5);
    // Baja is raised directly in the table so that an update that wrote the record's default back
    // would be noticed.
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET Baja = 1");
    // Layer, characteristic, units and exchange rate are left at their defaults here. If the
    // update wrote them too, the stored 15, 7, G, KG and 17.5 would be lost.
    TPedidoDetalle cambio;
    cambio.IdDetalleLocal = 1;
    cambio.Cantidad = 3;
    cambio.PrecioUnitario = 6;
    cambio.SubTotal = 18;
    cambio.Total = 20;
    cambio.ImporteDescuento = 1;
    cambio.PorcentajeDescuento = 4;
    cambio.Observaciones = "otra";
    cambio.CantidadBase = 0.003;
    cambio.PrecioUnitarioOriginal = 7;

    // The second line has local id 0 and so no row to modify; the call still answers 0 and adds
    // nothing.
    EXPECT_EQ(CDPedidosDetalle::ModificarPedidoDetalle({ cambio, Linea(12) }).IdRespuesta, 0);

    EXPECT_EQ(bd.Filas("SELECT Cantidad, PrecioUnitario, SubTotal, Total, ImporteDescuento, "
                       "PorcDescuento, ObservacionesDetalle, CantidadBase, PrecioUnitarioOriginal, "
                       "IdProdCapa, IdProdCaracteristica, ClaveUnidad, ClaveUnidadBase, "
                       "ValorTipoCambioPrecio, Baja FROM IdsPedidosDetalle"),
        QStringList({ "3|6|18|20|1|4|otra|0.003|7|15|7|G|KG|17.5|1" }));
}

// One call serves both cases: a line without a local id is inserted and answers its new row id, 3
// after the two existing rows, while a line with local id 1 answers that same id and adds no row.
TEST_F(CDPedidosDetalleTest, ConRespuestaDaElIdPropioDeLaLinea)
{
    CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11), Linea(12) }, 5);
    TPedidoDetalle nueva = Linea(13);
    // This call takes no sale argument, so a new line must carry its sale itself.
    nueva.IdPedido = 5;

    const TRespuesta insertada = CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(nueva);
    const TRespuesta guardada = CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(Linea(11, 1));

    EXPECT_EQ(insertada.IdRespuesta, 0);
    EXPECT_EQ(insertada.ValorRespuesta, "3");
    EXPECT_EQ(guardada.IdRespuesta, 0);
    EXPECT_EQ(guardada.ValorRespuesta, "1");
    EXPECT_EQ(Lineas(), QStringList({ "1|5|11", "2|5|12", "3|5|13" }));
    EXPECT_EQ(CDPedidosDetalle::ObtenerUltimoIdDetallePorIdPedido(5), 3);
}

TEST_F(CDPedidosDetalleTest, LaLecturaRecalculaElFactorYUnEnvioVacioEsEl1900)
{
    bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad) VALUES "
                "(1, 1, 'KG'), (2, 1, 'G')");
    // Unit 1 is KG and unit 2 is G, so one KG makes 1000 G. Linea sets the unit keys but no
    // factor; the 1000 expected below comes from this row during the reading.
    bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdEmpresa, IdUnidadMedida1, "
                "IdUnidadMedida2, FactorConversion) VALUES (1, 1, 2, 1000)");
    TPedidoDetalle sinConversion = Linea(12);
    // PZA is in neither table, so the reading falls back to a factor of 1.
    sinConversion.ClaveUnidad = "PZA";
    sinConversion.ClaveUnidadBase = "PZA";
    CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11), sinConversion }, 5);

    const std::optional<APedidoDetalle> detalles = CDPedidosDetalle::ObtenerDetallesPorIdPedido(5);

    ASSERT_TRUE(detalles.has_value());
    ASSERT_EQ(detalles->size(), 2u);
    EXPECT_EQ((*detalles)[0].FactorConversion, 1000);
    EXPECT_EQ((*detalles)[1].FactorConversion, 1);
    // A line that was never sent has an empty upload time, and it is read as midnight of 1 January
    // 1900 instead of an invalid date.
    EXPECT_EQ((*detalles)[0].FechaHoraEnvioWeb, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ((*detalles)[0].IdProdCapa, 15);
    EXPECT_EQ((*detalles)[0].Observaciones, "nota");
    EXPECT_EQ(CDPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(2).IdProducto, 12);
    // An unknown id gives no error but a record whose local id is 0, which is how a caller can
    // tell that nothing was found.
    EXPECT_EQ(CDPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(9).IdDetalleLocal, 0);
}

TEST_F(CDPedidosDetalleTest, UnaFilaIlegibleHaceFallarLaLecturaEnteraDeLaVenta)
{
    CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11), Linea(12) }, 5);
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET FechaHoraEnvioWeb = 'ayer' WHERE ID = 2");

    // A failed reading gives no value, while a sale without lines gives an empty array. Callers
    // must keep the two apart, or a sale with one unreadable row would pass for one without
    // products.
    EXPECT_FALSE(CDPedidosDetalle::ObtenerDetallesPorIdPedido(5).has_value());
    ASSERT_TRUE(CDPedidosDetalle::ObtenerDetallesPorIdPedido(6).has_value());
    EXPECT_TRUE(CDPedidosDetalle::ObtenerDetallesPorIdPedido(6)->empty());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Conversiones Unidades de Medida "));
}

TEST_F(CDPedidosDetalleTest, LasMarcasYActualizacionesTocanSoloSuLinea)
{
    CDPedidosDetalle::AgregarPedidoDetalle({ Linea(11), Linea(12) }, 5);
    TPedidoDetalle cambio = Linea(11, 1);
    cambio.Cantidad = 9;
    cambio.Observaciones = "cambiada";
    cambio.PrecioUnitarioOriginal = 8;

    CDPedidosDetalle::MarcarDetalleComoEnviado(700, 1, "A1", "EnviarVentaGenerada");
    CDPedidosDetalle::ActualizarCantidad(cambio);
    CDPedidosDetalle::ActualizarObservacionesDetalle(cambio);
    CDPedidosDetalle::ActualizasrPrecioProductoOriginla(cambio);
    EXPECT_EQ(CDPedidosDetalle::BajaDetalle(2).MensajeRespuesta, "Éxito");

    EXPECT_EQ(bd.Filas("SELECT IDPEdidoDetalle, EnviadoWeb, FechaHoraEnvioWeb <> '', Cantidad, "
                       "ObservacionesDetalle, PrecioUnitarioOriginal, Baja FROM IdsPedidosDetalle "
                       "ORDER BY ID"),
        QStringList({ "700|1|1|9|cambiada|8|0", "|0||2|nota|0|1" }));
    CDPedidosDetalle::MarcarDetallesComoEnviadosPorIdPedido(5, "A1", "EnviarPedidosPendientes");
    CDPedidosDetalle::EliminarDetalleVenta(1);
    EXPECT_EQ(bd.Filas("SELECT ID, EnviadoWeb FROM IdsPedidosDetalle"), QStringList({ "2|1" }));
}

// The label text and the layer and characteristic expected from it; at most one of the two is
// other than 0.
struct CasoEtiqueta : CasoTabla {
    const char* etiqueta;
    int capa;
    int caracteristica;
};

const CasoEtiqueta casosEtiqueta[] = {
    { { "Capa" }, "IdCapa: 15", 15, 0 },
    { { "Caracteristica" }, "IdCar: 7", 0, 7 },
    { { "Cero" }, "0", 0, 0 },
    { { "Vacia" }, "", 0, 0 },
};

class EtiquetaDetalleTest : public ::testing::TestWithParam<CasoEtiqueta> { };

TEST_P(EtiquetaDetalleTest, LaEtiquetaDaLaCapaOLaCaracteristica)
{
    // Index -1 appends, so the line that was there stays at position 0 and the new one lands at
    // position 1 with local id 0, ready to be inserted.
    const APedidoDetalle detalles
        = CDPedidosDetalle::AgregarOActualizarDetalleArreglo(-1, { Linea(10, 3) }, 11, 2, 5, 10,
            11.6, 0, 0, "n", 4, GetParam().etiqueta, 5, "G", 0.002, "KG", 17.5, 1000);

    ASSERT_EQ(detalles.size(), 2u);
    const TPedidoDetalle& nueva = detalles[1];
    EXPECT_EQ(nueva.IdProdCapa, GetParam().capa);
    EXPECT_EQ(nueva.IdProdCaracteristica, GetParam().caracteristica);
    EXPECT_EQ(nueva.IdDetalleLocal, 0);
    EXPECT_EQ(nueva.IdPaquete, 4);
    EXPECT_EQ(nueva.FactorConversion, 1000);
    EXPECT_EQ(nueva.ClaveUnidadBase, "KG");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EtiquetaDetalleTest, ::testing::ValuesIn(casosEtiqueta), NombreCaso);

// An empty label or "0" means neither layer nor characteristic, but a known prefix followed by
// something other than a number throws instead of passing for 0.
TEST(ArregloDetalleTest, UnaEtiquetaQueNoEsNumeroFallaComoConversion)
{
    EXPECT_THROW(CDPedidosDetalle::AgregarOActualizarDetalleArreglo(-1, {}, 11, 2, 5, 10, 11.6, 0,
                     0, "n", 0, "IdCar: siete", 5, "G", 0.002, "KG", 17.5, 1000),
        EConvertError);
}

TEST(ArregloDetalleTest, ActualizarPorIndiceSoloTocaLosOchoCampos)
{
    TPedidoDetalle guardada = Linea(11, 3);
    guardada.IdDetallePedido = 800;
    guardada.IdPedido = 5;
    guardada.EnviadoWeb = true;

    // Index 0 edits the existing line. Product 99, package 8, the label, original price 9, the
    // units, the exchange rate and the factor are passed as well and must be ignored, because they
    // belong to the line since it was added.
    const APedidoDetalle detalles = CDPedidosDetalle::AgregarOActualizarDetalleArreglo(0,
        { guardada }, 99, 4, 6, 24, 27.84, 1, 2, "cambio", 8, "IdCar: 9", 9, "PZA", 4, "PZA", 1, 1);

    TPedidoDetalle esperada = guardada;
    esperada.Cantidad = 4;
    esperada.PrecioUnitario = 6;
    esperada.SubTotal = 24;
    esperada.Total = 27.84;
    esperada.ImporteDescuento = 1;
    esperada.PorcentajeDescuento = 2;
    esperada.Observaciones = "cambio";
    esperada.CantidadBase = 4;
    ASSERT_EQ(detalles.size(), 1u);
    EXPECT_EQ(detalles[0].IdProducto, 11);
    EXPECT_EQ(detalles[0].IdProdCaracteristica, 7);
    EXPECT_EQ(detalles[0].ClaveUnidad, "G");
    EXPECT_EQ(detalles[0].Cantidad, esperada.Cantidad);
    EXPECT_EQ(detalles[0].Observaciones, esperada.Observaciones);
    EXPECT_EQ(detalles[0].CantidadBase, esperada.CantidadBase);
    EXPECT_EQ(detalles[0].PrecioUnitarioOriginal, guardada.PrecioUnitarioOriginal);
    EXPECT_EQ(detalles[0].IdDetallePedido, 800);
    EXPECT_TRUE(detalles[0].EnviadoWeb);
}

TEST(ArregloDetalleTest, AgregarUnRegistroDejaFueraSusMarcasYEliminarQuitaSoloEse)
{
    TPedidoDetalle registro = Linea(12, 4);
    registro.EnviadoWeb = true;
    registro.Baja = true;
    registro.FechaHoraEnvioWeb = QDateTime(QDate(2024, 3, 1), QTime(10, 0));

    // The appended copy keeps its local id 4 but not its upload mark, upload time or Baja.
    APedidoDetalle detalles
        = CDPedidosDetalle::AgregarOActualizarRegistroDetalleArreglo(-1, { Linea(11) }, registro);
    ASSERT_EQ(detalles.size(), 2u);
    EXPECT_EQ(detalles[1].IdDetalleLocal, 4);
    EXPECT_FALSE(detalles[1].EnviadoWeb);
    EXPECT_FALSE(detalles[1].Baja);
    EXPECT_FALSE(detalles[1].FechaHoraEnvioWeb.isValid());

    // The second argument is a position, not an id: removing position 0 moves product 12 down to
    // it.
    detalles = CDPedidosDetalle::EliminarDetalleArreglo(detalles, 0);
    ASSERT_EQ(detalles.size(), 1u);
    EXPECT_EQ(detalles[0].IdProducto, 12);
}

}
