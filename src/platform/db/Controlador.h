#pragma once

#include "platform/db/SentenciaSQL.h"
#include "platform/db/Valor.h"

#include <QStringList>

#include <functional>
#include <memory>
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

// One engine behind a connection. An engine is only ever used by the thread it was opened for
// (and closed by it or, when that thread is not using it, by the connection) and throws
// EDatabaseError with the engine's message.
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

// Opens one more engine on the connection's database; the connection calls it once per thread.
using TAbridorControlador = std::function<std::unique_ptr<IControlador>()>;
