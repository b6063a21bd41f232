#include "platform/rtl/Reloj.h"

#include <mutex>
#include <optional>

namespace {

std::mutex candado;
std::optional<QDateTime> fijo;

}

QDateTime Ahora()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return fijo ? *fijo : QDateTime::currentDateTime();
}

QDate Hoy()
{
    return Ahora().date();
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
