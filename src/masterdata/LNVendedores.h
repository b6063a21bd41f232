#pragma once

#include "masterdata/CDVendedores.h"

namespace LNVendedores {
using CDVendedores::ActualizarVendedores;
using CDVendedores::ObtenerIdVendedorServidor;
using CDVendedores::ObtenerNombreVendedorePorIdVendedor;
using CDVendedores::ObtenerVendedoresPorIdEmpresa;
}
