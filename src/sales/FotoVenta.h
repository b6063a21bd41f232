#pragma once

#include <QByteArray>

// The placeholder picture stored in both photo columns of a sale header: a blank 43 x 47
// bitmap as PNG bytes. Safe on any thread.
QByteArray FotoSinFoto();
