#pragma once

#include "core/RegistroAcotado.h"
#include "core/database/BorradoSinCeros.h"
#include "core/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "platform/soap/RespuestaLista.h"
#include "platform/soap/SumideroFilas.h"

#include <QString>

class TIdentityInsert;

#include <exception>
#include <functional>
#include <memory>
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
    // A download run once per row of another: its failed call, its refusal and its failed rows
    // are logged through the other's counter, not its own.
    TRegistroAcotado* Registro = nullptr;
    // Its table holds keys (ColumnasSecretas): what it frees is overwritten with zeros as
    // everywhere else, not left as it was (TBorradoSinCeros). Such tables are small.
    bool ConClaves = false;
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

// How the rows of one download reach their table.
template <class T> struct TAlmacenFilas {
    // Runs once on a usable answer, before its first row (at its end when it has none), inside
    // the download's transaction: deletes what the answer replaces, prepares statements. An
    // exception here reaches the caller.
    std::function<void()> Preparar;
    // Runs before each row's Guardar, outside the row's guard (deletes the row's earlier copy):
    // an exception here ends the download and reaches the caller.
    std::function<void(const T&)> PrepararFila;
    // Stores one row; throws on failure.
    std::function<void(const T&)> Guardar;
    // Runs once after the last row of a usable answer, inside the download's transaction: the
    // work that needs every row stored. An exception here reaches the caller.
    std::function<void()> Terminar;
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

// Thrown through the parser to stop a transfer that the download itself ended; the reason is
// kept by the download.
struct TDetencion : std::exception { };

// The storage of one answer's rows: the progress shown from its start, the identity switch on
// while it lives, and what it frees (a replaced scope, rows set aside) left as it was
// (TBorradoSinCeros) unless its table holds keys, so that its savepoint's journal holds what the
// answer changes, not a copy of what was stored; a failed row sets ErrorDescarga when the storage
// ends.
class TAlmacenamiento {
public:
    TAlmacenamiento(const TDescargaCatalogo& d, int total);
    ~TAlmacenamiento();
    TAlmacenamiento(const TAlmacenamiento&) = delete;
    TAlmacenamiento& operator=(const TAlmacenamiento&) = delete;

    // Stores row `indice` of `total` (in a savepoint of its own when the download asks); a
    // failure is counted and, among the first few, logged with the row's values (TRegistroAcotado).
    // The progress moves either way.
    void Guardar(int indice, int total, const std::function<void()>& guardar,
        const std::function<QString()>& describir);
    // The result; logs the count of the failed rows past those logged.
    TResultadoDescarga Resultado();
    // The rows' count known at last: the bar and the counter show the whole.
    void MostrarTotal(int total) const;

private:
    void RegistrarFallida(
        const QString& Prefijo, const std::function<QString()>& describir, const QString& Error);

    std::optional<TBorradoSinCeros> sinCeros_;
    const TDescargaCatalogo& d_;
    std::unique_ptr<TIdentityInsert> identidad_;
    int fallidas_ = 0;
    // The failed rows' lines, unless the download logs through another's counter.
    TRegistroAcotado registro_;
};

// Every row of a list held whole through `almacen`: Preparar, each row, Terminar.
template <class T>
TResultadoDescarga GuardarFilas(
    const TDescargaCatalogo& d, std::span<const T> filas, const TAlmacenFilas<T>& almacen)
{
    const int total = int(filas.size());
    TAlmacenamiento a(d, total);
    if (almacen.Preparar)
        almacen.Preparar();
    for (int i = 0; i < total; ++i) {
        const T& actual = filas[std::size_t(i)];
        if (almacen.PrepararFila)
            almacen.PrepararFila(actual);
        a.Guardar(
            i + 1, total, [&] { almacen.Guardar(actual); },
            [&] { return almacen.Describir ? almacen.Describir(actual) : QString(); });
    }
    if (almacen.Terminar)
        almacen.Terminar();
    a.MostrarTotal(total);
    return a.Resultado();
}

// A download whose rows are stored as the answer is parsed, in one savepoint of its own: what
// the call, its rows and its judgement left.
class TEnVivo {
public:
    explicit TEnVivo(const TDescargaCatalogo& d)
        : d_(d)
    {
    }
    virtual ~TEnVivo() = default;

    // The answer cannot be stored (`PorEstado`: the service refused it with its status).
    void Rechazar(const QString& Mensaje, bool PorEstado);
    bool Rechazada() const { return rechazo_.has_value(); }
    // Rows stored so far.
    int Filas() const { return filas_; }

    // Runs `llamada` (the service call, whose rows arrive through the sink of the download)
    // inside the savepoint: an unusable answer (a failed call, an unreadable row, a refusal)
    // rolls the rows back and is logged, an exception of the store's own steps rolls back and
    // reaches the caller.
    TResultadoDescarga Ejecutar(const std::function<void()>& llamada);

protected:
    // Runs a step of the store; its exception is kept for the caller and stops the transfer.
    void Proteger(const std::function<void()>& paso);
    // Stops the transfer after a refusal.
    [[noreturn]] void Detener();
    // Opens the storage (progress, identity switch) and runs the store's preparation once.
    void Abrir(const std::function<void()>& preparar);
    void GuardarFila(
        const std::function<void()>& guardar, const std::function<QString()>& describir);

private:
    const TDescargaCatalogo& d_;
    std::unique_ptr<TAlmacenamiento> almacenamiento_;
    std::exception_ptr error_;
    std::optional<QString> rechazo_;
    bool porEstado_ = false;
    bool detenida_ = false;
    int filas_ = 0;
};

// The rows of `almacen` stored as they arrive.
template <class T> class TFilasEnVivo : public TEnVivo {
public:
    TFilasEnVivo(const TDescargaCatalogo& d, const TAlmacenFilas<T>& almacen)
        : TEnVivo(d)
        , almacen_(almacen)
    {
    }

    // A list answer's status element, judged as it arrives: a refusal stops the transfer before
    // anything is touched.
    void Estado(const T& estado)
    {
        const soap::Clase& clase = soap::DescriptorDe<T>();
        if (soap::EstadoDe(clase, &estado) == 0)
            return;
        Rechazar(soap::MensajeEstadoDe(clase, &estado), true);
        Detener();
    }

    void Fila(const T& fila)
    {
        Proteger([&] {
            Preparar();
            if (almacen_.PrepararFila)
                almacen_.PrepararFila(fila);
        });
        GuardarFila([&] { almacen_.Guardar(fila); },
            [&] { return almacen_.Describir ? almacen_.Describir(fila) : QString(); });
    }

    // The end of a usable answer: the preparation if no row came, then the store's last step.
    void Terminar()
    {
        Preparar();
        if (almacen_.Terminar)
            almacen_.Terminar();
    }

private:
    void Preparar() { Abrir(almacen_.Preparar); }

    const TAlmacenFilas<T>& almacen_;
};

}

