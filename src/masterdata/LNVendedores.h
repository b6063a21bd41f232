#pragma once

#include "masterdata/CDVendedores.h"

namespace LNVendedores {
using CDVendedores::ObtenerIdVendedorServidor;
using CDVendedores::ObtenerNombreVendedorePorIdVendedor;
using CDVendedores::ObtenerVendedoresPorIdEmpresa;
}
