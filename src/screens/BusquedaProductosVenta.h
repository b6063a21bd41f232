#pragma once

#include "entities/EProducto.h"

#include <QString>

// The product search of the sale screen: the current company's products whose description
// (when given) or number contains the text, then the packages of the sale's customer `IdCliente`
// or of every customer by the same filter; without a filter, all of them. A package row carries
// "Paquete" in ClaveUnidadCompra. Failures are logged and give an empty list.
AProducto ObtenerProductosPorNumeroPorDescripcionLike(
    const QString& Numero, const QString& Descripcion, int IdCliente);
