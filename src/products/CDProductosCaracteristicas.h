#pragma once

// Product variants of a company (IdsProductosCaracteristicas): up to three characteristics each.
namespace CDProductosCaracteristicas {

// Each variant sent is updated or inserted by its server id; variants no longer sent stay with
// their last Baja.
void ActualizarProductosCaracteristicas(int IdEmpresa);

}
