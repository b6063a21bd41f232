/*
 * Prices sale lines under stored promotions, lists the promotions of a product and checks whether
 * a promotion is in force. A test stores rows with Guardar, then Calcular runs the calculation on
 * the fixture's sale and fake screen. Results appear in three places: the returned discount, the
 * state left in venta and the notes left on the screen. Because venta outlives a call, repeated
 * calls act like successive lines of one sale. The period tests fix both the time zone and the
 * clock, since dates are stored in UTC and judged in local time.
 */
#include "sales/LNPromociones.h"

#include "core/EstacionPrueba.h"
#include "platform/rtl/Reloj.h"
#include "sales/PromocionesDetalleVenta.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Stands in for the sales screen: tests set enVenta and lista as inputs and read back the notes
// that the calculation writes. The exchange rate is read from the sale on each call, so a change
// in venta shows at once.
class PantallaPrueba : public IPantallaPromociones {
public:
    explicit PantallaPrueba(const TVentaEnCurso& Venta)
        : venta(Venta)
    {
    }
    double CantidadProductoEnVenta(int) const override { return enVenta; }
    QString ListaPreciosActual() const override { return lista; }
    double TipoCambioVenta() const override { return venta.ValorTipoCambioVenta; }
    bool VentaAgilActiva() const override { return false; }
    QString Observaciones() const override { return notas; }
    void EstablecerObservaciones(const QString& Texto) override { notas = Texto; }

    const TVentaEnCurso& venta;
    double enVenta = 0;
    // The blanks around the number are deliberate input: the fallback to price list 2 has to work
    // in spite of them.
    QString lista = " 2 ";
    QString notas;
};

// One promotion for every customer and product, open, without windows.
struct TPromocion {
    int id;
    int tipo;
    const char* descuento; // "S" or "A"
    double monto = 0;
    double porcentaje = 0;
    double cantidad1 = 0;
    double cantidad2 = 0;
};

class PromocionesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdMoneda) VALUES (1, 1)");
        IniciarSesionPrueba(1);
        venta.ValorTipoCambioVenta = 1;
        // Starting at -1 proves that the 0 expected when no promotion applies was written by the
        // calculation.
        venta.PrecioPromocionActual = -1;
        // The three prices differ, so the resulting price tells which list was used: 50 for list
        // 1, 45 for list 2 and 40 for list 3.
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa, Precio1, "
                    "Precio2, Precio3, CantidadFiscal, Descuento) VALUES (11, 11, 'A', 1, 50, "
                    "45, 40, 1, 0)");
    }
    // Stores an active promotion for all products and customers. The dates are UTC text, and
    // ventana switches on a single daily window from 08:00:00 to 12:00:00. Each single arg call
    // fills the lowest marker left, so their order must follow %1 to %6; the last call fills %7 to
    // %11 together.
    void Guardar(const TPromocion& p, const QString& periodo = "ABIERTO",
        const QString& inicial = "2026-01-01T06:00:00Z",
        const QString& final_ = "2026-12-31T06:00:00Z", bool ventana = false) const
    {
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
            "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
            "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
            "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
            "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
            "IdEmpresa) VALUES (%1, 'P', %2, %3, %4, %5, %6, 1, '-1', '-1', '%7', '%8', '%9', "
            "'%10', '%11', '08:00:00', '12:00:00', 'False', '00:00:00', '00:00:00', 'False', "
            "'00:00:00', '00:00:00', 1)")
                        .arg(p.id)
                        .arg(p.tipo)
                        .arg(p.monto)
                        .arg(p.porcentaje)
                        .arg(p.cantidad1)
                        .arg(p.cantidad2)
                        .arg(p.descuento, periodo, inicial, final_, ventana ? "True" : "False"));
    }

    // Prices one line of product 11. The quantity is that of the new line alone; units already in
    // the sale come from pantalla.enVenta or from the counts kept in venta.
    PProductoPromocion Calcular(double cantidad, double precio = 50)
    {
        PProductoPromocion r;
        LNPromociones::CalcularPromocionProducto(venta, 11, 0, r, precio, cantidad, 1, 1, pantalla);
        return r;
    }

    TVentaEnCurso venta; // the sale whose line is priced, customer 0
    // Holds a reference to venta, so it is declared after it and destroyed before it.
    PantallaPrueba pantalla { venta };
};

