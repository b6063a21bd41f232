/*
 * Keeps the sinks alive on a thread as a chain from newest to oldest. Each destructor restores the
 * previous head, so sinks must be destroyed in reverse order of creation.
 */
#include "platform/soap/SumideroFilas.h"

namespace soap {

namespace {

    thread_local SumideroFilas* armado = nullptr;

}

SumideroFilas::SumideroFilas(const Clase& clase)
    : clase_(clase)
    , anterior_(armado)
{
    armado = this;
}

SumideroFilas::~SumideroFilas()
{
    armado = anterior_;
}

SumideroFilas* SumideroFilas::Armado(const Clase& clase)
{
    // Classes match by address, and a taken sink is skipped for an older one.
    for (SumideroFilas* s = armado; s; s = s->anterior_)
        if (&s->clase_ == &clase && !s->tomado_)
            return s;
    return nullptr;
}

QByteArray MiembroArmado(const Forma& forma)
{
    if (forma.tipo != Tipo::Objeto)
        return {};
    for (const Miembro& m : forma.clase().miembros)
        if (m.forma->tipo == Tipo::Lista && SumideroFilas::Armado(m.forma->clase()))
            return m.elemento;
    return {};
}

}
