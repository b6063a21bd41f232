#pragma once

#include "platform/db/Controlador.h"

#include <memory>

// A database connection used by the main thread and the workers. Each thread works on an engine
// of its own, opened on its first statement and closed when the thread ends, so a transaction
// belongs to the thread that started it: other threads' statements never join it, and the
// engine keeps their work apart (SQLite's WAL readers, SQL Server's sessions). Rows are fetched
// completely. Transactions nest per thread: the outermost is a real transaction, inner ones are
// savepoints.
class TConexion {
public:
    TConexion();
    ~TConexion();
    TConexion(const TConexion&) = delete;
    TConexion& operator=(const TConexion&) = delete;

    // Closes every open engine, opens the calling thread's with `abridor` (its failure leaves
    // the connection closed and goes on to the caller) and keeps `abridor` for other threads.
    void Abrir(TAbridorControlador abridor);
    // Closes every thread's engine, which discards their open transactions; harmless when
    // closed. Never throws.
    void Cerrar();
    bool Conectada() const;

    // The calling thread's transaction.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores);

    // Runs a script batch by batch ("GO" lines separate batches; a batch may hold several
    // statements). The first failure stops the script.
    void EjecutarScript(const QString& script);

    struct TEstado;

private:
    std::shared_ptr<TEstado> estado_;
};
