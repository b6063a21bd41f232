#pragma once

#include <QString>

// The name the synchronisation summary shows for a catalogue of the central count answer
// ("CategoriasClientes" reads "Categorías de clientes"); a catalogue it does not know keeps the
// answer's name.
QString NombreVisibleCatalogo(const QString& Catalogo);
