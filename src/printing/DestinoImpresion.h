#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;

// Name of every raw job (paper cut, cash drawer).
inline constexpr const char* NombreTrabajoCrudo = "Printer Test";

// A print device that could not start or finish a page.
class EErrorImpresion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Paints one page: the painter is active on the device; the rectangle is the page in device
// pixels.
using TDibujoPagina = std::function<void(QPainter&, const QRect&)>;

// Where tickets go: an installed printer, a PDF file or the file spool.
class TDestinoImpresion {
public:
    virtual ~TDestinoImpresion() = default;

    // Prints one page drawn by `dibujar`. `alto` is the height the drawing needs in device
    // pixels; destinations that cut their own paper (PDF, spool) size the page by it. Throws
    // EErrorImpresion when the device fails; the job is then aborted.
    virtual void ImprimirPagina(int alto, const TDibujoPagina& dibujar) = 0;

    // Sends `bytes` unchanged as one job named "Printer Test"; false when it was not accepted.
    virtual bool EnviarCrudo(const QByteArray& bytes) = 0;
};

// Draws on a set-up printer: begin, draw, end; a failure aborts the job and throws.
void PintarEnImpresora(QPrinter& impresora, const TDibujoPagina& dibujar);

// The file spool: when a folder is set, a printer of this name writes each page as a PDF and each
// raw job as a file of its bytes, numbered in order, into the folder. Empty switches it off.
inline constexpr const char* NombreImpresoraSpool = "TovanelSpool";
void EstablecerCarpetaSpool(const QString& carpeta);
QString CarpetaSpool();

// The printers to choose from: the installed ones in system order, then the spool when on.
QStringList ImpresorasDisponibles();

// The destination of that printer name; nullptr when no such printer exists.
std::unique_ptr<TDestinoImpresion> AbrirDestino(const QString& nombre);

// A destination that writes its pages to the PDF file `archivo` (the last page wins); it takes no
// raw jobs.
std::unique_ptr<TDestinoImpresion> DestinoPdf(const QString& archivo);
