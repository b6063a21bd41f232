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
inline TConfigPrimerLogin ConfigPrimerLogin;

namespace CDConfiguracion {

// Copies the page's choices into ConfigPrimerLogin (the combos' texts only when selected), on
// the main thread.
void AlmacenarConfigPrimerLogin();

// Selects the kept texts again and restores the kept values; a sale or return register no
// longer offered disables and empties its series and folio. With a sale register selected the
// payment-form list is refilled from its forms. Screen changes run on the main thread.
void CargarInfoPrimerLogin();

}
