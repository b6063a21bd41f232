#pragma once

#include <QByteArray>

#include <functional>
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
    // Each block's bytes in order.
    void Recorrer(const std::function<void(const QByteArray&)>& leer) const;

private:
    const QByteArray& Bloque(std::size_t indice) const;

    std::vector<QByteArray> comprimidos_;
    QByteArray abierto_; // the last block, not yet full, kept as it came
    qsizetype tamano_ = 0;
    mutable std::size_t enCache_ = std::size_t(-1);
    mutable QByteArray cache_;
};

}
