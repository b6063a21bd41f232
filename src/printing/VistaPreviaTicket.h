#pragma once

#include <QImage>
#include <QString>

class TMemoFormato;

// The preview of a ticket: 180 pixels wide, 15 per line, white, the whole text in "Courier New"
// 9 centred and word-wrapped. A ticket without lines gives a null image.
QImage RenderizarVistaPrevia(const TMemoFormato& pMemo);

// "Formato.png" in the folder of the local database file.
QString RutaVistaPrevia();

// Renders `pMemo` into the work image Image3 and "Formato.png", then shows that file in
// imgFormatoTicket at (3, 3); a ticket without lines gives a preview of height 0 and no file.
// Each half reports its own failure as "Excepción: " + message and the other still runs.
void MemoToBitmap(const TMemoFormato& pMemo);
