/*
 * Checks that what the sale entry keeps in memory (exchange rates, packages, products, promotion
 * candidates and sale hours) agrees with the database. The usual path is to read once so that the
 * value is kept, change the tables, empty the cache with InvalidarCacheCaptura or move the clock
 * to the next day, and read again. Several tests also run the direct query and expect the same
 * answer from both. The tests work on the fixture's sale `venta` and database `bd`, and a row
 * written by plain SQL counts as a download only once the cache has been emptied.
 */
#include "sales/AjustesCaptura.h"
#include "core/Sesion.h"

#include "CapturaVentaPrueba.h"

#include "masterdata/CDTiposCambios.h"
#include "masterdata/HorarioCategoria.h"
#include "platform/rtl/Reloj.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/CandidatosPromocion.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include <functional>
#include <optional>

namespace {

// A fixed noon, so that adding one day changes the date and leaves the hour alone. It also falls
// inside the 2026 promotion period used further down.
const QDateTime Mediodia(QDate(2026, 3, 2), QTime(12, 0));

// A sale in dollars (rate row 5 of today, 17.50) whose price list is in dollars as well.
class AjustesCapturaTest : public CapturaVentaPrueba {
protected:
    void SetUp() override
    {
        CapturaVentaPrueba::SetUp();
        // The company's base currency, the peso, as the sign-in loads it.
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, "
                    "DescripcionPlural) VALUES (1, 1, 'MXN', 'Peso', 'PESOS')");
        // The currency row exists by now, so the company can point to it. The company is then
        // loaded again, and the assert stops the test if the session's base currency is not the
        // peso, since the dollar cases rest on the two being different.
        bd.Ejecutar("UPDATE IdsEmpresa SET IdMoneda = 1 WHERE IdEmpresa = 1");
        CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
        ASSERT_EQ(Sesion().MonedaBase().Clave, "MXN");
        venta.MonedaVenta.Clave = "USD";
        // Starting from an empty value keeps fields of an earlier price list out; only the id and
        // the key of the dollar are then filled.
        venta.DatosMonedaProducto = TDatosMoneda();
        venta.DatosMonedaProducto.Moneda.IdMoneda = 2;
        venta.DatosMonedaProducto.Moneda.Clave = "USD";
        // The rate is dated on Mediodia's day, so a test that reads it has to hold the clock on
        // that day.
        Tasa(5, 17.5, Mediodia.date());
    }

    void TearDown() override
    {
        // The dollar price list is taken out of the sale before the base class tears down, so it
        // is not left there for later use.
        venta.DatosMonedaProducto = TDatosMoneda();
        CapturaVentaPrueba::TearDown();
    }

    void Tasa(int id, double valor, const QDate& dia) const
    {
        // The day is stored as text with the day first: Mediodia's date becomes '02/03/2026'.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsTiposCambio (IdTipoCambio, Valor, FechaAplica, "
                                   "IdEmpresa, ClaveMoneda) VALUES (%1, %2, '%3', 1, 'USD')")
                        .arg(id)
                        .arg(valor)
                        .arg(dia.toString("dd/MM/yyyy")));
    }

    // The sale rate the entry takes and the price list's rate, as the real hooks read them.
    std::pair<double, double> Tasas()
    {
        // The hooks are built anew on each call, so a rate that stays the same between two calls
        // was kept outside them.
        const TGanchosCaptura g = GanchosCaptura(venta);
        // Zeroed first so that the value returned is the one ValidarTipoCambioHoy writes; a rate
        // left by the previous call could otherwise pass for a fresh one.
        venta.ValorTipoCambioVenta = 0;
        EXPECT_TRUE(g.ValidarTipoCambioHoy());
        const TValorTipoCambio precio = g.TipoCambioPrecio();
        EXPECT_TRUE(precio.Encontrado);
        // Sale rate first, price list rate second. Both are for dollars, so the test expects the
        // same number twice.
        return { venta.ValorTipoCambioVenta, precio.Valor };
    }
};

