#pragma once

#include <QString>

// A scanned text split into the quantity and the code to add ("3*7501234567890").
struct TCodigoSeparado {
    bool Valido = false;
    double Cantidad = 0;
    bool CantidadIndicada = false; // the text carried the quantity ("3*...")
    QString Codigo;
    bool VaciarCodigo = false; // a quantity with a barcode that no product has
    QString Mensaje; // the failure text for the message box, already logged
};

// Tokens at "*" (empty ones do not count); one token: quantity 1, no look-up. Otherwise pairs of
// quantity and code, the last pair winning, and the barcode must belong to a product of the
// current company (looked up with the code as a bound value).
TCodigoSeparado SepararCodigoProducto(const QString& Texto);
