#pragma once

// Customer categories (idsCategoriaClientes), keyed by the server's id.
namespace CDCategoriaClientes {

// Updates each category sent by the service, inserts the new ones and keeps the rest. Both
// modes do the same, so a retried first download neither duplicates nor fails.
void InsertarDatosCategoriaClientes(bool Completa);

// Replaces every category by the service's list in a transaction of its own; a failed call or
// answer keeps the old rows.
void ActualizarCategoriasClientes();

}
