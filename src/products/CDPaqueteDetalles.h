#pragma once

#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"
#include "products/CDPaquetes.h"

#include <QString>

#include <optional>

// The components of a package with their stock, and the amounts of a component line.
namespace CDPaqueteDetalles {

// The components of the package that can be sold (Paquete.CantidadSurtido packages): layer and
// variant components with their layers or variants in stock, plain ones settled (Procesado)
// with the stock their check found. Sets ErroresPaquete to the collected errors, one a line.
APaqueteDetalle ObtenerPaqueteDetalle(const TPaquete& Paquete, int IdAlmacen);

// The index of the first component that still waits for its layers (preferred) or variants;
// -1 when every component is settled.
int SiguienteComponentePorElegir(const APaqueteDetalle& Detalles);

// The customer discount percentage of the package's component of that product, which a
// component line takes in place of the customer's price category; none when the package has no
// such component. Throws on a database error.
std::optional<double> DescuentoClienteComponente(int IdPaquete, int IdProducto);

// The amounts of a component line of DetallesPaqueteActual[Indice] on the general sale Venta: its
// discount, its customer discount and the sale's global discount cascade; taxes from the
// component product's lines.
TImportesPaquete CalcularImportesPaqueteDetalle(TVentaEnCurso& Venta, int Indice, double SubTotal,
    double Cantidad, double PrecioUnitario, double CantidadBase, double ValorTipoCambioPrecio,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn);

}
