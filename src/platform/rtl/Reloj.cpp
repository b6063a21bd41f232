/*
 * Answers questions about the current time from the system, or from values fixed in advance. The
 * wall clock and the monotonic clock are fixed and released independently, and one mutex guards
 * both fixed values and the cached date, so each public function locks it first.
 */
#include "platform/rtl/Reloj.h"

#include <QElapsedTimer>

#include <mutex>
#include <optional>

namespace {

std::mutex candado;
std::optional<QDateTime> fijo;
// The local date of the last second asked for: local midnight falls on a whole second, so the
// date holds for the rest of that second.
qint64 segundoHoy = -1;
QDate diaHoy;
std::optional<qint64> monotonoFijo;

const QElapsedTimer& Monotono()
{
    // Started by the first reading taken while no fixed value is set, so its zero is that moment.
    static const QElapsedTimer reloj = [] {
        QElapsedTimer r;
        r.start();
        return r;
    }();
    return reloj;
}

}

QDateTime Ahora()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return fijo ? *fijo : QDateTime::currentDateTime();
}

QDate Hoy()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    if (fijo)
        return fijo->date();
    const qint64 segundo = QDateTime::currentSecsSinceEpoch();
    // Testing for a difference, not for a later second, also refreshes the date when the system
    // clock is set back.
    if (segundo != segundoHoy) {
        diaHoy = QDateTime::fromSecsSinceEpoch(segundo).date();
        segundoHoy = segundo;
    }
    return diaHoy;
}

void FijarReloj(const QDateTime& momento)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    fijo = momento;
}

void RestablecerReloj()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    fijo.reset();
}

qint64 MilisegundosMonotonos()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return monotonoFijo ? *monotonoFijo : Monotono().elapsed();
}

void FijarRelojMonotono(qint64 milisegundos)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    monotonoFijo = milisegundos;
}

void RestablecerRelojMonotono()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    monotonoFijo.reset();
}
