#pragma once

#include <QString>

// The settings page's station choices kept across the quick synchronisation, which reloads the
// page's lists: AlmacenarConfigPrimerLogin keeps them, CargarInfoPrimerLogin puts them back.
struct TConfigPrimerLogin {
    QString Almacen;
    QString CajaVenta;
    QString SerieVenta;
    QString FolioVenta;
    QString CajaDevolucion;
    QString SerieDevolucion;
    QString FolioDevolucion;
    bool DetallesCorteCaja = false;
    bool Remision = false;
    bool Ticket = false;
    QString Impresora;
    QString Fuente;
    QString TamanoFuente;
    bool SincVentaAuto = false;
};
