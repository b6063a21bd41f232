#pragma once

#include "core/Logs.h"

#include <QString>

#include <functional>

// The lines one download or listing writes to a log per row (a row refused, a product's stored
// lines kept, a row traced): the first `Primeras` are written, the rest only counted, and one
// closing line gives the count when some were left out. One counter per download or listing, so
// an answer of any length writes a bounded number of lines.
class TRegistroAcotado {
public:
    using Escritor = void (*)(const QString& Mensaje);
    static constexpr int PrimerasPredeterminadas = 10;

    // `Resumen`: the closing line, with "%1" for the lines counted and "%2" for those written.
    explicit TRegistroAcotado(QString Resumen, int Primeras = PrimerasPredeterminadas,
        Escritor Escribir = &EscribirLogExcepciones);
    // Closes the counter (Cerrar).
    ~TRegistroAcotado();
    TRegistroAcotado(const TRegistroAcotado&) = delete;
    TRegistroAcotado& operator=(const TRegistroAcotado&) = delete;

    // One more line; written while fewer than `Primeras` were. `Linea` is built only then.
    void Anotar(const QString& Linea);
    void Anotar(const std::function<QString()>& Linea);
    // The lines counted so far, written or not.
    int Cuenta() const { return cuenta_; }
    // Writes the closing line, once, when some lines were left out.
    void Cerrar();

private:
    QString resumen_;
    int primeras_;
    Escritor escribir_;
    int cuenta_ = 0;
    bool cerrado_ = false;
};
