#pragma once

#include "printing/DestinoImpresion.h"

#include <functional>

// Pages as PDF files on ticket paper: an 80 mm roll at 203 dpi, cut to the drawing's height.
class TDestinoPdf : public TDestinoImpresion {
public:
    explicit TDestinoPdf(QString archivo)
        : archivo_(std::move(archivo))
    {
    }

    void ImprimirPagina(int alto, const TDibujoPagina& dibujar) override;
    bool EnviarCrudo(const QByteArray&) override { return false; }

private:
    QString archivo_;
};

// The file spool: every page and every raw job becomes the next numbered file of the folder,
// "0001-pagina.pdf", "0002-Printer Test.raw"... Files appear whole (written aside, then renamed).
class TDestinoSpool : public TDestinoImpresion {
public:
    explicit TDestinoSpool(QString carpeta)
        : carpeta_(std::move(carpeta))
    {
    }

    void ImprimirPagina(int alto, const TDibujoPagina& dibujar) override;
    bool EnviarCrudo(const QByteArray& bytes) override;

private:
    QString carpeta_;
};

// Has `escribir` write a file aside and publishes it whole as the next numbered file of the
// spool folder `carpeta`, named "NNNN-" + `nombre`. Throws EErrorImpresion when it cannot.
void PublicarEnSpool(const QString& carpeta, const QString& nombre,
    const std::function<void(const QString& archivo)>& escribir);
