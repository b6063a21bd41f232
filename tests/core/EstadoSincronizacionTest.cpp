/*
 * Drives a synchronisation state object through short sequences of calls and compares its running
 * and go-on flags, packed into a two-digit text, with the expected pair. Each sequence starts from
 * a newly built object, so no case depends on another. A separate test raises the download error
 * from a second thread, reads it on the main thread, and then begins another download to see the
 * error gone.
 */
#include "core/downloads/EstadoSincronizacion.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// The running and go-on values after a road through a manual synchronisation, as "EnProceso
// Continuar" ("10": running, its next step will not run).
struct CasoSincronizacion : CasoTabla {
    void (*camino)(TEstadoSincronizacion& estado);
    const char* valores;
};

std::string Valores(const TEstadoSincronizacion& e)
{
    return std::string(e.SincronizacionEnProceso() ? "1" : "0")
        + (e.ContinuarSincronizacion() ? "1" : "0");
}

// Stopping lowers just the second digit, so 11 becomes 10, and ending lowers the first, giving 00.
// The go-on flag therefore stays down after a failed run until the next start brings back 11.
const CasoSincronizacion casosSincronizacion[] = {
    { { "AlEmpezarElPrograma" }, [](TEstadoSincronizacion&) {}, "01" },
    { { "Empezada" }, [](TEstadoSincronizacion& e) { e.EmpezarSincronizacion(); }, "11" },
    { { "PasoFallido" },
        [](TEstadoSincronizacion& e) {
            e.EmpezarSincronizacion();
            e.DetenerSincronizacion();
        },
        "10" },
    { { "TerminadaTrasUnFallo" },
        [](TEstadoSincronizacion& e) {
            e.EmpezarSincronizacion();
            e.DetenerSincronizacion();
            e.TerminarSincronizacion();
        },
        "00" },
    { { "OtraCorridaTrasUnFallo" },
        [](TEstadoSincronizacion& e) {
            e.EmpezarSincronizacion();
            e.DetenerSincronizacion();
            e.TerminarSincronizacion();
            e.EmpezarSincronizacion();
        },
        "11" },
};

class EstadoSincronizacionTest : public ::testing::TestWithParam<CasoSincronizacion> { };

TEST_P(EstadoSincronizacionTest, CadaCaminoDejaSusValores)
{
    TEstadoSincronizacion estado;
    GetParam().camino(estado);
    EXPECT_EQ(Valores(estado), GetParam().valores);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EstadoSincronizacionTest, ::testing::ValuesIn(casosSincronizacion), NombreCaso);

// A worker's failure is seen by the main thread; the next download starts clean.
TEST(EstadoSincronizacionDescargaTest, UnFalloDelTrabajadorSeVeYLaSiguienteEmpiezaLimpia)
{
    TEstadoSincronizacion estado;
    estado.EmpezarDescarga();
    std::thread trabajador([&estado] { estado.FallarDescarga(); });
    // Joining before the read makes sure that the worker has already set the failure.
    trabajador.join();
    EXPECT_TRUE(estado.ErrorDescarga());

    estado.EmpezarDescarga();
    EXPECT_FALSE(estado.ErrorDescarga());
}

}
