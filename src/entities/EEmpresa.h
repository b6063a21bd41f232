#pragma once

#include "entities/EMoneda.h"

#include <QString>

#include <vector>

// A company of the account and its extra data. A default-constructed record is the empty value.
struct TEmpresa {
    int IdEmpresa = 0;
    QString RazonSocial;
    QString RFC;
    QString Calle;
    QString NoExt;
    QString Colonia;
    QString Ciudad;
    QString Municipio;
    QString Telefono;
    QString RegimenFiscal;
    QString CP;
    QString CorreoContacto;
    QString Estado;
    QString Nombre;
    int IdMoneda = 0;
    int TipoLicencia = 0; // company type that TipoEmpresa takes
    int NumeroDecimales = 0; // decimal places of amounts
    bool FacturacionGlobal = false;
    QString ClaveRegimenFiscal;
};
using AEmpresa = std::vector<TEmpresa>;

struct TEmpresaExtra {
    int IdEmpresaExtra = 0;
    int IdEmpresa = 0;
    TMoneda MonedaPrecioProducto1;
    TMoneda MonedaPrecioProducto2;
    TMoneda MonedaPrecioProducto3;
    TMoneda MonedaPrecioProducto4;
    TMoneda MonedaPrecioProducto5;
    TMoneda MonedaPrecioProducto6;
    TMoneda MonedaPrecioProducto7;
    TMoneda MonedaPrecioProducto8;
    TMoneda MonedaPrecioProducto9;
    TMoneda MonedaPrecioProducto10;
    QString BuscarImpuestosEn;
};
