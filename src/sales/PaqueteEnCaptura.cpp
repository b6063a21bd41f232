/*
 * Writes the quantities taken into a component's layers or variants, and resets the capture.
 */
#include "sales/PaqueteEnCaptura.h"

void TPaqueteEnCaptura::Surtir(std::size_t Indice, const std::vector<double>& Cantidades)
{
    TPaqueteDetalle& d = Detalles.at(Indice);
    for (std::size_t i = 0; i < Cantidades.size(); ++i) {
        // Layers come first: the variants take the quantities only when the component has no
        // layers.
        if (!d.Capas.empty())
            d.Capas.at(i).CantidadSurtida = Cantidades[i];
        else
            d.Caracteristicas.at(i).CantidadSurtida = Cantidades[i];
    }
    d.Procesado = true;
}

void TPaqueteEnCaptura::Olvidar()
{
    Paquete = PaqueteVacio();
    Detalles.clear();
}
