/*
 * Checks that a download replaces the variant stock of one company and leaves the other company's
 * alone. Each case builds a reply from a status and a list of rows, runs the update for company 1
 * and compares the table afterwards. The whole suite runs under a German default locale, so
 * quantities must be read and written without consulting it.
 */
#include "products/LNExistenciaCaracteristicas.h"

#include "core/EstacionPrueba.h"
#include "services/wsProductosCaracteristicas.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <QLocale>

namespace {

using wsProductosCaracteristicas::EExistenciasProductoCaracteristica;
using Tupla
    = wsProductosCaracteristicas::ValueTupleOfInt32StringListOfEExistenciasProductoCaracteristica;

// Leaves the server id of the stock row unset; only variant, warehouse and quantity matter here.
EExistenciasProductoCaracteristica Existencia(int variante, int almacen, const char* cantidad)
{
    EExistenciasProductoCaracteristica e;
    e.IdProductoCaracteristica = variante;
    e.IdAlmacen = almacen;
    e.Existencia = soap::Decimal::DesdeTexto(QString(cantidad));
    return e;
}

struct CasoExistencia : CasoTabla {
    // 0 is the good status; with any other value the test also sends an error text.
    int estado;
    std::vector<EExistenciasProductoCaracteristica> filas;
    QStringList esperadas; // company 1's rows afterwards
    bool error;
};

// The last two cases both send no rows, and the status alone decides between emptying the company
// and keeping row 77. New rows show 0 as IdExistenciaServidor, and a negative quantity such as -2
// is stored as it comes.
const CasoExistencia casos[] = {
    { { "ListaConFilas" }, 0, { Existencia(500, 3, "1.5"), Existencia(501, 4, "-2") },
        { "0|500|1.5|1|3", "0|501|-2|1|4" }, false },
    { { "ListaVaciaConEstadoCorrectoVacia" }, 0, {}, {}, false },
    { { "ListaVaciaConErrorConserva" }, 5, {}, { "77|400|9|1|3" }, true },
};

class CDExistenciaCaracteristicasTest : public EstacionPrueba,
                                        public ::testing::WithParamInterface<CasoExistencia> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Parsing never depends on the process locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        bd.Ejecutar("INSERT INTO IdsExistenciaCaracteristicas (IdExistenciaServidor, "
                    "IdProductoCaracteristica, Existencia, IdEmpresa, IdAlmacen) VALUES (77, 400, "
                    "9, 1, 3), (78, 401, 4, 2, 3)");
    }
    // The default locale belongs to the whole process; left in German, its decimal comma would
    // reach the tests that run later.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(CDExistenciaCaracteristicasTest, ReemplazaLaExistenciaDeLaEmpresaSegunLaRespuesta)
{
    const CasoExistencia& caso = GetParam();
    Tupla tupla;
    tupla.Item1 = caso.estado;
    tupla.Item2 = caso.estado ? "Sin acceso" : "";
    tupla.Item3 = caso.filas;
    central.Responder("wsProductosCaracteristicas.asmx", "ObtenerExistenciasPorEmpresa", tupla);

    LNExistenciaCaracteristicas::ActualizarExistenciaCaracteristicas(1);

    EXPECT_EQ(bd.Filas("SELECT IdExistenciaServidor, IdProductoCaracteristica, Existencia, "
                       "IdEmpresa, IdAlmacen FROM IdsExistenciaCaracteristicas WHERE IdEmpresa = 1 "
                       "ORDER BY 2"),
        caso.esperadas);
    // Row 78 belongs to company 2 and must survive in each case, even when company 1 is emptied.
    EXPECT_EQ(bd.Filas("SELECT IdExistenciaServidor FROM IdsExistenciaCaracteristicas WHERE "
                       "IdEmpresa = 2"),
        QStringList({ "78" }));
    EXPECT_EQ(EstadoSincronizacion().ErrorDescarga(), caso.error);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CDExistenciaCaracteristicasTest, ::testing::ValuesIn(casos), NombreCaso);

}