TEST_F(PromocionesTest, SinCandidatosNoHayDescuento)
{
    const PProductoPromocion r = Calcular(1);

    EXPECT_EQ(r.PorcDescuento, 0);
    EXPECT_EQ(r.PromocionesAplicadas, "");
    EXPECT_EQ(venta.PrecioPromocionActual, 0);
    EXPECT_EQ(pantalla.notas, "");
}

TEST_F(PromocionesTest, LaSustitutivaVaPrimeroYTermina)
{
    Guardar({ 1, 1, "S", 0, 10 });
    Guardar({ 2, 1, "A", 0, 5 });

    const PProductoPromocion r = Calcular(1);

    // The substitutive 10 % ends the search, so the accumulative 5 % is not added to make 15 %.
    EXPECT_DOUBLE_EQ(r.PorcDescuento, 10);
    EXPECT_EQ(r.PromocionesAplicadas, "1");
    EXPECT_EQ(pantalla.notas, " Promoción");
}

TEST_F(PromocionesTest, LasAcumulativasSeTopanEnCien)
{
    Guardar({ 1, 1, "A", 0, 60 });
    Guardar({ 2, 1, "A", 0, 60 });

    const PProductoPromocion r = Calcular(1);

    // 60 + 60 would give 120 %; the sum stops at 100, yet both promotions are recorded as applied.
    EXPECT_DOUBLE_EQ(r.PorcDescuento, 100);
    EXPECT_EQ(r.PromocionesAplicadas, "1, 2");
    EXPECT_EQ(venta.PromocionesContadasVenta, QList<int>({ 1, 2 }));
}

TEST_F(PromocionesTest, UnMontoPorUnidadEsSuPorcentajeDelPrecio)
{
    Guardar({ 1, 1, "A", 5 });

    // 5 off a unit price of 50 is 5 x 100 / 50 = 10 %.
    EXPECT_DOUBLE_EQ(Calcular(1, 50).PorcDescuento, 10);
}

TEST_F(PromocionesTest, CompraTresPagaDos)
{
    Guardar({ 1, 2, "A", 0, 0, 3, 2 });

    // Two of the six free: 2 x 100 / 6 % exact, not twice 16.67 % (which takes a cent too many).
    EXPECT_DOUBLE_EQ(Calcular(6).PorcDescuento, 200.0 / 6);
    // Six units make two whole groups of three, so none are carried over to a later line.
    EXPECT_EQ(venta.CantidadesPromocionVenta.value("11"), 0);
}

TEST_F(PromocionesTest, CompraTresPagaDosEnDosLineas)
{
    Guardar({ 1, 2, "A", 0, 0, 3, 2 });

    // Two units do not complete a group of three, so they get no discount and wait in the sale's
    // count. The next unit completes the group and is the free one; as it is the whole of its
    // line, that line gets 100 %, and the count returns to 0.
    EXPECT_EQ(Calcular(2).PorcDescuento, 0);
    EXPECT_EQ(venta.CantidadesPromocionVenta.value("11"), 2);
    EXPECT_DOUBLE_EQ(Calcular(1).PorcDescuento, 100);
    EXPECT_EQ(venta.CantidadesPromocionVenta.value("11"), 0);
}

TEST_F(PromocionesTest, UnaDeCadaGrupoConDescuento)
{
    Guardar({ 1, 4, "A", 0, 10, 0, 5 });

    // Twelve units hold two groups of five, so two units get 10 %: 2 x 10 / 12 = 1.67 % over the
    // line. The two units left over are carried forward.
    EXPECT_NEAR(Calcular(12).PorcDescuento, 1.67, 0.005);
    EXPECT_EQ(venta.CantidadesPromocionVenta.value("11"), 2);
}

