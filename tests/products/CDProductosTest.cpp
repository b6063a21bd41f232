/*
 * Checks the download of products and their tax lines, the lookups over the stored products, the
 * price lists and the reload of one company. A download test queues the product answer and the tax
 * answer, calls InsertarDatosProductos, and then compares the tables, the exception log and the
 * download error flag. The first element of an answer carries its status and the real rows follow
 * it. The answers must be queued before the call, for the same kind of download, full or
 * incremental, that the call asks for.
 */
#include "products/LNProductos.h"

#include "ProductosPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/ui/Mensajes.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

class CDProductosTest : public ProductosPrueba { };

TEST_F(CDProductosTest, LaDescargaCompletaGuardaLosProductosActivosConSuPosicion)
{
    auto conComilla = Producto(12, "ab'c", "7501x");
    conComilla.Descripcion = "Jugo d'uva";
    // Product 13 is not active, so it must not reach the table even though it arrives in a valid
    // answer.
    ResponderProductos({ EstadoProductos(), Producto(11, "p-1", "750a"), conComilla,
        Producto(13, "p-3", "", "Baja") });
    ResponderImpuestos({ EstadoImpuestos(), Impuesto(1, 11, "IVA") });

    EXPECT_TRUE(LNProductos::InsertarDatosProductos(true, {}));

    // Number and code are stored in upper case. The quote survives in the number, AB'C, whereas
    // the description below loses it: "Jugo d'uva" becomes "Jugo duva".
    EXPECT_EQ(Articulos(), QStringList({ "11|P-1|750A|1", "12|AB'C|7501X|1" }));
    // typeof shows that the price is stored as a number and not as text, which would compare and
    // sort differently.
    EXPECT_EQ(bd.Filas("SELECT Descripcion, IDUNIDAD, Precio1, typeof(Precio1), Precio10 FROM "
                       "IdsArticulos WHERE ID = 12"),
        QStringList({ "Jugo duva|2|12.5|real|99.9" }));
    EXPECT_EQ(Impuestos(), QStringList({ "1|11|IVA" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

struct CasoEstatus : CasoTabla {
    const char* estatus;
    bool guardado;
};

// The case of the status does not matter, but the whole word does: "INACTIVO" contains "ACTIVO"
// and is still refused. An empty status counts as not active.
const CasoEstatus casosEstatus[] = {
    { { "Mayusculas" }, "ACTIVO", true },
    { { "Minusculas" }, "activo", true },
    { { "Mixto" }, "Activo", true },
    { { "Inactivo" }, "INACTIVO", false },
    { { "Vacio" }, "", false },
};

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class EstatusProductoTest : public ProductosPrueba,
                            public ::testing::WithParamInterface<CasoEstatus> { };

TEST_P(EstatusProductoTest, SoloSeGuardaElProductoActivo)
{
    ResponderProductos({ EstadoProductos(), Producto(5, "x", "", GetParam().estatus) });
    ResponderImpuestos({ EstadoImpuestos() });

    LNProductos::InsertarDatosProductos(true, {});

    EXPECT_EQ(Articulos().size(), GetParam().guardado ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, EstatusProductoTest, ::testing::ValuesIn(casosEstatus), NombreCaso);

// The lookup is a function to call later, because the table is built before the test has stored
// any product. An id of 0 means that nothing should be found.
struct CasoBusqueda : CasoTabla {
    TProducto (*buscar)();
    int id;
};

// Products are stored in upper case. A lookup by number accepts "p-1" for "P-1", but a lookup by
// code is exact: "750a" finds nothing, although that is how the service sent it.
const CasoBusqueda casosBusqueda[] = {
    { { "NumeroEnMinusculas" }, [] { return LNProductos::ObtenerProductoPorNumero("p-1"); }, 11 },
    { { "NumeroExacto" }, [] { return LNProductos::ObtenerProductoPorNumero("P-1"); }, 11 },
    { { "CodigoExacto" }, [] { return LNProductos::ObtenerProductoPorCodigo("750A"); }, 11 },
    { { "CodigoEnMinusculas" }, [] { return LNProductos::ObtenerProductoPorCodigo("750a"); }, 0 },
    { { "PorId" }, [] { return LNProductos::ObtenerProductoPorIdProducto(11); }, 11 },
    { { "OtraEmpresa" }, [] { return LNProductos::ObtenerProductoPorNumero("q-2"); }, 0 },
    { { "Inexistente" }, [] { return LNProductos::ObtenerProductoPorIdProducto(99); }, 0 },
};

class BusquedaProductoTest : public ProductosPrueba,
                             public ::testing::WithParamInterface<CasoBusqueda> { };

TEST_P(BusquedaProductoTest, EncuentraElProductoDeLaEmpresaActual)
{
    // Product 21 belongs to this second company, so looking up "q-2" from the current company has
    // to come back empty.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia) VALUES (2, 1)");
    ResponderProductos({ EstadoProductos(), Producto(11, "p-1", "750a"),
        Producto(21, "q-2", "750b", "ACTIVO", 2) });
    ResponderImpuestos({ EstadoImpuestos() });
    LNProductos::InsertarDatosProductos(true, {});

    const TProducto p = GetParam().buscar();

    EXPECT_EQ(p.IdProducto, GetParam().id);
    // A product that was not found is checked by its id alone.
    if (GetParam().id) {
        EXPECT_EQ(p.NumeroProducto, "P-1");
        EXPECT_EQ(p.PrecioUnitario, 12.5);
        EXPECT_EQ(p.Precio10, 99.9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BusquedaProductoTest, ::testing::ValuesIn(casosBusqueda), NombreCaso);

TEST(PrecioListaTest, DaElPrecioDeLasListasUnoADiez)
{
    TProducto p;
    p.PrecioUnitario = 1;
    p.Precio2 = 2;
    p.Precio10 = 10;
    // List 1 is the unit price. Lists 0 and 11 lie just outside the range and give 0.
    const std::pair<int, double> casos[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 10, 10 }, { 11, 0 } };
    for (const auto& [lista, precio] : casos) {
        SCOPED_TRACE(lista);
        EXPECT_EQ(LNProductos::ObtenerPrecioProductoPorListaDePrecio(p, lista), precio);
    }
}

TEST_F(CDProductosTest, UnProductoYaGuardadoSeRegistraYConservaLaFilaAnterior)
{
    // This row already holds key 11, so inserting the downloaded product 11 fails. The old row
    // stays, product 12 is still stored, and the download as a whole reports failure.
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa) VALUES (11, 11, "
                "'ANTES', 1)");
    ResponderProductos({ EstadoProductos(), Producto(11, "p-1"), Producto(12, "p-2") });
    ResponderImpuestos({ EstadoImpuestos() });

    EXPECT_FALSE(LNProductos::InsertarDatosProductos(true, {}));

    EXPECT_EQ(Articulos(), QStringList({ "11|ANTES||1", "12|P-2||1" }));
    // The log shows the number as it arrived, in lower case, while stored numbers are in upper
    // case.
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al insertar IdsArticulos: (11, 'p-1'"))
        << bd.LogExcepciones().toStdString();
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

struct CasoEstado : CasoTabla {
    bool completa;
    QStringList mensajes;
};

// Both kinds of download fail on the error status, but only the full one shows its text to the
// user.
const CasoEstado casosEstado[] = {
    { { "CompletaMuestraElEstado" }, true, { "Sin productos" } },
    { { "IncrementalSinMensaje" }, false, {} },
};

class EstadoProductosTest : public ProductosPrueba,
                            public ::testing::WithParamInterface<CasoEstado> { };

TEST_P(EstadoProductosTest, UnEstadoDeErrorTerminaLaDescargaDeTodasLasEmpresas)
{
    // A second company is added so that the test can tell whether the download goes on to it after
    // the error.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia) VALUES (2, 1)");
    ResponderProductos(
        { EstadoProductos(3, "Sin productos"), Producto(11, "p-1") }, GetParam().completa);
    // This has to exist before the download starts, so that it is in place when the message is
    // shown.
    ContestadorMensajes mensajes;

    EXPECT_FALSE(
        LNProductos::InsertarDatosProductos(GetParam().completa, QDateTime::currentDateTime()));

    EXPECT_TRUE(Articulos().isEmpty());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(mensajes.Textos(), GetParam().mensajes);
    // A single request means that neither the second company nor the tax lines were asked for
    // after the error.
    EXPECT_EQ(central.Peticiones().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Casos, EstadoProductosTest, ::testing::ValuesIn(casosEstado), NombreCaso);

class IncrementalTest : public ProductosPrueba {
protected:
    void SetUp() override
    {
        ProductosPrueba::SetUp();
        // Product 11 has one tax line and product 12 has two, so a test can see whether a change
        // to one product reaches the lines of the other.
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa) VALUES (11, 11, "
                    "'VIEJO', 1), (12, 12, 'OTRO', 1)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProductoImpuesto, IDProducto, Impuesto) "
                    "VALUES (1, 11, 'IVA'), (2, 12, 'IVA'), (3, 12, 'IEPS')");
    }

    // The result is dropped: these tests judge the download by the tables and the log. The answers
    // must have been queued as incremental ones before this is called.
    void Descargar() { LNProductos::InsertarDatosProductos(false, QDateTime::currentDateTime()); }
};

TEST_F(IncrementalTest, UnProductoInactivoSeBorraConSusImpuestos)
{
    ResponderProductos(
        { EstadoProductos(), Producto(11, "nuevo"), Producto(12, "x", "", "BAJA") }, false);
    ResponderImpuestos({ EstadoImpuestos() }, false);

    Descargar();

    EXPECT_EQ(Articulos(), QStringList({ "11|NUEVO||1" }));
    EXPECT_EQ(Impuestos(), QStringList({ "1|11|IVA" }));
}

TEST_F(IncrementalTest, UnImpuestoDeBajaSeBorraYNoVuelve)
{
    ResponderProductos({ EstadoProductos() }, false);
    ResponderImpuestos({ EstadoImpuestos(), Impuesto(3, 12, "IEPS", "0.08", true) }, false);

    Descargar();

    EXPECT_EQ(Impuestos(), QStringList({ "1|11|IVA", "2|12|IVA" }));
}

struct CasoTipo : CasoTabla {
    int tipo;
};

const CasoTipo casosTipo[] = { { { "Tipo1" }, 1 }, { { "Tipo0" }, 0 }, { { "Tipo2" }, 2 } };

class TipoEmpresaImpuestosTest : public IncrementalTest,
                                 public ::testing::WithParamInterface<CasoTipo> { };

// Both lines of a product in one answer stay, whatever the company type.
TEST_P(TipoEmpresaImpuestosTest, DosImpuestosDeUnProductoQuedanGuardados)
{
    // The type has to be set before the download, since it decides how new tax lines meet the
    // stored ones.
    bd.Ejecutar(QStringLiteral("UPDATE IdsEmpresa SET IdTipoLicencia = %1").arg(GetParam().tipo));
    ResponderProductos({ EstadoProductos() }, false);
    ResponderImpuestos(
        { EstadoImpuestos(), Impuesto(7, 12, "IVA"), Impuesto(8, 12, "IEPS", "0.08") }, false);

    Descargar();

    const QStringList esperados = GetParam().tipo > 1
        ? QStringList({ "1|11|IVA", "7|12|IVA", "8|12|IEPS" })
        : QStringList({ "1|11|IVA", "2|12|IVA", "3|12|IEPS", "7|12|IVA", "8|12|IEPS" });
    EXPECT_EQ(Impuestos(), esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TipoEmpresaImpuestosTest, ::testing::ValuesIn(casosTipo), NombreCaso);

// The lines of the exception log that hold `texto`.
QStringList LineasCon(const QString& log, const QString& texto)
{
    QStringList lineas;
    // Empty pieces are skipped, so the line break that ends an entry does not count as a line of
    // its own.
    for (const QString& linea : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (linea.contains(texto))
            lineas.append(linea);
    return lineas;
}

// A company of type 2 keeps each product's lines as the answer gives them. Thirty products 1 to
// 30 each have a stored IEPS line (100 + p); the answer gives each an IVA line at 0.16 (200 + p),
// then one at 2, out of range (300 + p): every product gets its stored line back, and the log
// names the first 10 products and then counts all 30, as it does for the 30 refused lines.
TEST_F(IncrementalTest, LosProductosQueConservanSusImpuestosSeRegistranAcotados)
{
    bd.Ejecutar("UPDATE IdsEmpresa SET IdTipoLicencia = 2");
    // The lines stored by SetUp are removed so that the table holds just the thirty lines added
    // below and can be compared with them as a whole.
    bd.Ejecutar("DELETE FROM idsProductosImpuestos");
    std::vector<wsComercial::clProductoImpuestoComercial> lineas { EstadoImpuestos() };
    QStringList guardadas;
    for (int p = 1; p <= 30; ++p) {
        bd.Ejecutar(QStringLiteral("INSERT INTO idsProductosImpuestos (IDProductoImpuesto, "
                                   "IDProducto, Impuesto) VALUES (%1, %2, 'IEPS')")
                        .arg(100 + p)
                        .arg(p));
        guardadas.append(QStringLiteral("%1|%2|IEPS").arg(100 + p).arg(p));
        lineas.push_back(Impuesto(200 + p, p, "IVA"));
        // The bad line comes after a good one for the same product, so it is not enough to refuse
        // the bad line: the good one must not stay either, and the stored line has to be there at
        // the end.
        lineas.push_back(Impuesto(300 + p, p, "IVA", "2"));
    }
    ResponderProductos({ EstadoProductos() }, false);
    ResponderImpuestos(lineas, false);

    Descargar();

    EXPECT_EQ(Impuestos(), guardadas);
    const QString log = bd.LogExcepciones();
    const QStringList conservadas = LineasCon(log, "sus impuestos guardados se conservan");
    // This is an ASSERT because first() and last() below need a list that is not empty.
    ASSERT_EQ(conservadas.size(), 10) << log.toStdString();
    EXPECT_TRUE(conservadas.first().endsWith(
        "Error al insertar idsProductosImpuestos: una línea del producto 1 está fuera de rango; "
        "sus impuestos guardados se conservan"));
    EXPECT_TRUE(conservadas.last().contains("producto 10 está"));
    EXPECT_EQ(LineasCon(log,
                  "Error al insertar idsProductosImpuestos: 30 productos conservaron sus impuestos "
                  "guardados por una línea fuera de rango; el registro muestra los primeros 10")
                  .size(),
        1)
        << log.toStdString();
    EXPECT_EQ(LineasCon(log,
                  "Error al insertar idsProductosImpuestos: 30 filas no se guardaron; el registro "
                  "muestra las primeras 10")
                  .size(),
        1)
        << log.toStdString();
    // 10 products and their count, 10 refused lines and their count.
    EXPECT_EQ(log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 22)
        << log.toStdString();
}

// A company of type 1 checks each line against the stored lines equal to it. The stored line of
// each of 30 products cannot be deleted (a trigger refuses it), so each check fails: the log
// names the first 10 and counts the 30, and every new line is stored beside the old one.
TEST_F(IncrementalTest, LasRevisionesDeDuplicadosFallidasSeRegistranAcotadas)
{
    bd.Ejecutar("DELETE FROM idsProductosImpuestos");
    std::vector<wsComercial::clProductoImpuestoComercial> lineas { EstadoImpuestos() };
    for (int p = 1; p <= 30; ++p) {
        // Type, tax, factor and rate are filled in to equal the downloaded line of the same
        // product. Otherwise the duplicate check would find nothing to delete and the trigger
        // would never fire.
        bd.Ejecutar(QStringLiteral("INSERT INTO idsProductosImpuestos (IDProductoImpuesto, "
                                   "IDProducto, Tipo, Impuesto, TipoFactor, TasaOCuota) VALUES "
                                   "(%1, %2, 'Traslado', 'IVA', 'Tasa', 0.16)")
                        .arg(100 + p)
                        .arg(p));
        lineas.push_back(Impuesto(200 + p, p, "IVA"));
    }
    bd.Ejecutar("CREATE TRIGGER SinBorrar BEFORE DELETE ON idsProductosImpuestos WHEN "
                "OLD.IDProductoImpuesto < 200 BEGIN SELECT RAISE(ABORT, 'línea protegida'); END");
    ResponderProductos({ EstadoProductos() }, false);
    ResponderImpuestos(lineas, false);

    Descargar();

    // 30 protected lines plus 30 new ones: a failed check does not keep the new line from being
    // stored.
    EXPECT_EQ(Impuestos().size(), 60);
    const QString log = bd.LogExcepciones();
    const QStringList fallidas = LineasCon(log, "LNProductosImpuestos.ValidarImpuestoDuplicados: ");
    ASSERT_EQ(fallidas.size(), 10) << log.toStdString();
    // The space after the 1 keeps this from matching product 10 as well.
    EXPECT_TRUE(fallidas.first().contains("Error al validar impuestos duplicados IdProducto: 1 "));
    EXPECT_TRUE(fallidas.first().contains("línea protegida")) << fallidas.first().toStdString();
    EXPECT_EQ(LineasCon(log,
                  "Error al validar impuestos duplicados: 30 líneas no se validaron; el registro "
                  "muestra las primeras 10")
                  .size(),
        1)
        << log.toStdString();
}

TEST_F(CDProductosTest, ActualizarProductosReemplazaLosDeLaEmpresa)
{
    // Product 9 is stored for company 1 but is not in the answer, so it has to be gone after the
    // reload.
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa) VALUES (9, 9, "
                "'VIEJO', 1)");
    ResponderProductos({ EstadoProductos(), Producto(11, "p-1") });

    EXPECT_TRUE(LNProductos::ActualizarProductos(1).SinFallas());

    EXPECT_EQ(Articulos(), QStringList({ "11|P-1||1" }));
}

struct CasoRecarga : CasoTabla {
    // The step receives the fake service as an argument because the table is built before any
    // fixture, and so any service, exists.
    std::function<void(FakeCentral&)> responder;
    const char* log;
};

const CasoRecarga casosRecarga[] = {
    { { "EstadoDeError" },
        [](FakeCentral& c) {
            // A product follows the error status, to show that rows behind such a status are not
            // used.
            c.Responder("wsComercial.asmx", "ObtenerProductosPorVendedorPorEmpresa",
                std::vector { EstadoProductos(5, "Cuenta suspendida"), Producto(11, "p-1") });
        },
        "Error al obtener Productos: Cuenta suspendida" },
    { { "LlamadaFallida" },
        [](FakeCentral& c) {
            c.Fallar("wsComercial.asmx", "ObtenerProductosPorVendedorPorEmpresa", Fallo::Http500);
        },
        "Error al obtener Productos: " },
};

class RecargaFallidaTest : public ProductosPrueba,
                           public ::testing::WithParamInterface<CasoRecarga> { };

TEST_P(RecargaFallidaTest, ConservaLosProductosDeLaEmpresa)
{
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa) VALUES (9, 9, "
                "'VIEJO', 1)");
    GetParam().responder(central);

    // Both an error status and a failed call make the answer unusable. The stored products may be
    // deleted only after that is known; deleting them first would leave the company without
    // products when the service fails.
    EXPECT_FALSE(LNProductos::ActualizarProductos(1).Usable);

    EXPECT_EQ(Articulos(), QStringList({ "9|VIEJO||1" }));
    EXPECT_TRUE(bd.LogExcepciones().contains(GetParam().log)) << bd.LogExcepciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RecargaFallidaTest, ::testing::ValuesIn(casosRecarga), NombreCaso);

}
