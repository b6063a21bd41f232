/*
 * Compresses the whole input with one zlib call into a buffer sized up front, then trims the
 * buffer to what was written.
 */
#include "Gzip.h"

#include <stdexcept>

#include <zlib.h>

QByteArray Gzip(const QByteArray& datos)
{
    z_stream z {};
    // 15 bits of window, plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Gzip: no se pudo iniciar zlib");
    // deflateBound gives the worst-case size for the settings above, so a single deflate with
    // Z_FINISH has room to end the stream; empty input still yields a header and trailer.
    QByteArray salida(qsizetype(deflateBound(&z, uLong(datos.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
    z.avail_in = uInt(datos.size());
    z.next_out = reinterpret_cast<Bytef*>(salida.data());
    z.avail_out = uInt(salida.size());
    const int resultado = deflate(&z, Z_FINISH);
    const qsizetype escritos = qsizetype(z.total_out);
    deflateEnd(&z);
    if (resultado != Z_STREAM_END)
        throw std::runtime_error("Gzip: no se pudo comprimir");
    salida.resize(escritos);
    return salida;
}
