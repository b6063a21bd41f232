#pragma once

// Sale hours of product categories (IdsCategoriasHorarios).
namespace CDCategoriasHorarios {

// Each hour row sent replaces the stored one of its server id; rows no longer sent stay.
void ActualizarCategoriasHorarios();

}
