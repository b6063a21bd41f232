/*
 * Stores a growing body as compressed blocks of exactly TamanoBloque bytes plus one open block,
 * and reads ranges back. Agregar fills the open block and packs it when full; Copia finds each
 * block by dividing the position, which works because no packed block is shorter. Bloque unpacks
 * on demand into a cache of two.
 */
#include "platform/soap/CuerpoPorBloques.h"

#include <algorithm>

namespace soap {

namespace {

    constexpr qsizetype TamanoBloque = 1 << 20;
    // zlib's fastest level: an XML list packs to about a tenth of its size already.
    constexpr int NivelCompresion = 1;

}

TCuerpoPorBloques::TCuerpoPorBloques(const QByteArray& cuerpo)
{
    Agregar(cuerpo.constData(), cuerpo.size());
}

void TCuerpoPorBloques::Agregar(const char* datos, qsizetype tamano)
{
    tamano_ += tamano;
    while (tamano > 0) {
        if (abierto_.capacity() < TamanoBloque)
            abierto_.reserve(TamanoBloque);
        const qsizetype parte = std::min(tamano, TamanoBloque - abierto_.size());
        abierto_.append(datos, parte);
        datos += parte;
        tamano -= parte;
        if (abierto_.size() == TamanoBloque) {
            // qCompress leaves a buffer of the block's size behind its bytes: each block keeps a
            // copy of its compressed bytes only.
            const QByteArray comprimido = qCompress(abierto_, NivelCompresion);
            comprimidos_.emplace_back(comprimido.constData(), comprimido.size());
            abierto_.resize(0);
        }
    }
}

const QByteArray& TCuerpoPorBloques::Bloque(std::size_t indice) const
{
    if (indice == comprimidos_.size())
        return abierto_;
    for (int i = 0; i < 2; ++i)
        if (enCache_[i] == indice)
            return cache_[i];
    // Replaces the entry not filled last, so two neighbouring blocks stay cached together. A
    // returned reference keeps its content only until its entry is refilled.
    ultimo_ ^= 1;
    cache_[ultimo_] = qUncompress(comprimidos_[indice]);
    enCache_[ultimo_] = indice;
    return cache_[ultimo_];
}

QByteArray TCuerpoPorBloques::Copia(qsizetype inicio, qsizetype fin) const
{
    QByteArray copia;
    copia.reserve(fin - inicio);
    for (qsizetype pos = inicio; pos < fin;) {
        const QByteArray& bloque = Bloque(std::size_t(pos / TamanoBloque));
        const qsizetype desde = pos % TamanoBloque;
        // Bytes 1048570 to 1048580 take 6 from the end of block 0, then 4 from the start of block
        // 1.
        const qsizetype parte = std::min(fin - pos, bloque.size() - desde);
        // A range that runs past the body's end stops here and returns fewer bytes.
        if (parte <= 0)
            break;
        copia.append(bloque.constData() + desde, parte);
        pos += parte;
    }
    return copia;
}
}
