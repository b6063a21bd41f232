#pragma once

#include "screens/PanelVentaAgil.h"

#include <QLineEdit>

// The price check of the agile screen (recFondoConsultarPrecioProducto): a product number or
// barcode, "Consultar", the price for the agile sale's customer and "Cerrar". It keeps the id
// of a product picked from the same-code list, so that the price is that product's.
class TConsultaPrecioVentaAgil : public TPanelVentaAgil {
public:
    TConsultaPrecioVentaAgil();

    // Empties the edit, the price and the picked product.
    void Reiniciar();

    QLineEdit* edtProductoPrecioProducto;
    QLabel* lblPrecioProductoConsultarPrecioProducto;
    int IdProductoConsultaPrecio = 0;
};
