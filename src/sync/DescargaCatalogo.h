#pragma once

#include "app/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "platform/soap/LecturaPorPartes.h"
#include "platform/soap/RespuestaLista.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

// The one shape of every catalogue download: ask the service, judge the answer, store its rows
// one by one on the caller's thread and inside the caller's transaction, show the progress,
// log a row that fails and go on. Any failure (failed call, unusable answer, a row not stored)
// sets ErrorDescarga, which only the start of a run clears, and is reported to the caller. The
// old rows are touched only after a usable answer.

// The texts and switches of one download.
struct TDescargaCatalogo {
    QString Mensaje; // start text of lblMensajeSinc ("Sincronizando Vendedores")
    QString Tabla; // label of the progress counter ("Vendedores"); empty: no progress shown
    QString ErrorLlamada; // logged before the exception message when the call fails
    QString ErrorFila; // logged before the row's values and the error of a failed row
    // Logged instead of ErrorFila when the update of the row's stored copy failed (EActualizacion);
    // empty: ErrorFila.
    QString ErrorActualizacion;
    QString ErrorEstado; // when not empty, logged before the status message of a refusal
    QString TablaIdentidad; // SQL Server mode: the table whose identity column takes server ids
    bool FilaAtomica = false; // each row in a savepoint of its own (rows of several statements)
    bool MostrarEstado = false; // a refusal by status shows the status message to the user
};

// What a list answer must hold to be stored.
enum class TReglaRespuesta {
    ConFilas, // status 0 and at least one data row
    Correcta, // status 0; an answer without rows is stored as an empty list
};

struct TResultadoDescarga {
    bool Usable = false; // the call answered and its answer was stored
    int FilasFallidas = 0; // rows logged and skipped
    bool SinFallas() const { return Usable && FilasFallidas == 0; }
};

// Walks every row of a usable answer in order, calling its argument on each; rows read one by
// one are read again from the reply, never held all at once.
template <class T> using TRecorrerFilas = std::function<void(const std::function<void(const T&)>&)>;

// How the rows of one download reach their table.
template <class T> struct TAlmacenFilas {
    // Runs once after a usable answer, before the first row: deletes what the answer replaces,
    // prepares statements; a preparation that needs the answer's rows walks them. An exception
    // here reaches the caller.
    std::function<void(const TRecorrerFilas<T>&)> Preparar;
    // Runs before each row's Guardar, outside the row's guard (deletes the row's earlier copy):
    // an exception here ends the download and reaches the caller.
    std::function<void(const T&)> PrepararFila;
    // Stores one row; throws on failure.
    std::function<void(const T&)> Guardar;
    // The row's values for the log line of a failed row.
    std::function<QString(const T&)> Describir;
    // The answer is read whole before its rows are stored (a short list whose status element
    // may come last).
    bool LeerCompleta = false;
};

// The update of a row's stored copy failed; thrown by a Guardar through Actualizando.
class EActualizacion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the update of a stored row: a failure reaches the download as EActualizacion.
template <class F> void Actualizando(F&& actualizar)
{
    try {
        actualizar();
    } catch (const std::exception& e) {
        throw EActualizacion(MensajeDe(e).toStdString());
    }
}

