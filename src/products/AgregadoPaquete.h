#pragma once

#include "entities/EEmpresa.h"
#include "entities/EMoneda.h"
#include "entities/EPedidoDetalle.h"
#include "entities/ERespuesta.h"

#include <QString>

#include <functional>
#include <vector>

// What the general sale screen gives the package road: the company, the selected price list, its
// currency, the sale rate and the line-notes memo.
struct TContextoPaqueteGeneral {
    TEmpresa Empresa;
    TEmpresaExtra EmpresaExtra;
    int ListaPrecios = 1;
    TMoneda MonedaListaPrecios;
    double TipoCambioVenta = 1;
    QString Observaciones;
};

// A line the package road put on the general sale, with the grid's code and description.
struct TLineaPaquete {
    TPedidoDetalle Detalle;
    QString Codigo;
    QString Descripcion;
    QString Etiqueta; // "0", "IdCapa: n" or "IdCar: n"
    bool UsaUnidades = false;
};

// How a package code entry ended.
enum class TResultadoPaqueteCodigo {
    NoEsPaquete, // not a package: the caller goes on with the code
    Rechazado, // a message was shown, nothing added
    EsperaEleccion, // a component needs its layers or variants chosen in the modal
    Agregado,
};

// The agile sale's insert of a package component's line, built and priced before its amounts by
// the package road (its customer, currency and header are the agile sale's), with the notes
// memo of the line.
using TAgregarComponenteAgil
    = std::function<TRespuesta(const TPedidoDetalle& Linea, const QString& Observaciones)>;
