#pragma once

#include "products/AgregadoPaquete.h"

#include <QString>

#include <vector>

class TVentaEnCurso;

// The general sale's package road.
namespace CDPaquetes {

// Looks the code up as a package of Cantidad packages into the sale's PaqueteEnCaptura with its
// components. Component errors are shown ("No se agregó el paquete por los siguientes errores:")
// and refuse the whole package; a component that needs a choice leaves the package waiting for
// the modal; otherwise the lines are added with AgregarPaqueteAVentaGeneral.
TResultadoPaqueteCodigo AgregarPaquetePorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdCliente, int Cantidad, const TContextoPaqueteGeneral& Contexto);

// Builds every line of the general sale Venta's PaqueteEnCaptura (the package line, or one per
// component, chosen layer or chosen variant), then applies them together: the layer and variant
// stock falls by each line's base quantity in one transaction, and only after it commits are the
// lines appended to DetallesVentaActual and the sale sums raised. Any failure leaves the sale
// and the stock as they were (logged and shown). Without today's rate of the price-list
// currency nothing happens. The package is forgotten afterwards. Returns the new lines.
std::vector<TLineaPaquete> AgregarPaqueteAVentaGeneral(
    TVentaEnCurso& Venta, const TContextoPaqueteGeneral& Contexto);

}
