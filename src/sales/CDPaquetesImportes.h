#pragma once

#include "entities/EEmpresa.h"
#include "entities/ERespuesta.h"

class TVentaEnCurso;

namespace CDPaquetes {

// The amounts of a package line of the general sale Venta's PaqueteEnCaptura: the package's, its
// customer category's and its global discount cascade over SubTotal (each applied when above 0
// at two places); taxes on what is left. When the taxes fold into the unit price, SubTotal
// becomes that price x Cantidad.
TImportesPaquete CalcularImportesPaquete(TVentaEnCurso& Venta, int IdPaquete,
    const TEmpresa& Empresa, const TEmpresaExtra& EmpresaExtra, double SubTotal, double Cantidad,
    double PrecioUnitario, double CantidadBase, double ValorTipoCambioPrecio);

}
