/*
 * Carries one customer as plain values: identity, price and discount settings, address, and the
 * fiscal and payment keys as text.
 */
#pragma once

#include <QString>

// A customer. A default-constructed record is the empty value.
struct TCliente {
    int IdCliente = 0;
    QString NumeroCliente;
    QString AliasCliente;
    QString RazonSocial;
    QString RFC;
    int PrecioProducto = 0;
    int IdCategoriaPrecio = 0;
    int IdCategoriaCliente = 0;
    double DescuentoCliente = 0;
    bool DesglosarImpuestos = false;
    int IdMoneda = 0;
    int IdEmpresa = 0;
    QString CorreoContacto;
    QString CP;
    QString Calle;
    QString ReferenciaDomicilio;
    QString NoExt;
    QString NoInt;
    QString Colonia;
    QString Municipio;
    QString Ciudad;
    QString Estado;
    QString Pais;
    // Stored beside the Ciudad text with nothing in the struct tying them together, so code that
    // changes one has to consider the other.
    int IdCiudad = 0;
    QString ReferenciaPago;
    QString MetodoPago;
    QString ClaveRegimenFiscal;
    QString ClaveUsoCFDI;
    QString ClaveFormaPago;
    QString ClaveMetodoPago;
};

inline TCliente ClienteVacio()
{
    return {};
}
