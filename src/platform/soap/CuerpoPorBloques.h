#pragma once

#include <QByteArray>

#include <vector>

namespace soap {

// A reply body kept compressed as it arrives, in blocks of 1 MiB, so that a long list answer
// waiting to be stored row by row takes a fraction of its size in memory. Ranges of it are
// read back in the order the rows are stored: the last block unpacked is kept for the next read.
class TCuerpoPorBloques {
public:
    TCuerpoPorBloques() = default;
    // The whole of `cuerpo`.
    explicit TCuerpoPorBloques(const QByteArray& cuerpo);

    void Agregar(const char* datos, qsizetype tamano);
    qsizetype Tamano() const { return tamano_; }

    // Bytes [inicio, fin) of the body.
    QByteArray Copia(qsizetype inicio, qsizetype fin) const;
    QByteArray Todo() const { return Copia(0, tamano_); }
    // The blocks in order: Bloque(i) for i below Bloques().
    std::size_t Bloques() const { return comprimidos_.size() + 1; }
    const QByteArray& Bloque(std::size_t indice) const;

private:
    std::vector<QByteArray> comprimidos_;
    QByteArray abierto_; // the last block, not yet full, kept as it came
    qsizetype tamano_ = 0;
    // The two blocks unpacked last: an item that runs across a block's end reads both.
    mutable std::size_t enCache_[2] = { std::size_t(-1), std::size_t(-1) };
    mutable QByteArray cache_[2];
    mutable int ultimo_ = 0;
};

}
