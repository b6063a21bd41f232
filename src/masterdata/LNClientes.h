#pragma once

#include "masterdata/CDClientes.h"

namespace LNClientes {
using CDClientes::ActualizarClientes;
using CDClientes::CargarClientesConVentas;
using CDClientes::CargarListaClientesActivos;
using CDClientes::ConsultarClientesPorFiltro;
using CDClientes::InsertarDatosClientes;
using CDClientes::ObtenerClientePorIdCliente;
using CDClientes::ObtenerClientePorNumeroCliente;
using CDClientes::ObtenerClientePorNumeroPorRazonSocialLike;
using CDClientes::ObtenerClientePorRazonSocialRFC;
using CDClientes::ObtenerDatosClienteParaTicket;
using CDClientes::ObtenerNumeroClientePorIdCliente;
using CDClientes::ObtenerPorcDescuentoCategoriaPrecio;
using CDClientes::ObtenerRazonSocialClientePorIdCliente;
}
