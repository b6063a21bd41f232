/*
 * Checks how transactions of two threads on DatosBrivalaVR() stay apart when one of them fails. A
 * worker opens an outer transaction with a nested one inside and signals through a latch, then the
 * main thread commits its own row while the worker is still inside. The worker finally throws, and
 * only the main thread's row may remain.
 */
#include "core/database/TransaccionBD.h"

#include "core/BaseDatosTemporal.h"

#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace {

void Guardar(const QString& nombre)
{
    TConsulta consulta(DatosBrivalaVR(),
        "INSERT INTO IdsTablasAActualizar (Nombre, Valor) VALUES (:PNombre, 'True')");
    consulta.ParamByName("PNombre").SetAsString(nombre);
    consulta.ExecSQL();
}

// A worker's transaction that fails while the main thread writes: only the worker's own rows go.
TEST(TransaccionBDTest, ElFalloDeUnTrabajadorNoDeshaceLoDelPrincipal)
{
    BaseDatosTemporal bd;
    std::latch abierta(1);
    std::binary_semaphore principalGuardo(0);
    QString error;
    std::thread trabajador([&] {
        try {
            EnTransaccion([&] {
                Guardar("del trabajador");
                EnTransaccion([&] { Guardar("interna del trabajador"); });
                abierta.count_down();
                // The wait is bounded because a main thread blocked until this transaction ends
                // could never release the semaphore, and both would hang.
                principalGuardo.try_acquire_for(std::chrono::milliseconds(300));
                throw std::runtime_error("falla de la descarga");
            });
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    abierta.wait();
    EnTransaccion([] { Guardar("del principal"); });
    principalGuardo.release();
    trabajador.join();

    EXPECT_EQ(error, "falla de la descarga");
    EXPECT_FALSE(DatosBrivalaVR().InTransaction());
    EXPECT_EQ(
        bd.Filas("SELECT Nombre FROM IdsTablasAActualizar"), QStringList({ "del principal" }));
}

}
