/*
 * Returns the invoicing to its empty state; raising Apertura marks results of earlier openings as
 * stale.
 */
#include "documents/EstadoFacturacion.h"

void TFacturacionEnCurso::Dejar()
{
    VentaFacturar = VentaFacturarVacia();
    ++EstadoFacturacion.Apertura;
    EstadoFacturacion.Cargando = true;
    EstadoFacturacion.CFDI40 = false;
    EstadoFacturacion.IdClienteFactura = 0;
    EstadoFacturacion.IdCiudadFactura = 0;
}
