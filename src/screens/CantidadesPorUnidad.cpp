/*
 * Adds up the quantities of a sale, overall and per unit key, and turns the sums into text.
 */
#include "screens/CantidadesPorUnidad.h"

#include "masterdata/RedondeoEmpresa.h"

#include <QList>
#include <QPair>

#include <algorithm>

TCantidadesPorUnidad ObtenerCantidadProductosUnidad(const APedidoDetalle& Detalles)
{
    double total = 0;
    QList<QPair<QString, double>> unidades;
    for (const TPedidoDetalle& detalle : Detalles) {
        if (detalle.Baja)
            continue;
        total += detalle.Cantidad;
        // A linear search over a list keeps the units in order of first appearance. Lines of 2
        // PZA, 1 KG and 3 PZA give a total of 6, then PZA 5 and KG 1.
        auto unidad = std::find_if(unidades.begin(), unidades.end(),
            [&detalle](const auto& par) { return par.first == detalle.ClaveUnidad; });
        if (unidad == unidades.end())
            unidades.append({ detalle.ClaveUnidad, detalle.Cantidad });
        else
            unidad->second += detalle.Cantidad;
    }
    TCantidadesPorUnidad cantidades;
    cantidades.Total = TextoDecimalesEmpresa(total);
    cantidades.Detalle = "Cantidad Total: " + cantidades.Total + "\r\n";
    for (const auto& [clave, cantidad] : unidades)
        cantidades.Detalle += TextoDecimalesEmpresa(cantidad) + " " + clave + "\r\n";
    return cantidades;
}
