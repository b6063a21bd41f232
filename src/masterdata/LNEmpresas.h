#pragma once

#include "masterdata/CDEmpresas.h"

namespace LNEmpresas {

using CDEmpresas::MostrarLeyendaEmpresa;
using CDEmpresas::ObtenerCantidadDecimales;
using CDEmpresas::ObtenerEmpresaPorIdEmpresa;

}
