/*
 * Prints to an installed printer by two separate routes: drawn pages go through QPrinter, raw
 * bytes go to CUPS itself. The raw route creates a job, opens one document in it, writes the bytes
 * and closes it, in that order, through functions looked up at run time.
 */
#include "printing/DestinoCups.h"

#include "platform/rtl/BibliotecaDiferida.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// CUPS's functions for a raw job, from the library opened on the first raw job (the program's
// start does not load it).
struct TCups {
    decltype(&cupsCreateJob) CreateJob;
    decltype(&cupsStartDocument) StartDocument;
    decltype(&cupsCancelJob2) CancelJob2;
    decltype(&cupsWriteRequestData) WriteRequestData;
    decltype(&cupsFinishDocument) FinishDocument;
};

// Both statics are set up once, on the first call; biblioteca must come first, since the pointers
// in cups are looked up in it.
const TCups& Cups()
{
    static const TBibliotecaDiferida biblioteca("libcups.so.2");
    static const TCups cups { TOVANEL_FUNCION_DIFERIDA(biblioteca, cupsCreateJob),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, cupsStartDocument),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, cupsCancelJob2),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, cupsWriteRequestData),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, cupsFinishDocument) };
    return cups;
}

}

void TDestinoCups::ImprimirPagina(int, const TDibujoPagina& dibujar)
{
    QPrinter impresora(QPrinterInfo::printerInfo(nombre_), QPrinter::HighResolution);
    const QList<int> resoluciones = QPrinterInfo::printerInfo(nombre_).supportedResolutions();
    if (!resoluciones.isEmpty())
        impresora.setResolution(resoluciones.first());
    PintarEnImpresora(impresora, dibujar);
}

bool TDestinoCups::EnviarCrudo(const QByteArray& bytes)
{
    const QByteArray nombre = nombre_.toUtf8();
    const int trabajo
        = Cups().CreateJob(CUPS_HTTP_DEFAULT, nombre.constData(), NombreTrabajoCrudo, 0, nullptr);
    if (trabajo == 0)
        return false;
    if (Cups().StartDocument(
            CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, NombreTrabajoCrudo, CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // The job already exists, so it is cancelled rather than left in the queue without a
        // document.
        Cups().CancelJob2(CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, 0);
        return false;
    }
    const bool escrito
        = Cups().WriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
        == HTTP_STATUS_CONTINUE;
    // FinishDocument stands first in the condition so that the document is closed even after a
    // failed write.
    return Cups().FinishDocument(CUPS_HTTP_DEFAULT, nombre.constData()) == IPP_STATUS_OK && escrito;
}
