#pragma once

#include <QByteArray>
#include <QString>

// The fixed printer strings sent after a ticket (ESC/POS): initialise and cut the paper;
// initialise and pulse drawer pin 0 (on 100, off 250).
inline const QString CadenaCortarPapel = QStringLiteral("\\x1B@\\x0A\\x0D\\x1Bi\\x0A\\x0D");
inline const QString CadenaAbrirCajon
    = QStringLiteral("\\x1B@\\x0A\\x0D\\027\\112\\000\\100\\250\\x0A\\x0D");

struct TCadenaCruda {
    QByteArray Bytes;
    bool Completa = true; // false when a bad escape ended the decoding
};

// The bytes of a printer string: a character other than "\" is its low 8 bits; "\" takes the
// next three characters as a number, hexadecimal after "x" or "X" ("\x1B"), else decimal
// ("\027"), and gives its low 8 bits. An escape that is short or not a number ends the decoding;
// the bytes before it are kept.
TCadenaCruda DecodificarCadenaCruda(const QString& Str);
