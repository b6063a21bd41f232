#pragma once

#include <QString>

#include <vector>

// A warehouse (branch). A default-constructed record is the empty value.
struct TAlmacen {
    int IdAlmacen = 0;
    QString Nombre;
    int IdEmpresa = 0;
    QString NombreEmpresa;
    QString Ciudad;
    QString Estado;
    QString Pais;
    QString Calle;
    QString NoExt;
    QString NoInt;
    QString Colonia;
    QString Municipio;
    QString CP;
    QString Telefono;
    QString ClaveGerente;
};
using AAlmacen = std::vector<TAlmacen>;
