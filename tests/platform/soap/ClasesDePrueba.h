#pragma once

#include "platform/soap/Descriptor.h"

#include <optional>
#include <vector>

// Data classes declared by hand for the tests of the SOAP layer, one member of every kind.
namespace prueba {

enum class Tono : int { Rojo, Verde, Token_Invalido };

struct Hijo {
    int Id = 0;
    QString Nombre;
};

struct Muestra {
    int IdRespuesta = 0;
    QString MensajeRespuesta;
    int Entero = 0;
    QString Texto;
    bool Bandera = false;
    soap::Decimal Importe;
    QDateTime Momento;
    float Flotante = 0;
    double Doble = 0;
    QByteArray Foto;
    Tono Color = Tono::Rojo;
    soap::Opaco Libre;
    std::optional<Hijo> Detalle;
    std::vector<Hijo> Hijos;
    soap::Decimal precioProducto;
    int PrecioProducto_ = 0;
};

// Status in the first member, message in another (as product lists do).
struct Producto {
    int CIDProducto = 0;
    QString Codigo;
    soap::Decimal Precio1;
};

// Status members after the data, inherited data members first.
struct Moneda {
    int IdMoneda = 0;
    QString Clave;
};
struct MonedaConEstado : Moneda {
    int IdRespuesta = 0;
    QString MensajeRespuesta;
};

// A value tuple: status and message, then rows without a status element.
struct Tupla {
    int Item1 = 0;
    QString Item2;
    std::vector<Hijo> Item3;
};

}