struct CasoTasa : CasoTabla {
    // Receives the clock as well, because the next-day case has to replace it while the test is
    // running.
    std::function<void(std::optional<TRelojFijo>&)> cambio;
    double esperada;
};

// Each case starts from a kept rate of 17.5 and makes one change. The rate must follow an edit
// through CDTiposCambios, an emptied cache and a new date, and must stay put when the table
// changes behind its back.
TEST_F(AjustesCapturaTest, LaTasaGuardadaSigueALasEscriturasAlDiaYALaNuevaVenta)
{
    const CasoTasa casos[] = {
        { { "SinCambiosSeConserva" },
            [this](std::optional<TRelojFijo>&) {
                // Plain SQL with no call to empty the cache: the table says 30 but the entry still
                // answers 17.5, which shows that the rate really is kept.
                bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 30 WHERE IdTipoCambio = 5");
            },
            17.5 },
        { { "EdicionDeLaTasa" },
            [](std::optional<TRelojFijo>&) { CDTiposCambios::ModificarValorTipoCambio(5, 18.25); },
            18.25 },
        { { "OtraEstacionYNuevaVenta" },
            [this](std::optional<TRelojFijo>&) {
                // The same kind of write as in the first case, now followed by emptying the cache,
                // so the 19 is read.
                bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 19 WHERE IdTipoCambio = 5");
                InvalidarCacheCaptura();
            },
            19 },
        { { "NuevoDia" },
            [this](std::optional<TRelojFijo>& reloj) {
                // The cache is not emptied here: the date alone has to make the entry drop the
                // 17.5 of row 5 and find the 20 of row 6.
                Tasa(6, 20, Mediodia.date().addDays(1));
                // The first fixed clock ends before the second begins, so the two are not in force
                // together.
                reloj.reset();
                reloj.emplace(Mediodia.addDays(1));
            },
            20 },
    };
    for (const CasoTasa& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Clears the rows and the kept rate left by the previous case, so the order of the cases
        // does not matter.
        bd.Ejecutar("DELETE FROM IdsTiposCambio");
        Tasa(5, 17.5, Mediodia.date());
        InvalidarCacheCaptura();
        std::optional<TRelojFijo> reloj;
        reloj.emplace(Mediodia);
        // This read also fills the cache; without it the change would come before anything was
        // kept and the case would prove nothing. The rates used have exact binary values, so
        // comparing doubles for equality is sound.
        EXPECT_EQ(Tasas(), std::make_pair(17.5, 17.5));
        caso.cambio(reloj);
        EXPECT_EQ(Tasas(), std::make_pair(caso.esperada, caso.esperada));
    }
}

struct CasoPaquete : CasoTabla {
    const char* codigo;
    // Expected answer both of the quick check and of the real package search.
    bool puede;
};

// The quick check lets the entry skip the package search, so a wrong "no" would hide a package.
// Each code is therefore put to the check and to the search itself, and both must give the
// expected answer.
TEST_F(AjustesCapturaTest, SoloSeSaltaLaBusquedaDePaquetesQueNoEncontraria)
{
    // With AplicaTodosClientes at '0' a package belongs to its own customer: PAQ2 to customer 7,
    // whom the cases expect to be the sale's, and PAQ9 to customer 8. PAQ1 is not inserted here
    // and has to come from the base fixture.
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdCliente, "
                "IdEmpresa, AplicaTodosClientes) VALUES (2, 'PAQ2', 'Combo Fiesta', 7, 1, '0'), "
                "(9, 'PAQ9', 'Ajeno', 8, 1, '0')");
    // The cases cover letter case, a match by description and a quote inside the code, which has
    // to be searched for as plain text and find nothing.
    const CasoPaquete casos[] = {
        { { "CodigoExacto" }, "PAQ1", true },
        { { "OtraLetra" }, "paq1", true },
        { { "PorDescripcion" }, "combo fiesta", true },
        { { "DelCliente" }, "PAQ2", true },
        { { "DeOtroCliente" }, "PAQ9", false },
        { { "Producto" }, "7501", false },
        { { "ConComilla" }, "PAQ'1", false },
    };
    for (const CasoPaquete& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(PuedeSerPaqueteCaptura(venta.IdClienteVenta, caso.codigo), caso.puede);
        EXPECT_EQ(!CDPaquetes::ObtenerPaquete(caso.codigo, venta.IdClienteVenta).Codigo.isEmpty(),
            caso.puede);
    }
    // PAQ3 names no customer but is open to everyone through '-1'. The loop has already filled the
    // cache without it, so it can be found only after the cache is emptied.
    bd.Ejecutar("INSERT INTO IdsPaquetes (Codigo, IdCliente, IdEmpresa, AplicaTodosClientes) "
                "VALUES ('PAQ3', 0, 1, '-1')");
    InvalidarCacheCaptura();
    EXPECT_TRUE(PuedeSerPaqueteCaptura(venta.IdClienteVenta, "PAQ3"));
}

