#include "printing/DestinoArchivo.h"

#include "platform/rtl/ArchivosPrivados.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr int ResolucionTicket = 203;
constexpr double AnchoRolloMm = 80;
constexpr double MmPorPulgada = 25.4;

void ImprimirPdf(const QString& archivo, int alto, const TDibujoPagina& dibujar)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(archivo);
    impresora.setResolution(ResolucionTicket);
    impresora.setFullPage(true);
    const double altoMm = std::max(alto, 1) * MmPorPulgada / ResolucionTicket;
    impresora.setPageSize(QPageSize(QSizeF(AnchoRolloMm, altoMm), QPageSize::Millimeter,
        QStringLiteral("Ticket"), QPageSize::ExactMatch));
    impresora.setPageMargins(QMarginsF(0, 0, 0, 0));
    PintarEnImpresora(impresora, dibujar);
}

// The file appears under its final name only once complete.
void Publicar(const QString& temporal, const QString& final)
{
    if (!QFile::rename(temporal, final)) {
        QFile::remove(temporal);
        throw EErrorImpresion("the spool file could not be written: " + final.toStdString());
    }
}

// The largest job number; numbers kept by the spool stay below it, so the next one never wraps.
constexpr qint64 NumeroMaximoSpool = 999'999'999'999'999'998;

QString SiguienteArchivo(const QString& carpetaSpool, const QString& nombre)
{
    CrearCarpetaPrivada(carpetaSpool);
    QDir carpeta(carpetaSpool);
    static const QRegularExpression numerado(QStringLiteral("^(\\d+)-"));
    qint64 ultimo = 0;
    for (const QString& existente : carpeta.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = numerado.match(existente);
        bool ok = false;
        const qint64 numero = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
        // A number out of the spool's range is not one of its jobs.
        if (ok && numero <= NumeroMaximoSpool)
            ultimo = std::max(ultimo, numero);
    }
    return carpeta.filePath(
        QStringLiteral("%1-%2").arg(ultimo + 1, 4, 10, QLatin1Char('0')).arg(nombre));
}

}

void TDestinoPdf::ImprimirPagina(int alto, const TDibujoPagina& dibujar)
{
    ImprimirPdf(archivo_, alto, dibujar);
}

void TDestinoSpool::ImprimirPagina(int alto, const TDibujoPagina& dibujar)
{
    PublicarEnSpool(carpeta_, QStringLiteral("pagina.pdf"),
        [&](const QString& archivo) { ImprimirPdf(archivo, alto, dibujar); });
}

bool TDestinoSpool::EnviarCrudo(const QByteArray& bytes)
{
    const QString ruta
        = SiguienteArchivo(carpeta_, QString::fromLatin1(NombreTrabajoCrudo) + ".raw");
    QSaveFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.write(bytes) == bytes.size()
        && archivo.commit() && HacerPrivado(ruta);
}

void PublicarEnSpool(const QString& carpeta, const QString& nombre,
    const std::function<void(const QString& archivo)>& escribir)
{
    const QString archivo = SiguienteArchivo(carpeta, nombre);
    const QString temporal = archivo + QStringLiteral(".part");
    escribir(temporal);
    HacerPrivado(temporal);
    Publicar(temporal, archivo);
}
