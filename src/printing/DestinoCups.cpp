#include "printing/DestinoCups.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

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
        = cupsCreateJob(CUPS_HTTP_DEFAULT, nombre.constData(), NombreTrabajoCrudo, 0, nullptr);
    if (trabajo == 0)
        return false;
    if (cupsStartDocument(
            CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, NombreTrabajoCrudo, CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, 0);
        return false;
    }
    const bool escrito
        = cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
        == HTTP_STATUS_CONTINUE;
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, nombre.constData()) == IPP_STATUS_OK && escrito;
}
