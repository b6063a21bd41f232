/*
 * Caps one run's exception-log lines: with a limit of 10, 25 calls write ten lines, then the
 * destructor writes the count.
 */
#include "core/LogAcotado.h"

#include "core/Logs.h"

TLogAcotado::TLogAcotado(QString Resumen, int Primeras)
    : resumen_(std::move(Resumen))
    , primeras_(Primeras)
{
}

TLogAcotado::~TLogAcotado()
{
    if (lineas_ > primeras_)
        EscribirLogExcepciones(resumen_.arg(lineas_).arg(primeras_));
}

void TLogAcotado::Escribir(const QString& Linea)
{
    if (lineas_ < primeras_)
        EscribirLogExcepciones(Linea);
    ++lineas_;
}
