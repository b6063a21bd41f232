#pragma once

namespace CDGenerales {

// The delivery note of the last sale (IdUltimaVenta): fills the hidden layout, keeps the report
// values (ValoresReporteRemision) and draws the note (dibujaRemision). The amount in words is in
// the sale's own currency; `Reimpresion` (the history's reprint) changes no state of the sale
// being captured either. Errors are logged and shown. Main thread.
void GenerarFormatoRemision(bool Reimpresion);

}

// Draws the layout into a white 1275 x 1650 image, saves it as "Remision.png" beside the
// database file and shows that file in imgFormatoRemision. Throws when it cannot be saved.
void dibujaRemision();
