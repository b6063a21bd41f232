#pragma once

#include <QImage>
#include <QString>

#include <functional>

class TMemoFormato;

inline constexpr int AnchoVistaPrevia = 180;
inline constexpr int AltoLineaVistaPrevia = 15;

// The preview of a ticket: 180 pixels wide, 15 per line, white, the whole text in "Courier New"
// 9 centred and word-wrapped. A ticket without lines gives a null image.
QImage RenderizarVistaPrevia(const TMemoFormato& pMemo);

// "Formato.png" in the folder of the local database file.
QString RutaVistaPrevia();

// Where the preview is shown; the ticket pages install these when they are built. Until then,
// and once their page is gone, they show nothing.
struct TGanchosVistaPrevia {
    // The work page's Image3: cleared, 180 wide and as high as `Imagen`, which it shows unless
    // null (a ticket without lines).
    std::function<void(const QImage& Imagen)> MostrarImagenTrabajo;
    // The print-format page's imgFormatoTicket: cleared, at (3, 3), 180 wide and `Lineas` lines
    // high, showing "Formato.png" unless `Lineas` is 0. Throws when the file cannot be read.
    std::function<void(int Lineas)> MostrarFormatoTicket;
};

TGanchosVistaPrevia& GanchosVistaPrevia();

// Renders `pMemo` into the work image Image3 and "Formato.png", then shows that file in
// imgFormatoTicket at (3, 3); a ticket without lines gives a preview of height 0 and no file.
// Each half reports its own failure as "Excepción: " + message and the other still runs.
void MemoToBitmap(const TMemoFormato& pMemo);
