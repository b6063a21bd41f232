#pragma once

#include "cashoffice/VentanaCorte.h"

#include <QString>

#include <vector>

// The cash refunds a cut hands back: confirmed returns (status 2) of the window's company and of
// its returns register (IdCajaDevolucion) not yet in a cut, whose sales were paid in cash. Each
// refunds its ImporteTotal, taxes included, in the base currency. Database errors reach the
// caller.
namespace CDCorteCaja {

struct TDevolucionCorte {
    QString Folio; // series and folio, "D-10"
    double Importe = 0;
};

std::vector<TDevolucionCorte> ObtenerDevolucionesEfectivoCorte(const TVentanaCorte& Ventana);

// Their amounts added up.
double SumarDevolucionesEfectivoCorte(const TVentanaCorte& Ventana);

// Marks them as cut (CorteCaja 1), inside the cut's transaction; returns how many.
int MarcarDevolucionesCorte(const TVentanaCorte& Ventana);

}
