#pragma once

#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"

#include <cstddef>
#include <vector>

// The package being added to a sale, from its look-up until its lines are built: the package
// for the quantity entered and its components, in which the choice modal records the layers or
// variants the cashier took. Each sale in progress holds its own. Main thread only.
struct TPaqueteEnCaptura {
    TPaquete Paquete;
    APaqueteDetalle Detalles;

    // Records the quantities taken of each layer (or variant) of component Indice, in the order
    // of its list, and settles the component.
    void Surtir(std::size_t Indice, const std::vector<double>& Cantidades);

    // Forgets the package and its components.
    void Olvidar();
};