// The common download of a list answer whose element 0 is the status. Its rows are stored as the
// answer is parsed, in one transaction, never held all at once, unless the storage asks for the
// answer whole (LeerCompleta). The status element is judged as it arrives: a refusal stops the
// transfer and touches nothing; an answer found unusable later rolls back the rows it stored.
template <class T>
TResultadoDescarga DescargarLista(const TDescargaCatalogo& d,
    const std::function<soap::RespuestaLista<T>()>& pedir, const TAlmacenFilas<T>& almacen,
    TReglaRespuesta regla = TReglaRespuesta::ConFilas)
{
    if (almacen.LeerCompleta) {
        soap::RespuestaLista<T> respuesta;
        if (DescargaCatalogo::Pedir(d, [&] { respuesta = pedir(); }))
            return {};
        if (!respuesta.Correcta()
            || (regla == TReglaRespuesta::ConFilas && !respuesta.ConFilas())) {
            DescargaCatalogo::Rechazar(
                d, respuesta.Mensaje(), !respuesta.empty() && !respuesta.Correcta());
            return {};
        }
        return DescargaCatalogo::GuardarFilas<T>(d, respuesta.Filas(), almacen);
    }
    DescargaCatalogo::TFilasEnVivo<T> filas(d, almacen);
    return filas.Ejecutar([&] {
        const soap::SumideroLista<T> sumidero(
            [&](const T& e) { filas.Estado(e); }, [&](const T& f) { filas.Fila(f); });
        const soap::RespuestaLista<T> respuesta = pedir();
        if (!respuesta.Correcta() || (regla == TReglaRespuesta::ConFilas && filas.Filas() == 0))
            filas.Rechazar(respuesta.Mensaje(), !respuesta.empty() && !respuesta.Correcta());
        else
            filas.Terminar();
    });
}

// The download of a tuple answer (its status in other members, its rows in a list member of
// item class T): the rows are stored as they arrive, then `juzgar` reads the status from the
// answer and the rows stored and calls Rechazar on the download when the answer is unusable,
// which rolls the rows back.
template <class T, class R>
TResultadoDescarga DescargarTupla(const TDescargaCatalogo& d, const std::function<R()>& pedir,
    const TAlmacenFilas<T>& almacen,
    const std::function<void(const R&, DescargaCatalogo::TEnVivo&)>& juzgar)
{
    DescargaCatalogo::TFilasEnVivo<T> filas(d, almacen);
    return filas.Ejecutar([&] {
        const soap::SumideroLista<T> sumidero({}, [&](const T& f) { filas.Fila(f); });
        const R respuesta = pedir();
        juzgar(respuesta, filas);
        if (!filas.Rechazada())
            filas.Terminar();
    });
}
