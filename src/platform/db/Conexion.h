#pragma once

#include "platform/db/Controlador.h"

#include <memory>
#include <mutex>

// A database connection shared by the main thread and the workers. Every statement runs under
// one lock and its rows are fetched completely, so a statement never sees another one half done.
// Transactions nest: the outermost is a real transaction, inner ones are savepoints.
class TConexion {
public:
    TConexion() = default;
    ~TConexion();
    TConexion(const TConexion&) = delete;
    TConexion& operator=(const TConexion&) = delete;

    // Closes any open engine and takes over `controlador`.
    void Abrir(std::unique_ptr<IControlador> controlador);
    // Rolls back an open transaction and closes the engine; harmless when closed. Never throws.
    void Cerrar();
    bool Conectada() const;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores);

    // Runs a script batch by batch ("GO" lines separate batches; a batch may hold several
    // statements). The first failure stops the script.
    void EjecutarScript(const QString& script);

private:
    IControlador& ControladorAbierto();

    mutable std::mutex mutex_;
    std::unique_ptr<IControlador> controlador_;
    int nivel_ = 0;
};
