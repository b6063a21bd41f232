/*
 * Chooses where a printout goes and runs the drawing on it. A name opens the file spool, a CUPS
 * printer or nothing, and PintarEnImpresora wraps the painter's start and end around the drawing.
 * The spool exists only while the shared folder is set, so that comes before listing or opening.
 */
#include "printing/DestinoImpresion.h"

#include "printing/DestinoArchivo.h"
#include "printing/DestinoCups.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString carpetaSpool;

}

void PintarEnImpresora(QPrinter& impresora, const TDibujoPagina& dibujar)
{
    QPainter pintor;
    if (!pintor.begin(&impresora))
        throw EErrorImpresion("the printer did not start a page: "
            + (impresora.printerName() + impresora.outputFileName()).toStdString());
    try {
        dibujar(pintor, QRect(0, 0, impresora.width(), impresora.height()));
    } catch (...) {
        // Aborted before the exception leaves, since the painter's destructor would otherwise end
        // a half-drawn page as a normal one.
        impresora.abort();
        throw;
    }
    if (!pintor.end())
        throw EErrorImpresion("the printer did not finish the page");
}

void EstablecerCarpetaSpool(const QString& carpeta)
{
    carpetaSpool = carpeta;
}

QString CarpetaSpool()
{
    return carpetaSpool;
}

QStringList ImpresorasDisponibles()
{
    QStringList nombres = QPrinterInfo::availablePrinterNames();
    if (!carpetaSpool.isEmpty())
        nombres.append(QString::fromLatin1(NombreImpresoraSpool));
    return nombres;
}

std::unique_ptr<TDestinoImpresion> AbrirDestino(const QString& nombre)
{
    // Checked first, so the spool wins over an installed printer of the same name.
    if (!carpetaSpool.isEmpty() && nombre == QLatin1String(NombreImpresoraSpool))
        return std::make_unique<TDestinoSpool>(carpetaSpool);
    if (!nombre.isEmpty() && !QPrinterInfo::printerInfo(nombre).isNull())
        return std::make_unique<TDestinoCups>(nombre);
    // An empty name or an unknown printer ends here, so callers must check for null.
    return nullptr;
}

std::unique_ptr<TDestinoImpresion> DestinoPdf(const QString& archivo)
{
    return std::make_unique<TDestinoPdf>(archivo);
}
