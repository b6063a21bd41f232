#pragma once

#include "screens/PanelVentaAgil.h"

#include <QLineEdit>

#include <optional>

// What the discount overlay's title asks for.
inline constexpr const char* TituloDescuentoGlobalAgil = "% Descuento Global";
inline constexpr const char* TituloDescuentoProductoAgil = "% Descuento Producto";
inline constexpr const char* TituloPrecioProductoAgil = "Precio Producto";

// The value typed in the discount overlay, rounded to two decimals, or the message that refuses
// it: an empty text, or a percentage outside 0 to 100.
struct TValorDescuentoAgil {
    std::optional<double> Valor;
    QString Mensaje;
};
TValorDescuentoAgil LeerValorDescuentoAgil(const QString& Titulo, const QString& Texto);

// The overlay that takes the sale's global discount, a line's discount or a line's price. Its
// edit takes digits and one point.
class TDescuentoVentaAgil : public TPanelVentaAgil {
public:
    TDescuentoVentaAgil();

    void Abrir(const QString& Titulo, double Valor);

    QLineEdit* edtDescuentoVentaAgil;
};
