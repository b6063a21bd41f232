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
// Past its last number (999999999999999998) the numbering logs it once and starts a new series,
// "S2-0001-pagina.pdf", "S2-0002-Printer Test.raw"...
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

// The names a spooled page and a spooled delivery note take after their number.
inline constexpr const char* NombrePaginaSpool = "pagina.pdf";
inline constexpr const char* NombreRemisionSpool = "remision.pdf";

// Whether the file name is one the spool gives its jobs (or one being written): a number, maybe
// a series, and the name of a page, a delivery note or a raw job.
bool EsTrabajoSpool(const QString& Archivo);

// Has `escribir` write a file aside and publishes it whole as the next numbered file of the
// spool folder `carpeta`, named "NNNN-" + `nombre`. Throws EErrorImpresion when it cannot.
void PublicarEnSpool(const QString& carpeta, const QString& nombre,
    const std::function<void(const QString& archivo)>& escribir);
