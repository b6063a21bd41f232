/*
 * Keeps one shared set of page hooks, built on first use.
 */
#include "documents/GanchosPaginaFacturacion.h"

TGanchosPaginaFacturacion& GanchosPaginaFacturacion()
{
    static TGanchosPaginaFacturacion ganchos;
    return ganchos;
}
