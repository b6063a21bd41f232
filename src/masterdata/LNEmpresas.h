#pragma once

#include "masterdata/CDEmpresas.h"

namespace LNEmpresas {

using CDEmpresas::ActualizarEmpesasImpuestos;
using CDEmpresas::ActualizarEmpresasExtras;
using CDEmpresas::MostrarLeyendaEmpresa;
using CDEmpresas::ObtenerCantidadDecimales;
using CDEmpresas::ObtenerEmpresaExtra;
using CDEmpresas::ObtenerEmpresaPorIdEmpresa;
using CDEmpresas::ObtenerEmpresas;
using CDEmpresas::ObtenerIdEmpresasPorCajasUsuario;

}
