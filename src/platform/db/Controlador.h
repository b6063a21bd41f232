#pragma once

#include "platform/db/SentenciaSQL.h"
#include "platform/db/Valor.h"

#include <QStringList>

#include <vector>

// The complete answer of one statement: column names and every row, fetched before the
// connection is released.
struct TResultado {
    QStringList Columnas;
    std::vector<TValor> Valores; // row after row, Columnas.size() values each
    qint64 FilasAfectadas = 0;

    qsizetype Filas() const { return Columnas.isEmpty() ? 0 : Valores.size() / Columnas.size(); }
};

enum class TOperacionTransaccion { Iniciar, Confirmar, Deshacer };

// One engine behind a connection. A driver is only ever called by one thread at a time (the
// connection holds the lock) and throws EDatabaseError with the engine's message.
class IControlador {
public:
    virtual ~IControlador() = default;

    // Runs the statement with `valores[Ocurrencias[k]]` bound to the k-th "?".
    virtual TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores)
        = 0;

    // Runs a batch of one or more statements without parameters.
    virtual void EjecutarLote(const QString& lote) = 0;

    // Transaction level 1 is the outermost one; deeper levels are savepoints.
    virtual void Transaccion(TOperacionTransaccion operacion, int nivel) = 0;
};
