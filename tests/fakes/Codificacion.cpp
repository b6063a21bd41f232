/*
 * Compresses bytes into gzip, zlib or zstd streams, either from given data or from an opening
 * followed by a long run of one filler byte. Both public functions build a Fuente on their stack
 * and pass it to Codificado, which picks the coder by name. The coder pulls pieces until the
 * source reports its end, then closes the stream. The filler is never held whole, but the
 * compressed result is. A Fuente can be read once only.
 */
#include "Codificacion.h"

#include <QByteArrayView>

#include <algorithm>
#include <stdexcept>

#include <zlib.h>
#include <zstd.h>

namespace {

// 1 MiB: the largest filler piece and also the size of zlib's output block. The opening bytes are
// not cut to it; they go out as one piece.
constexpr qsizetype Trozo = 1 << 20;

// What is coded, a piece at a time: `inicio`, then `bytes` bytes of one filler.
class Fuente {
public:
    // The filler buffer is allocated only when there is filler to give; with 0 bytes it stays
    // empty.
    Fuente(const QByteArray& inicio, qint64 bytes, char relleno)
        : inicio_(inicio)
        , resto_(bytes)
        , relleno_(bytes > 0 ? Trozo : 0, relleno)
    {
    }

    // The next piece; Fin() once it was the last.
    QByteArrayView Siguiente()
    {
        // The flag is set even for an empty opening, as Fin() needs it; the call then falls
        // through to the filler.
        if (!inicioDado_) {
            inicioDado_ = true;
            if (!inicio_.isEmpty())
                return inicio_;
        }
        // For 2.5 MiB of filler the pieces are 1, 1 and 0.5 MiB. With nothing left the view is
        // empty, which is how an empty input reaches the coders.
        const qsizetype n = qsizetype(std::min<qint64>(resto_, Trozo));
        resto_ -= n;
        return QByteArrayView(relleno_.constData(), n);
    }
    bool Fin() const { return inicioDado_ && resto_ == 0; }

private:
    // Held by reference, so the caller's array must outlive this object.
    const QByteArray& inicio_;
    qint64 resto_;
    QByteArray relleno_;
    bool inicioDado_ = false;
};

// Through zlib with 15 bits of window; plus 16: gzip's header and trailer instead of zlib's.
QByteArray Zlib(Fuente& fuente, bool gzip)
{
    // Zeroed fields select zlib's default allocators, and avail_in of 0 makes the first turn of
    // the loop fetch a piece.
    z_stream z {};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 9, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::runtime_error("Codificar: no se pudo iniciar zlib");
    QByteArray salida;
    QByteArray bloque(Trozo, Qt::Uninitialized);
    int vaciar = Z_NO_FLUSH;
    int resultado = Z_OK;
    while (resultado != Z_STREAM_END) {
        if (z.avail_in == 0 && vaciar != Z_FINISH) {
            const QByteArrayView pieza = fuente.Siguiente();
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pieza.data()));
            z.avail_in = uInt(pieza.size());
            // Asked after taking the piece, so the last piece itself goes in with Z_FINISH. From
            // then on no more input is fetched, and deflate is called until it reports the end of
            // the stream.
            if (fuente.Fin())
                vaciar = Z_FINISH;
        }
        z.next_out = reinterpret_cast<Bytef*>(bloque.data());
        z.avail_out = uInt(bloque.size());
        resultado = deflate(&z, vaciar);
        if (resultado == Z_STREAM_ERROR) {
            deflateEnd(&z);
            throw std::runtime_error("Codificar: zlib falló");
        }
        // avail_out is what deflate left unused, so only the bytes it wrote are appended.
        salida.append(bloque.constData(), bloque.size() - qsizetype(z.avail_out));
    }
    deflateEnd(&z);
    return salida;
}

// Through zstd with the largest window a decoder takes by default (128 MiB); the frame does not
// say its length, so the decoder reserves all of it.
QByteArray Zstd(Fuente& fuente)
{
    ZSTD_CCtx* c = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(c, ZSTD_c_compressionLevel, 3);
    ZSTD_CCtx_setParameter(c, ZSTD_c_windowLog, 27);
    ZSTD_CCtx_setParameter(c, ZSTD_c_contentSizeFlag, 0);
    QByteArray salida;
    QByteArray bloque(qsizetype(ZSTD_CStreamOutSize()), Qt::Uninitialized);
    for (bool fin = false; !fin;) {
        const QByteArrayView pieza = fuente.Siguiente();
        fin = fuente.Fin();
        ZSTD_inBuffer entrada { pieza.data(), std::size_t(pieza.size()), 0 };
        for (bool listo = false; !listo;) {
            ZSTD_outBuffer out { bloque.data(), std::size_t(bloque.size()), 0 };
            const std::size_t falta
                = ZSTD_compressStream2(c, &out, &entrada, fin ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(falta)) {
                ZSTD_freeCCtx(c);
                throw std::runtime_error("Codificar: zstd falló");
            }
            salida.append(bloque.constData(), qsizetype(out.pos));
            // The last piece is done when zstd reports 0 bytes left to flush, which closes the
            // frame. Earlier pieces are done once their input is consumed; output still buffered
            // in the context comes out later.
            listo = fin ? falta == 0 : entrada.pos == entrada.size;
        }
    }
    ZSTD_freeCCtx(c);
    return salida;
}

// Names match exactly, case included, and an unknown one throws before the source is read.
QByteArray Codificado(Fuente& fuente, const QByteArray& codificacion)
{
    if (codificacion == "gzip" || codificacion == "deflate")
        return Zlib(fuente, codificacion == "gzip");
    if (codificacion == "zstd")
        return Zstd(fuente);
    throw std::invalid_argument("Codificar: codificación desconocida");
}

}

QByteArray Codificar(const QByteArray& datos, const QByteArray& codificacion)
{
    Fuente fuente(datos, 0, '\0');
    return Codificado(fuente, codificacion);
}

QByteArray BombaCodificada(
    qint64 bytes, const QByteArray& codificacion, const QByteArray& inicio, char relleno)
{
    Fuente fuente(inicio, bytes, relleno);
    return Codificado(fuente, codificacion);
}