TEST_F(PromocionesTest, ListaDePreciosFueraDeRangoUsaElPrecioUno)
{
    for (const double lista : { 1.0, 11.0 }) {
        SCOPED_TRACE(lista);
        // Both iterations share one fixture, so the stored promotion and the list of counted ones
        // are cleared before the next list number is tried.
        bd.Ejecutar("DELETE FROM IdsPromociones");
        venta.PromocionesContadasVenta.clear();
        Guardar({ 5, 5, "A", 0, 0, 2, lista });
        // One unit in the sale plus the one being added reaches the threshold of 2.
        pantalla.enVenta = 1;

        Calcular(1);

        EXPECT_EQ(venta.PrecioPromocionActual, 50);
    }
}

TEST_F(PromocionesTest, ListaDePreciosTresSeConvierteALaMonedaDeVenta)
{
    // List 3 is priced in dollars at 20 pesos today; the sale runs in pesos at rate 1.
    const TRelojFijo reloj(QDateTime::fromString("2026-06-15T10:00:00", Qt::ISODate));
    bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion) VALUES (1, 1, "
                "'MXN', 'Peso'), (2, 1, 'USD', 'Dólar')");
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                "IdMonedaPrecioProducto3) VALUES (1, 1, 2)");
    // SetUp signed in before the currency of list 3 was stored, so the company has to be loaded
    // again.
    CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
    // The rate applies from 09:00, an hour before the fixed clock on the same day.
    bd.Ejecutar("INSERT INTO IdsTiposCambio (IdTipoCambio, Valor, FechaAplica, IdEmpresa, "
                "ClaveMoneda, IdTipoCambioWeb) VALUES (1, 20, '15/06/2026 09:00:00', 1, 'USD', 1)");
    Guardar({ 5, 5, "A", 0, 0, 2, 3 });
    pantalla.enVenta = 1;

    Calcular(1);

    EXPECT_DOUBLE_EQ(venta.PrecioPromocionActual, 40 * 20);
}

TEST_F(PromocionesTest, BajoElUmbralVuelveALaListaDeLaPantalla)
{
    // The threshold is 3 units: 2 in the sale plus 1 new reach it and give 20 %. With none in the
    // sale the single unit falls short, so the price returns to the screen's list 2 and the
    // promotion is taken off the counted ones.
    Guardar({ 5, 5, "A", 0, 20, 3, 1 });
    pantalla.enVenta = 2;
    EXPECT_DOUBLE_EQ(Calcular(1).PorcDescuento, 20);
    ASSERT_EQ(venta.PromocionesContadasVenta, QList<int>({ 5 }));

    pantalla.enVenta = 0;
    Calcular(1);

    EXPECT_EQ(venta.PrecioPromocionActual, 45);
    EXPECT_TRUE(venta.PromocionesContadasVenta.isEmpty());
}

TEST_F(PromocionesTest, TresPorCienConPrecioDeCuarenta)
{
    Guardar({ 6, 6, "A", 100, 0, 3 });

    const PProductoPromocion r = Calcular(3, 40);

    // Three units at 40 cost 120, and the promotion charges 100: 20 / 120 = 16.67 %.
    EXPECT_NEAR(r.PorcDescuento, 16.67, 0.005);
    EXPECT_EQ(r.PromocionesAplicadas, "6");
}

TEST_F(PromocionesTest, UnFalloSeRegistraYDaElResultadoNeutro)
{
    // The start date is read even for an open period, so unreadable text makes the calculation
    // fail. The caller sees no exception, only a zero discount and a log entry.
    Guardar({ 1, 1, "A", 0, 10 }, "ABIERTO", "no es fecha");

    EXPECT_EQ(Calcular(1).PorcDescuento, 0);
    EXPECT_TRUE(
        bd.LogExcepciones().contains("Error al calcular la promoción del producto IdProducto: 11 "
                                     "LNPromociones.CalcularPromocionProducto: "));
}