TEST_F(AjustesCapturaTest, ElProductoPorCodigoEsElDeLaConsultaDirecta)
{
    // The list mixes barcodes and product numbers with a code that matches nothing and one with a
    // quote in it. For the last two, the kept and the direct look-ups must agree as well.
    for (const char* codigo : { "7501", "7502", "P11", "B12", "nada", "75'01" }) {
        SCOPED_TRACE(codigo);
        // The combined look-up runs first and its answer is dropped: the two single look-ups are
        // then checked in the state it leaves behind.
        ProductosNumeroOCodigoCaptura(codigo);
        EXPECT_EQ(ProductoPorCodigoCaptura(codigo).IdProducto,
            CDProductos::ObtenerProductoPorCodigo(codigo).IdProducto);
        EXPECT_EQ(ProductoPorNumeroCaptura(codigo).IdProducto,
            CDProductos::ObtenerProductoPorNumero(codigo).IdProducto);
    }
}

TEST_F(AjustesCapturaTest, UnProductoDescargadoSeLeeDeNuevoTrasInvalidar)
{
    // Puts the product in the cache at 100, so that the 125 below can only come from a second
    // read.
    EXPECT_EQ(ProductoPorCodigoCaptura("7501").PrecioUnitario, 100);
    bd.Ejecutar("UPDATE IdsArticulos SET Precio1 = 125 WHERE CIDProducto = 11");
    InvalidarCacheCaptura();
    EXPECT_EQ(ProductoPorCodigoCaptura("7501").PrecioUnitario, 125);
    // The look-up by id must be renewed too, not just the one by code.
    EXPECT_EQ(ProductoCaptura(11).PrecioUnitario, 125);
}

// Promotion `id` of the kind and threshold given, for every customer; `todos`: for every product.
void Promocion(BaseDatosTemporal& bd, int id, int tipo, double cantidad, bool todos)
{
    // %1 stands twice, so the id also names the promotion: id 30 becomes 'Promo 30'. The flags are
    // text, '-1' for yes and '0' for no.
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, "
                               "IdTipoPromocion, Cantidad1, IdEstatusPromocion, "
                               "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, "
                               "IdEmpresa) VALUES (%1, 'Promo %1', %2, %3, 1, '%4', '-1', 'A', 1)")
                    .arg(id)
                    .arg(tipo)
                    .arg(cantidad)
                    .arg(todos ? "-1" : "0"));
}

// A row of IdsPromocionesAplica naming promotion `id` for a product or a category.
void Aplica(BaseDatosTemporal& bd, int id, const QString& producto, const QString& categoria)
{
    // Product and category go in without quotes, so the caller decides how they are written: "5"
    // is a number and "'7'" is text. Callers pass "-1" for the side the row does not name. Type
    // and threshold are fixed at 1 here, whatever the promotion itself has.
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsPromocionesAplica (IdPromocion, IdProducto, "
                               "IdCategoria, IdTipoPromocion, NombrePromocion, TipoDescuento, "
                               "Cantidad1, EstatusPromocion, Baja) VALUES (%1, %2, %3, 1, "
                               "'Promo %1', 'A', 1, 'ACTIVA', 0)")
                    .arg(id)
                    .arg(producto, categoria));
}