namespace DescargaCatalogo {

// Runs `pedir` (the service call). Nothing on success; the exception's message, logged after
// `ErrorLlamada`, when the call raised.
std::optional<QString> Pedir(const TDescargaCatalogo& d, const std::function<void()>& pedir);

// The answer cannot be stored: ErrorDescarga, and the status message logged after ErrorEstado.
// `PorEstado`: the service refused with a status (shown to the user when the download asks).
void Rechazar(const TDescargaCatalogo& d, const QString& Estado, bool PorEstado = false);

// A failed call, or an answer found unreadable while its rows were stored: `Mensaje` logged
// after `ErrorLlamada`, and ErrorDescarga.
void FallarLlamada(const TDescargaCatalogo& d, const QString& Mensaje);

// Runs the progress start, `guardarTodas` inside the identity switch, and sets ErrorDescarga
// when a row failed.
TResultadoDescarga Almacenar(
    const TDescargaCatalogo& d, int total, const std::function<int()>& guardarTodas);

// Stores one row (in a savepoint of its own when the download asks): true when stored; a failure
// is logged with the row's values. The progress moves either way.
bool GuardarFila(const TDescargaCatalogo& d, int indice, int total,
    const std::function<void()>& guardar, const std::function<QString()>& describir);

// Every row through `almacen`: Preparar, then Guardar on each of the `total` rows that
// `fila(i)` gives.
template <class T, class LeerFila>
TResultadoDescarga GuardarFilas(
    const TDescargaCatalogo& d, int total, LeerFila&& fila, const TAlmacenFilas<T>& almacen)
{
    return Almacenar(d, total, [&] {
        if (almacen.Preparar)
            almacen.Preparar([&](const std::function<void(const T&)>& cadaFila) {
                for (int i = 0; i < total; ++i)
                    cadaFila(fila(i));
            });
        int fallidas = 0;
        for (int i = 0; i < total; ++i) {
            const T& actual = fila(i);
            if (almacen.PrepararFila)
                almacen.PrepararFila(actual);
            if (!GuardarFila(
                    d, i + 1, total, [&] { almacen.Guardar(actual); },
                    [&] { return almacen.Describir ? almacen.Describir(actual) : QString(); }))
                ++fallidas;
        }
        return fallidas;
    });
}

template <class T>
TResultadoDescarga GuardarFilas(
    const TDescargaCatalogo& d, std::span<const T> filas, const TAlmacenFilas<T>& almacen)
{
    return GuardarFilas<T>(
        d, int(filas.size()), [&](int i) -> const T& { return filas[i]; }, almacen);
}

// A row of the answer that cannot be read: the whole answer is unusable.
struct TFilaIlegible {
    QString Mensaje;
};

// The rows read one by one from `partes`, in a savepoint: an unreadable row undoes the rows
// already stored, as if the answer had never been stored.
template <class T>
TResultadoDescarga GuardarPorPartes(
    const TDescargaCatalogo& d, soap::ListaPorPartes<T>& partes, const TAlmacenFilas<T>& almacen)
{
    const auto fila = [&](int i) {
        try {
            return partes.Fila(std::size_t(i));
        } catch (const std::exception& e) {
            throw TFilaIlegible { MensajeDe(e) };
        }
    };
    TResultadoDescarga resultado;
    try {
        EnTransaccion([&] { resultado = GuardarFilas<T>(d, int(partes.Filas()), fila, almacen); });
    } catch (const TFilaIlegible& e) {
        FallarLlamada(d, e.Mensaje);
        return {};
    }
    return resultado;
}

// The rows of a tuple answer (status in Item1 and Item2, rows in Item3): read one by one from
// the reply as they are stored when the call kept them in `partes`, from `filas` otherwise.
template <class T>
TResultadoDescarga GuardarFilasTupla(const TDescargaCatalogo& d, soap::ListaPorPartes<T>& partes,
    std::span<const T> filas, const TAlmacenFilas<T>& almacen)
{
    return partes.Tomada() ? GuardarPorPartes<T>(d, partes, almacen)
                           : GuardarFilas<T>(d, filas, almacen);
}

}

// The common download of a list answer whose element 0 is the status. Its rows are read from
// the answer one at a time as they are stored, in one transaction, never held all at once,
// unless the storage asks for the answer whole (LeerCompleta).
template <class T>
TResultadoDescarga DescargarLista(const TDescargaCatalogo& d,
    const std::function<soap::RespuestaLista<T>()>& pedir, const TAlmacenFilas<T>& almacen,
    TReglaRespuesta regla = TReglaRespuesta::ConFilas)
{
    std::optional<soap::ListaPorPartes<T>> partes;
    if (!almacen.LeerCompleta)
        partes.emplace();
    soap::RespuestaLista<T> respuesta;
    if (DescargaCatalogo::Pedir(d, [&] { respuesta = pedir(); }))
        return {};
    const bool porPartes = partes && partes->Tomada();
    const std::size_t filas = porPartes ? partes->Filas() : respuesta.Filas().size();
    const bool usable = respuesta.Correcta() && (regla == TReglaRespuesta::Correcta || filas > 0);
    if (!usable) {
        DescargaCatalogo::Rechazar(
            d, respuesta.Mensaje(), !respuesta.empty() && !respuesta.Correcta());
        return {};
    }
    return porPartes ? DescargaCatalogo::GuardarPorPartes<T>(d, *partes, almacen)
                     : DescargaCatalogo::GuardarFilas<T>(d, respuesta.Filas(), almacen);
}