TEST_F(PromocionesTest, ElDetalleMuestraLasVigentesYMarcaLaAplicada)
{
    Guardar({ 1, 1, "A", 0, 10 });
    Guardar({ 2, 1, "X", 0, 5 });
    bd.Ejecutar("UPDATE IdsPromociones SET Descripcion = 'Diez', TipoPromocion = 'Porcentaje'");

    // The notes end with the same mark that the calculation adds to the screen, and the
    // accumulative row is reported as applied. A type other than A is shown as Sustitutiva and
    // comes first, even with the higher id.
    const TPromocionesDetalle detalle
        = CDPromociones::PromocionesDetalleVenta(venta.IdClienteVenta, 11, "Sin azúcar Promoción");

    EXPECT_EQ(detalle.Mensaje, "");
    ASSERT_EQ(detalle.Filas.size(), 2);
    EXPECT_EQ(detalle.Filas[0].TipoDescuento, "Sustitutiva");
    EXPECT_EQ(detalle.Filas[1].TipoDescuento, "Acumulativa");
    EXPECT_EQ(detalle.Filas[1].Descripcion, "Diez");
    EXPECT_EQ(detalle.Filas[1].Aplicada, "1");
}

TEST_F(PromocionesTest, ElDetalleExplicaPorQueNoHayFilas)
{
    EXPECT_EQ(CDPromociones::PromocionesDetalleVenta(venta.IdClienteVenta, 11, "").Mensaje,
        "El producto seleccionado no cuenta con promociones");
    // This promotion exists but is not in force, which calls for a different message than a
    // product without promotions.
    Guardar({ 1, 1, "A", 0, 10 }, "FECHA ESPECIAL", "2020-01-01T06:00:00Z");
    EXPECT_EQ(CDPromociones::PromocionesDetalleVenta(venta.IdClienteVenta, 11, "").Mensaje,
        "El producto seleccionado no cuenta con promociones activas");
    EXPECT_TRUE(
        CDPromociones::PromocionesDetalleVenta(venta.IdClienteVenta, 99, "").Filas.isEmpty());
}

struct CasoVigencia : CasoTabla {
    // The period limits are UTC text ending in Z, while ahora has no offset and is read as local
    // time.
    const char* inicial;
    const char* final_;
    bool ventana;
    const char* ahora;
    bool vigente;
};

class VigenciaPromocionTest : public PromocionesTest,
                              public ::testing::WithParamInterface<CasoVigencia> {
protected:
    void SetUp() override
    {
        // UTC-6 all year.
        qputenv("TZ", "CST6");
        tzset();
        PromocionesTest::SetUp();
    }
    void TearDown() override
    {
        // The time zone belongs to the whole process, so it is removed to keep it from reaching
        // later tests.
        qunsetenv("TZ");
        tzset();
        PromocionesTest::TearDown();
    }
};

TEST_P(VigenciaPromocionTest, PeriodoYVentanasEnHoraLocal)
{
    const CasoVigencia& c = GetParam();
    Guardar({ 1, 1, "A", 0, 10 }, "RANGO FECHAS", c.inicial, c.final_, c.ventana);
    const TRelojFijo reloj(QDateTime::fromString(c.ahora, Qt::ISODate));

    EXPECT_EQ(LNPromociones::ValidarVigenciaPromocion(1), c.vigente);
}

// The end date covers its whole local day: 31 March 06:00 UTC is local midnight, yet 20:00 that
// evening is still valid. An end at 05:59 UTC on 1 April is 23:59 on 31 March, so 1 April is
// already outside. The window includes its closing second, 12:00:00, but not 12:00:01.
INSTANTIATE_TEST_SUITE_P(Casos, VigenciaPromocionTest,
    ::testing::Values(CasoVigencia { { "TerminaHoy" }, "2026-03-01T06:00:00Z",
                          "2026-03-31T06:00:00Z", false, "2026-03-31T20:00:00", true },
        CasoVigencia { { "EmpiezaManana" }, "2026-04-01T06:00:00Z", "2026-04-30T06:00:00Z", false,
            "2026-03-31T20:00:00", false },
        CasoVigencia { { "FinLocalALas2359NoPasaAlDiaSiguiente" }, "2026-03-01T06:00:00Z",
            "2026-04-01T05:59:00Z", false, "2026-04-01T10:00:00", false },
        CasoVigencia { { "VentanaAlCierre" }, "2026-03-01T06:00:00Z", "2026-04-01T05:59:00Z", true,
            "2026-03-31T12:00:00", true },
        CasoVigencia { { "VentanaUnSegundoDespues" }, "2026-03-01T06:00:00Z",
            "2026-04-01T05:59:00Z", true, "2026-03-31T12:00:01", false }),
    NombreCaso);

}
