/*
 * Checks the package download, which first fetches the packages of a company and then makes one
 * more call for the components of each. A package and its components succeed or fail separately:
 * the package row is stored even when its component call fails, and the components it had then
 * stay. The larger tests cover many packages at once, where each call has its own deadline and the
 * log of failures is bounded for the whole download. All of them finish by comparing the tables
 * and the sync error flag.
 */
#include "products/CDPaquetes.h"
#include "products/LNPaquetes.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsDetallePaquete.h"
#include "services/wsPaquetes.h"
#include "support/TiemposPrueba.h"

#include "support/Casos.h"
#include "sync/RespuestasLista.h"

#include <algorithm>

namespace {

using wsDetallePaquete::clDetallePaquete;
using wsPaquetes::clPaquetes;

// Price and customer flag are fixed so that the first test can check them as 99.5 and -1, the
// stored form of true.
clPaquetes Paquete(int id, const char* codigo)
{
    clPaquetes p;
    p.IdPaquete = id;
    p.Codigo = codigo;
    p.IdEmpresa = 1;
    p.PrecioUnitario = soap::Decimal::DesdeTexto(QString("99.5"));
    p.AplicaTodosClientes = true;
    return p;
}

// The product id is derived from the component id, so component 2 refers to product 302.
clDetallePaquete Componente(int id, int paquete, const char* numero, const char* codigo)
{
    clDetallePaquete d;
    d.IdDetallePaquete = id;
    d.IdPaquete = paquete;
    d.IdProducto = 300 + id;
    d.NumeroProducto = numero;
    d.CodigoProducto = codigo;
    d.Cantidad = soap::Decimal::DesdeTexto(QString("1.5"));
    return d;
}

class CDPaquetesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Two known packages with one component each: 7 is sent again in some tests, 8 never is
        // and shows that absent packages are kept.
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, IdEmpresa) VALUES "
                    "(7, 'viejo', 1), (8, 'sigue', 1)");
        bd.Ejecutar("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, "
                    "IdPaqueteServidor) VALUES (70, 7), (80, 8)");
    }
};

