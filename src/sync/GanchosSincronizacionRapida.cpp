/*
 * Holds the single shared set of hooks, built with its do-nothing defaults on first use.
 */
#include "sync/GanchosSincronizacionRapida.h"

TGanchosSincronizacionRapida& GanchosSincronizacionRapida()
{
    static TGanchosSincronizacionRapida ganchos;
    return ganchos;
}