std::vector<int> Ids(const ACandidatoPromocion& candidatos)
{
    // The order and any repeats are kept, so comparing two of these lists checks them as well as
    // the ids.
    std::vector<int> ids;
    for (const TCandidatoPromocion& c : candidatos)
        ids.push_back(c.IdPromocion);
    return ids;
}

std::vector<int> IdsDirectos(int producto, int categoria)
{
    // Walks the query's own rows with no cache between, as the reference for the kept candidates.
    std::vector<int> ids;
    for (TConsulta c = CandidatosPromocion(producto, categoria); !c.Eof(); c.Next())
        ids.push_back(c.FieldByName("IdPromocion").AsInteger());
    return ids;
}

// Product and category pairs: with no row of their own, named by a product row, by a category
// row, and a category stored as text.
const std::pair<int, int> Pares[] = { { 11, 0 }, { 12, 4 }, { 13, 5 }, { 14, 6 }, { 15, 7 } };

struct CasoCandidatos : CasoTabla {
    // The database is passed in because these changes capture nothing of the fixture.
    std::function<void(BaseDatosTemporal&, std::optional<TRelojFijo>&)> cambio;
};

// The kept candidates are those of the query, before and after each change a download or the
// next day brings.
TEST_F(AjustesCapturaTest, LosCandidatosGuardadosSonLosDeLaConsultaTrasDescargaYNuevoDia)
{
    const CasoCandidatos casos[] = {
        { { "PromocionGeneralDescargada" },
            [](BaseDatosTemporal& bd, std::optional<TRelojFijo>&) {
                Promocion(bd, 30, 1, 0, true);
                InvalidarCacheCaptura();
            } },
        { { "PromocionDeUnProductoDescargada" },
            [](BaseDatosTemporal& bd, std::optional<TRelojFijo>&) {
                // Promotion 31 is not for every product, so it needs the row of
                // IdsPromocionesAplica to reach product 11, which had none before.
                Promocion(bd, 31, 2, 3, false);
                Aplica(bd, 31, "11", "-1");
                InvalidarCacheCaptura();
            } },
        { { "PromocionDadaDeBajaDescargada" },
            [](BaseDatosTemporal& bd, std::optional<TRelojFijo>&) {
                // Withdraws the row that names product 12, so the kept list for that product must
                // follow the query there too.
                bd.Ejecutar("UPDATE IdsPromocionesAplica SET Baja = 1 WHERE IdProducto = 12");
                InvalidarCacheCaptura();
            } },
        { { "NuevoDia" },
            [](BaseDatosTemporal& bd, std::optional<TRelojFijo>& reloj) {
                // As with the rates, the cache is left alone: the new promotion must show up
                // because the date moves on.
                Promocion(bd, 32, 1, 0, true);
                Aplica(bd, 32, "13", "-1");
                reloj.reset();
                reloj.emplace(Mediodia.addDays(1));
            } },
    };
    for (const CasoCandidatos& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Both tables are emptied so that promotions 30 to 32 of earlier cases do not reach the
        // next one.
        bd.Ejecutar("DELETE FROM IdsPromociones");
        bd.Ejecutar("DELETE FROM IdsPromocionesAplica");
        // The starting set: 20 and 22 are for every product and 21 only for what its rows name.
        // The rows tie 21 to product 12 and to category '7', and 22 to category 5.
        Promocion(bd, 20, 1, 0, true);
        Promocion(bd, 21, 6, 2, false);
        Promocion(bd, 22, 5, 1, true);
        Aplica(bd, 21, "12", "-1");
        Aplica(bd, 22, "-1", "5");
        Aplica(bd, 21, "-1", "'7'");
        InvalidarCacheCaptura();
        std::optional<TRelojFijo> reloj;
        reloj.emplace(Mediodia);
        // Checks the candidates and also makes the cache keep them for the five pairs, so that an
        // outdated list would be caught after the change.
        for (const auto& [producto, categoria] : Pares)
            EXPECT_EQ(Ids(CandidatosPromocionGuardados(producto, categoria)),
                IdsDirectos(producto, categoria))
                << producto;
        caso.cambio(bd, reloj);
        for (const auto& [producto, categoria] : Pares)
            EXPECT_EQ(Ids(CandidatosPromocionGuardados(producto, categoria)),
                IdsDirectos(producto, categoria))
                << producto;
    }
}

