#pragma once

// Two threads' transactions on one connection, run by the tests of each engine. The connection's
// database holds `CREATE TABLE T (Nombre TEXT)`.

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"

#include <QStringList>

#include <chrono>
#include <latch>
#include <mutex>
#include <semaphore>
#include <thread>

namespace transacciones_hilos {

inline void Insertar(TConexion& conexion, const QString& nombre)
{
    TConsulta consulta(conexion, "INSERT INTO T (Nombre) VALUES (:PNombre)");
    consulta.ParamByName("PNombre").SetAsString(nombre);
    consulta.ExecSQL();
}

inline QStringList Nombres(TConexion& conexion)
{
    TConsulta consulta(conexion, "SELECT Nombre FROM T ORDER BY Nombre");
    consulta.Open();
    QStringList nombres;
    for (; !consulta.Eof(); consulta.Next())
        nombres.append(consulta.FieldByName("Nombre").AsString());
    return nombres;
}

struct TResultadoHilos {
    QStringList Filas; // the rows left, as Nombres reads them
    QString ErrorTrabajador;
};

// A worker opens a transaction, writes "sin confirmar" and holds it until the calling thread has
// run `principal` (or, when `principal` has to wait for the worker, until `espera` passes); then
// it rolls back.
template <class F>
TResultadoHilos MientrasUnTrabajadorTieneUnaTransaccion(
    TConexion& conexion, std::chrono::milliseconds espera, F&& principal)
{
    std::latch transaccionAbierta(1);
    std::binary_semaphore principalTermino(0);
    QString error;
    std::thread trabajador([&] {
        try {
            conexion.StartTransaction();
            Insertar(conexion, "sin confirmar");
        } catch (const std::exception& e) {
            error = e.what();
        }
        transaccionAbierta.count_down();
        principalTermino.try_acquire_for(espera);
        try {
            if (conexion.InTransaction())
                conexion.Rollback();
        } catch (const std::exception& e) {
            error += e.what();
        }
    });
    transaccionAbierta.wait();
    principal();
    principalTermino.release();
    trabajador.join();
    return { Nombres(conexion), error };
}

inline QString Fila(int hilo, int vuelta, const char* parte)
{
    return QString("%1-%2-%3").arg(hilo).arg(vuelta, 4, 10, QChar('0')).arg(parte);
}

// Each of two threads runs `vueltas` outer transactions, each with an inner one committed
// ("interna") and one rolled back ("deshecha"); even rounds commit the outer one, odd ones roll
// it back. Returns the errors the threads met.
inline QStringList AnidadasEnDosHilos(TConexion& conexion, int vueltas)
{
    std::mutex mutex;
    QStringList errores;
    auto correr = [&](int hilo) {
        for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
            try {
                conexion.StartTransaction();
                Insertar(conexion, Fila(hilo, vuelta, "externa"));
                conexion.StartTransaction();
                Insertar(conexion, Fila(hilo, vuelta, "interna"));
                conexion.Commit();
                conexion.StartTransaction();
                Insertar(conexion, Fila(hilo, vuelta, "deshecha"));
                conexion.Rollback();
                if (vuelta % 2 == 0)
                    conexion.Commit();
                else
                    conexion.Rollback();
            } catch (const std::exception& e) {
                std::lock_guard bloqueo(mutex);
                errores.append(Fila(hilo, vuelta, e.what()));
                while (conexion.InTransaction())
                    conexion.Rollback();
            }
        }
    };
    std::thread otro(correr, 1);
    correr(0);
    otro.join();
    return errores;
}

// The rows AnidadasEnDosHilos leaves, in the order Nombres reads them.
inline QStringList FilasDeAnidadas(int vueltas)
{
    QStringList filas;
    for (int hilo = 0; hilo < 2; ++hilo)
        for (int vuelta = 0; vuelta < vueltas; vuelta += 2)
            filas << Fila(hilo, vuelta, "externa") << Fila(hilo, vuelta, "interna");
    return filas;
}

}
