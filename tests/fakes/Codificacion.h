#pragma once

#include <QByteArray>

// Bodies as a server codes them for "Content-Encoding": "gzip" (RFC 1952), "deflate" (zlib's
// format, RFC 1950) or "zstd" (RFC 8878).

// `datos` coded with `codificacion`; throws std::invalid_argument for any other name.
QByteArray Codificar(const QByteArray& datos, const QByteArray& codificacion);

// `inicio` followed by `bytes` bytes of `relleno`, coded with `codificacion` a piece at a time so
// that they are never held: a small body that decodes to a huge one.
QByteArray BombaCodificada(qint64 bytes, const QByteArray& codificacion,
    const QByteArray& inicio = {}, char relleno = '\0');