// A promotion for every product that a download brings applies to the next scan of the sale.
TEST_F(AjustesCapturaTest, UnaPromocionDescargadaSeAplicaAlSiguienteEscaneo)
{
    // Holds the date inside the promotion's period, 1 January to 31 December 2026, for as long as
    // the test runs.
    const TRelojFijo reloj(Mediodia);
    // Scanned before the promotion exists, so this line has to stay without a discount.
    Captura().EntradaCodigo("B12", Entrada());
    // Ten percent for every product and customer, with its three time ranges switched off.
    bd.Ejecutar("INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
                "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
                "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
                "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, "
                "Horario2, Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, "
                "Horario3HoraFin, IdEmpresa) VALUES (1, 'P', 1, 0, 10, 0, 0, 1, '-1', '-1', 'S', "
                "'ABIERTO', '2026-01-01T06:00:00Z', '2026-12-31T06:00:00Z', 'False', '00:00:00', "
                "'00:00:00', 'False', '00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)");
    InvalidarCacheCaptura();
    Captura().EntradaCodigo("P13", Entrada());

    ASSERT_EQ(venta.DetallesVentaActual.size(), 2u);
    // The new promotion does not reach back to the line already captured; only the second line
    // takes the 10 and the promotion's remark.
    EXPECT_EQ(venta.DetallesVentaActual[0].PorcentajeDescuento, 0);
    EXPECT_EQ(venta.DetallesVentaActual[1].PorcentajeDescuento, 10);
    EXPECT_EQ(venta.DetallesVentaActual[1].Observaciones, "Promoción");
}

struct CasoHorario : CasoTabla {
    const char* cambio; // SQL run before the cache is emptied, as a download would
    // Expected both from the entry's hook and from the direct check.
    bool permitido;
};

// The sale hours the entry checks follow the downloads: none at first, then a category closed
// every day, then that row withdrawn.
TEST_F(AjustesCapturaTest, LosHorariosDescargadosSeRevisanEnElSiguienteEscaneo)
{
    // The last two arguments add the IdCategoria column and its value 4, the category that the
    // closed hours name.
    Producto(20, "P20", "B20", 10, 0, ", IdCategoria", ", 4");
    // The order matters: the third case withdraws the row that the second one inserts.
    const CasoHorario casos[] = {
        { { "SinHorarios" }, "DELETE FROM IdsCategoriasHorarios", true },
        { { "CategoriaCerrada" },
            "INSERT INTO IdsCategoriasHorarios (IdCategoria, Lun, Mar, Mie, Jue, Vie, Sab, Dom, "
            "Horario1, Horario2, Horario3, Mensaje, Baja) VALUES (4, '-1', '-1', '-1', '-1', '-1', "
            "'-1', '-1', 'False', 'False', 'False', 'Fuera de horario', 0)",
            false },
        { { "HorarioRetirado" }, "UPDATE IdsCategoriasHorarios SET Baja = 1", true },
    };
    const TRelojFijo reloj(Mediodia);
    // The hooks are taken once, before the changes, so the same set must notice each download.
    const TGanchosCaptura g = GanchosCaptura(venta);
    for (const CasoHorario& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Called only to have the hours of the previous state kept; the answer is not used.
        g.ValidarHorario("P20", 0);
        bd.Ejecutar(caso.cambio);
        InvalidarCacheCaptura();
        const THorarioCategoria h = g.ValidarHorario("P20", 0);
        EXPECT_EQ(h.Permitido, caso.permitido);
        // The message goes with a refusal; when the sale is allowed it must be empty.
        EXPECT_EQ(h.Mensaje, caso.permitido ? QString() : QString("Fuera de horario"));
        EXPECT_EQ(h.Permitido, CDCategoriasHorarios::ValidarHorarioCategoria("P20", 0).Permitido);
    }
}

}
