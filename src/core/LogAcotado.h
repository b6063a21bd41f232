#pragma once

#include <QString>

// Exception-log lines of one run that may repeat by the thousand (the orders a listing of the
// office leaves alone): the first `Primeras` are written, the rest only counted, and one closing
// line, written when the run ends (the object goes), gives how many there were. Ten, as the
// catalogue downloads log their refused rows.
class TLogAcotado {
public:
    // `Resumen`: the closing line, "%1" the number of lines, "%2" the number written.
    explicit TLogAcotado(QString Resumen, int Primeras = 10);
    ~TLogAcotado();
    TLogAcotado(const TLogAcotado&) = delete;
    TLogAcotado& operator=(const TLogAcotado&) = delete;

    void Escribir(const QString& Linea);
    int Lineas() const { return lineas_; }

private:
    const QString resumen_;
    const int primeras_;
    int lineas_ = 0;
};
