#pragma once

#include "entities/ECapa.h"
#include "entities/ECaracteristica.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The checks, quantities, cells and sizes of the layer and variant choice modal as functions of
// values, so that they are tested without widgets.

// A row of either grid as the accept reads it: shown stock and typed quantity (sale units).
struct TFilaSeleccion {
    double Existencia = 0;
    double Cantidad = 0;
    bool Marcada = false; // ticked, serial mode only
};

// A row becomes a line when ticked (serial mode) or when its quantity is above 0.
bool FilaTomada(const TFilaSeleccion& Fila, bool ModoSerie);

// True when no row taken asks for more than its stock.
bool ValidarExistenciasCapasSeleccion(const std::vector<TFilaSeleccion>& Filas, bool ModoSerie);

// The question asked before lots past their expiry date are sold: one line per lot of Capas
// (row for row with Filas) that is taken and expired before Hoy; empty when there is none.
QString PreguntaLotesCaducados(
    const ACapa& Capas, const std::vector<TFilaSeleccion>& Filas, bool ModoSerie, QDate Hoy);

// The refusal when no row was taken.
QString MensajeSinFilas(bool ModoSerie);

// The quantities a package component records: one per row (0 for rows not taken), or a
// refusal in Mensaje with every quantity 0.
struct TCantidadesComponente {
    std::vector<double> Surtidas;
    QString Mensaje;
};

// In lot mode every layer row counts (0 included); variants and serial mode count the rows
// taken. The counted quantities must add up to Requerida (packages x the component's quantity).
TCantidadesComponente CantidadesComponente(
    const std::vector<TFilaSeleccion>& Filas, bool ModoSerie, bool Capas, double Requerida);

// The columns of the layers grid a row calls for.
struct TColumnasCapas {
    bool Marca = false;
    bool Serie = false;
    bool Lote = false;
    bool Pedimento = false;
    bool ExistenciaCantidad = false;
};

// A row of the layers grid: its 15 cells and the columns it shows. The stock shows as it is in
// serial mode (quantity "1") and times Factor otherwise (quantity "0").
struct TFilaCapaGrid {
    QStringList Celdas;
    TColumnasCapas Columnas;
};
TFilaCapaGrid FilaCapa(const TCapa& Capa, double Factor);

// A row of the variants grid: its 9 cells, the stock times Factor.
QStringList FilaCaracteristica(const TCaracteristica& Caracteristica, double Factor);

// The modal's width and the width of each button layout.
struct TMedidasModal {
    int Ancho = 0;
    int AnchoBotones = 0;
};
TMedidasModal MedidasModal(bool Caracteristicas, const TColumnasCapas& Columnas);

// The unit note of the modal: "Las cantidades capturadas se asumirán en U. Las existencias se
// muestran en U."
QString NotaUnidad(const QString& Unidad);

// The package note: "Seleccione los detalles del producto ...".
QString NotaPaquete(const QString& Descripcion, double Paquetes);
