#pragma once

#include "entities/ECodigoAlterno.h"
#include "entities/EConfiguracionBascula.h"
#include "entities/EImpuestoProducto.h"
#include "entities/EProducto.h"
#include "entities/EUnidadMedida.h"

#include <QString>

#include <functional>

// The reading of a scale label against a warehouse's configurations, with the catalogue reached
// only through the look-ups given; nothing else is read or written.

// What the decoder asks of the catalogue. A product not found has IdProducto 0.
struct TConsultasEtiqueta {
    std::function<TProducto(const QString& numero)> ProductoPorNumero;
    std::function<TProducto(const QString& codigoBarras)> ProductoPorCodigo;
    std::function<AProductoImpuesto(const TProducto&)> Impuestos;
    std::function<TUnidadMedida(const QString& clave)> UnidadConClave;
    bool TodosConIVA = false; // the company's "all products carry IVA" setting
};

// The message of a product with layers or variants.
inline const QString MensajeCapasCaracteristicas = QStringLiteral(
    "La captura de códigos alternos no esta disponible para productos con capas o características");

// Tries every configuration in order; the last that reads the code whole gives the result,
// decoded afresh. A code matching none is the empty value (Valido false). A configuration is
// refused when its spans fall outside the code, its mask has no "C", a weight or price part is
// not all ASCII digits or has more decimals than digits, or the label would put on the sale a
// weight at or below 0 or any number that is not finite.
TCodigoAlterno DecodificarEtiqueta(const QString& codigo,
    const AConfiguracionBascula& configuraciones, const TConsultasEtiqueta& consultas);

// The unit price without taxes of a price with taxes G, no discounts, for q fiscal units;
// never below 0, 0 when it cannot be computed.
double PrecioSinImpuestos(const AProductoImpuesto& impuestos, double G, double q);