TEST_F(CDPaquetesTest, UnPaqueteReenviadoReemplazaSuFilaYSusComponentes)
{
    central.Responder("wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa",
        RespuestaCon(std::vector { Paquete(7, "KIT-1") }));
    central.Responder("wsDetallePaquete.asmx", "ObtenerDetallesPaquete",
        RespuestaCon(std::vector {
            Componente(1, 7, "P-001", "750100"), Componente(2, 7, "P-002", "750200") }));

    LNPaquetes::ActualizarPaquetes(1);

    // Package 8 keeps its code and its empty columns because the reply does not mention it.
    EXPECT_EQ(bd.Filas("SELECT IdPaqueteServidor, Codigo, PrecioUnitario, AplicaTodosClientes "
                       "FROM IdsPaquetes ORDER BY 1"),
        QStringList({ "7|KIT-1|99.5|-1", "8|sigue||" }));
    // Component 70 is gone, replaced by 1 and 2. Component 80 hangs from package 8 and is not
    // touched.
    EXPECT_EQ(
        bd.Filas("SELECT IdDetallePaqueteServidor, IdPaqueteServidor, IdProducto, "
                 "NumeroProducto, CodigoProducto, Cantidad FROM IdsDetallePaquete ORDER BY 1"),
        QStringList({ "1|7|301|P-001|750100|1.5", "2|7|302|P-002|750200|1.5", "80|8||||" }));
    // Package 7 is the only one in the reply, so the last request must ask for its components.
    EXPECT_EQ(central.Peticiones().back().Parametro("idPaquete")->texto, "7");
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CDPaquetesTest, SinComponentesUtilizablesElPaqueteConservaLosAnteriores)
{
    central.Responder("wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa",
        RespuestaCon(std::vector { Paquete(7, "KIT-1") }));
    // The package list arrives well and only the second call fails, which separates the two steps.
    central.Fallar("wsDetallePaquete.asmx", "ObtenerDetallesPaquete", Fallo::FalloSoap);

    LNPaquetes::ActualizarPaquetes(1);

    EXPECT_EQ(bd.Filas("SELECT Codigo FROM IdsPaquetes WHERE IdPaqueteServidor = 7"),
        QStringList({ "KIT-1" }));
    // Component 70 still belongs to package 7, now under its new code; removing it before having a
    // replacement would leave the package empty.
    EXPECT_EQ(bd.Filas("SELECT IdDetallePaqueteServidor FROM IdsDetallePaquete ORDER BY 1"),
        QStringList({ "70", "80" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

// The office answers each package's components, after `demoraMs` for the first `demoradas`
// calls; each call has a deadline of `plazoMs`.
struct CasoPlazos : CasoTabla {
    int paquetes;
    int demoraMs;
    // Calls after this number are answered without delay.
    int demoradas;
    int plazoMs;
    const char* paquetesGuardados; // count, and count with components, of the new packages
    bool error;
    const char* log; // in the exception log; empty: nothing logged
};

const CasoPlazos casosPlazos[] = {
    // The real figures scaled by 1/40: each component call waits 10 ms (0.4 s) under a deadline
    // of 15 s (600 s). Together they wait 16 s, more than one call's deadline; each keeps its own.
    { { "MilSeiscientosPaquetesSanosSeGuardanEnteros" }, 1600, 10, 1600, 15000, "1600|1600", false,
        "" },
    // The first package's components never come within the 1 s deadline: that call is cut alone,
    // its package keeps no components, the other 19 are stored.
    { { "UnaLlamadaDetenidaSeCortaSola" }, 20, 30000, 1, 1000, "20|19", true,
        "Error al obtener Detalles Paquete: Se agotó el plazo total de 1 s de la llamada al "
        "servicio" },
};

// Inherits packages 7 and 8, which no reply here mentions, so they must come through unchanged.
class PlazosComponentesTest : public CDPaquetesTest,
                              public ::testing::WithParamInterface<CasoPlazos> { };

TEST_P(PlazosComponentesTest, CadaLlamadaTieneSuPlazo)
{
    const CasoPlazos& caso = GetParam();
    std::vector<clPaquetes> paquetes;
    // Ids start at 101, so the queries can tell new packages from the seeded ones by comparing
    // with 100.
    for (int i = 1; i <= caso.paquetes; ++i)
        paquetes.push_back(Paquete(100 + i, "KIT"));
    central.Responder(
        "wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa", RespuestaCon(std::move(paquetes)));
    central.Manejar(
        "wsDetallePaquete.asmx", "ObtenerDetallesPaquete", [](const PeticionRecibida& p) {
            // The component takes the id of the package asked for, which keeps ids unique across
            // all the calls.
            const int paquete = p.Entero("idPaquete");
            return RespuestaFake::Con(p.operacion,
                RespuestaCon(std::vector { Componente(paquete, paquete, "P-001", "750100") }));
        });
    central.DemorarRespuestas(
        "wsDetallePaquete.asmx", "ObtenerDetallesPaquete", caso.demoraMs, caso.demoradas);
    // Only the last figure, the deadline of a whole call, changes between cases; the other three
    // stay at 10000.
    const TiemposPrueba tiempos({ 10000, 10000, 10000, caso.plazoMs });

    LNPaquetes::ActualizarPaquetes(1);

    // The first figure counts the new packages and the second those with at least one component,
    // so "20|19" means one was stored without any.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*), (SELECT COUNT(DISTINCT d.IdPaqueteServidor) FROM "
                       "IdsDetallePaquete d WHERE d.IdPaqueteServidor > 100) FROM IdsPaquetes "
                       "WHERE IdPaqueteServidor > 100"),
        QStringList({ caso.paquetesGuardados }));
    EXPECT_EQ(bd.Filas("SELECT IdPaqueteServidor, Codigo FROM IdsPaquetes WHERE "
                       "IdPaqueteServidor < 100 ORDER BY 1"),
        QStringList({ "7|viejo", "8|sigue" }));
    // One call for each package, including the one that is cut: it is neither repeated nor does it
    // stop the calls that follow.
    EXPECT_EQ(Operaciones().count("ObtenerDetallesPaquete"), caso.paquetes);
    EXPECT_EQ(EstadoSincronizacion().ErrorDescarga(), caso.error);
    const QString log = bd.LogExcepciones();
    // An empty expectation demands an empty log, not merely the absence of one message.
    if (*caso.log)
        EXPECT_TRUE(log.contains(caso.log)) << log.toStdString();
    else
        EXPECT_EQ(log, "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlazosComponentesTest, ::testing::ValuesIn(casosPlazos), NombreCaso);

// The components of 30 packages fail, each package in its own download: the log names the first
// 10 failures of all of them and then counts the 30, and each package keeps what it had.
struct CasoComponentes : CasoTabla {
    // Installs the failure in the fake office. It takes the office as a parameter because a lambda
    // without captures is needed to convert to a plain function pointer.
    void (*responder)(FakeCentral& central);
    const char* falla; // what each of the first 10 lines says
};

// One case fails in the call itself and the other in the content of a good reply. Both give one
// failure for each package, so the same total of 30 applies to them.
const CasoComponentes casosComponentes[] = {
    { { "LlamadasFallidas" },
        [](FakeCentral& central) {
            central.Fallar("wsDetallePaquete.asmx", "ObtenerDetallesPaquete", Fallo::FalloSoap);
        },
        "Error al obtener Detalles Paquete: " },
    // A discount of 150 % is out of range: each package's one component is refused.
    { { "ComponentesFueraDeRango" },
        [](FakeCentral& central) {
            central.Manejar(
                "wsDetallePaquete.asmx", "ObtenerDetallesPaquete", [](const PeticionRecibida& p) {
                    const int paquete = p.Entero("idPaquete");
                    clDetallePaquete d = Componente(paquete, paquete, "P-001", "750100");
                    d.PorcDescuento = soap::Decimal::DesdeTexto(QString("150"));
                    return RespuestaFake::Con(p.operacion, RespuestaCon(std::vector { d }));
                });
        },
        "PorcDescuento 150 fuera de rango en IdsDetallePaquete" },
};

class ComponentesFallidosTest : public CDPaquetesTest,
                                public ::testing::WithParamInterface<CasoComponentes> { };

// The limit on log lines has to be shared by all the packages: counted for each one, it would
// never be reached, since each fails just once.
TEST_P(ComponentesFallidosTest, SeRegistranAcotadosEntreTodosLosPaquetes)
{
    std::vector<clPaquetes> paquetes;
    for (int i = 1; i <= 30; ++i)
        paquetes.push_back(Paquete(100 + i, "KIT"));
    central.Responder(
        "wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa", RespuestaCon(std::move(paquetes)));
    GetParam().responder(central);

    LNPaquetes::ActualizarPaquetes(1);

    // The 30 new packages are stored despite their components, next to the 2 seeded ones.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPaquetes"), QStringList({ "32" }));
    EXPECT_EQ(bd.Filas("SELECT IdDetallePaqueteServidor FROM IdsDetallePaquete ORDER BY 1"),
        QStringList({ "70", "80" }));
    // Entries end in a line break, so empty pieces are dropped before counting.
    const QStringList lineas
        = bd.LogExcepciones().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lineas.filter(QLatin1String(GetParam().falla)).size(), 10)
        << bd.LogExcepciones().toStdString();
    EXPECT_EQ(lineas
                  .filter("Error al descargar los componentes de los paquetes: 30 fallas; el "
                          "registro muestra las primeras 10")
                  .size(),
        1);
    // 10 failures plus the summary make 11, which also rules out any other entry.
    EXPECT_EQ(lineas.size(), 11) << bd.LogExcepciones().toStdString();
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComponentesFallidosTest, ::testing::ValuesIn(casosComponentes), NombreCaso);

}
