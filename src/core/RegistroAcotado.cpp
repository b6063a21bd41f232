#include "core/RegistroAcotado.h"

TRegistroAcotado::TRegistroAcotado(QString Resumen, int Primeras, Escritor Escribir)
    : resumen_(std::move(Resumen))
    , primeras_(Primeras)
    , escribir_(Escribir)
{
}

TRegistroAcotado::~TRegistroAcotado()
{
    try {
        Cerrar();
    } catch (...) {
        // The closing line is lost with the memory to build it; the lines written stay.
    }
}

void TRegistroAcotado::Anotar(const QString& Linea)
{
    Anotar([&Linea] { return Linea; });
}

void TRegistroAcotado::Anotar(const std::function<QString()>& Linea)
{
    if (cuenta_ < primeras_)
        escribir_(Linea());
    ++cuenta_;
}

void TRegistroAcotado::Cerrar()
{
    if (cerrado_ || cuenta_ <= primeras_)
        return;
    cerrado_ = true;
    escribir_(resumen_.arg(cuenta_).arg(primeras_));
}
