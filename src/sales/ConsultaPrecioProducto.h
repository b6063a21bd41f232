#pragma once

#include "entities/ERespuesta.h"

#include <QString>

class TVentaEnCurso;

// What the agile screen's price check answers for a code or a picked product.
struct TPrecioConsultado {
    // 0 "Éxito" with the price and the customer's currency key ("$116.00MXN") as ValorRespuesta;
    // -1 "Producto no encontrado".
    TRespuesta Respuesta { -1, QStringLiteral("Producto no encontrado"), {} };
    QString Descripcion; // the product's, for edtProductoPrecioProducto
};

namespace CDProductos {

// The price one unit of a product costs the customer of the agile sale Venta: its list price per
// sale unit in the sale currency, less the product's and the customer's discounts, plus its taxes.
// The product is IdProductoBusqueda when it is 1 or more, else the one whose number, then barcode,
// is Codigo. Changes nothing in the sale. Throws when the taxes cannot be computed.
TPrecioConsultado ConsultarProductoPorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdProductoBusqueda, const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn);
}
