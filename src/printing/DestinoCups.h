#pragma once

#include "printing/DestinoImpresion.h"

// An installed printer: pages through Qt's printing (at the printer's first resolution), raw
// jobs straight to CUPS in its raw format.
class TDestinoCups : public TDestinoImpresion {
public:
    explicit TDestinoCups(QString nombre)
        : nombre_(std::move(nombre))
    {
    }

    void ImprimirPagina(int alto, const TDibujoPagina& dibujar) override;
    bool EnviarCrudo(const QByteArray& bytes) override;

private:
    QString nombre_;
};
