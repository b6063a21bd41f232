#pragma once

#include "entities/EVendedor.h"

#include <QString>

// The sellers of the companies (IdsVendedores) as the sale screens and tickets read them.
namespace CDVendedores {

// IdVendedorActual takes the central id of the company's seller named `Usuario` (the first row);
// unchanged when there is none. Database errors reach the caller.
void ObtenerIdVendedorServidor(int IdEmpresa, const QString& Usuario);

// The company's sellers in row order; empty when there are none or on error.
AVendedor ObtenerVendedoresPorIdEmpresa(int IdEmpresa);

// The user name of the seller with that central id, in any company; empty when there is none.
QString ObtenerNombreVendedorePorIdVendedor(int IdVendedor);

// Every seller of every company, replaced by the service's list (IdsVendedores).
void ActualizarVendedores();

}
