#pragma once

#include "documents/DatosRemision.h"

#include <QImage>
#include <QPixmap>

#include <functional>

// What building the delivery note needs of the screens, installed by them: the hidden layout page
// empties, fills and draws itself, the format choice shows the note, the sales history takes its
// keys back after a failure. Until then, and once they are gone, nothing is shown and the layout
// draws as a null image. Main thread.
struct TGanchosRemision {
    std::function<void()> VaciarLayout = [] {};
    std::function<void(const TRemision& Remision)> LlenarLayout = [](const TRemision&) {};
    std::function<QImage()> DibujarLayout = [] { return QImage(); };
    std::function<void(const QPixmap& Imagen)> MostrarRemision = [](const QPixmap&) {};
    std::function<void(bool Visible)> TeclasRapidasHistorialVentas = [](bool) {};
};

TGanchosRemision& GanchosRemision();

namespace CDGenerales {

// The delivery note of the last sale (IdUltimaVenta): fills the hidden layout, draws the note
// (dibujaRemision) and answers its values for the A4 report. The amount in words is in the
// sale's own currency; `Reimpresion` (the history's reprint) changes no state of the sale being
// captured either. Errors are logged and shown; the values are those computed before one. Main
// thread.
TValoresReporteRemision GenerarFormatoRemision(bool Reimpresion);
}

// "Remision.png" in the folder of the local database file.
QString RutaRemision();

// Draws the layout into a white 1275 x 1650 image, saves it as "Remision.png" beside the
// database file and shows that file in the format choice. Throws when it cannot be saved.
void dibujaRemision();
