/*
 * Reads the last-synchronisation text on the calling thread and emits it on the main one, unless
 * empty.
 */
#include "sync/LNControl.h"

#include "platform/ui/HiloPrincipal.h"
#include "sync/UltimaSincronizacion.h"

namespace LNControl {

void ObtenerFechaUltimaSinc()
{
    const QString texto = CDControl::ObtenerTextoFechaUltimaSinc();
    if (texto.isEmpty())
        return;
    EjecutarEnHiloPrincipal([&texto] { emit UltimaSincronizacion().Texto(texto); });
}

}
