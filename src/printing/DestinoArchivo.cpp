#include "printing/DestinoArchivo.h"

#include "core/Logs.h"
#include "platform/rtl/ArchivosPrivados.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <compare>
#include <optional>
#include <set>

namespace {

constexpr int ResolucionTicket = 203;
const QString SufijoParcial = QStringLiteral(".part");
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

// The largest job number, and the largest series. Numbers and series kept by the spool stay
// within them, so the next job never wraps.
constexpr qint64 NumeroMaximoSpool = 999'999'999'999'999'998;

// A job's place: "0001-pagina.pdf" is job 1 of the first series, "S2-0001-pagina.pdf" job 1 of
// the second.
struct TLugarSpool {
    qint64 Serie = 1;
    qint64 Numero = 0;
    auto operator<=>(const TLugarSpool&) const = default;
};

// The place of a file of the spool; nothing for a name the spool does not give, or a number or
// series out of its range.
QRegularExpressionMatch Numerado(const QString& nombre)
{
    static const QRegularExpression numerado(QStringLiteral("^(?:S(\\d+)-)?(\\d+)-"));
    return numerado.match(nombre);
}

std::optional<TLugarSpool> LugarDe(const QString& nombre)
{
    const QRegularExpressionMatch m = Numerado(nombre);
    if (!m.hasMatch())
        return std::nullopt;
    const bool conSerie = !m.captured(1).isEmpty();
    bool serieOk = true;
    bool numeroOk = false;
    const qint64 serie = conSerie ? m.captured(1).toLongLong(&serieOk) : 1;
    const qint64 numero = m.captured(2).toLongLong(&numeroOk);
    if (!serieOk || !numeroOk || (conSerie && serie < 2) || serie > NumeroMaximoSpool
        || numero > NumeroMaximoSpool)
        return std::nullopt;
    return TLugarSpool { serie, numero };
}

QString NombreEnSpool(const TLugarSpool& lugar, const QString& nombre)
{
    const QString numero
        = QStringLiteral("%1-%2").arg(lugar.Numero, 4, 10, QLatin1Char('0')).arg(nombre);
    return lugar.Serie == 1 ? numero : QStringLiteral("S%1-").arg(lugar.Serie) + numero;
}

// The place after the last job of the folder. Past the last number the numbering starts a new
// series, and says so: the first job of a series is named only once.
TLugarSpool SiguienteLugar(const QStringList& nombres)
{
    TLugarSpool ultimo;
    std::set<qint64> series;
    for (const QString& nombre : nombres)
        if (const std::optional<TLugarSpool> lugar = LugarDe(nombre)) {
            ultimo = std::max(ultimo, *lugar);
            series.insert(lugar->Serie);
        }
    if (ultimo.Numero < NumeroMaximoSpool)
        return { ultimo.Serie, ultimo.Numero + 1 };
    TLugarSpool nuevo { ultimo.Serie + 1, 1 };
    // Only a folder that holds the last place of the last series: the first series not in it.
    if (ultimo.Serie == NumeroMaximoSpool)
        for (nuevo.Serie = 2; series.contains(nuevo.Serie); ++nuevo.Serie) { }
    EscribirLogExcepciones(QStringLiteral("El spool llegó a su último número de trabajo (%1); los "
                                          "trabajos siguientes empiezan la serie S%2")
                               .arg(NumeroMaximoSpool)
                               .arg(nuevo.Serie));
    return nuevo;
}

// The names the spool gives after a job's number; a page or note being written ends in ".part".
bool NombreDeTrabajo(QString nombre)
{
    if (nombre.endsWith(SufijoParcial))
        nombre.chop(SufijoParcial.size());
    return nombre == QLatin1String(NombrePaginaSpool)
        || nombre == QLatin1String(NombreRemisionSpool)
        || nombre == QLatin1String(NombreTrabajoCrudo) + QLatin1String(".raw");
}

QString SiguienteArchivo(const QString& carpetaSpool, const QString& nombre)
{
    CrearCarpetaPrivada(carpetaSpool);
    QDir carpeta(carpetaSpool);
    return carpeta.filePath(NombreEnSpool(SiguienteLugar(carpeta.entryList(QDir::Files)), nombre));
}

}

void TDestinoPdf::ImprimirPagina(int alto, const TDibujoPagina& dibujar)
{
    ImprimirPdf(archivo_, alto, dibujar);
}

void TDestinoSpool::ImprimirPagina(int alto, const TDibujoPagina& dibujar)
{
    PublicarEnSpool(carpeta_, QString::fromLatin1(NombrePaginaSpool),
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
    const QString temporal = archivo + SufijoParcial;
    escribir(temporal);
    HacerPrivado(temporal);
    Publicar(temporal, archivo);
}

bool EsTrabajoSpool(const QString& Archivo)
{
    return LugarDe(Archivo) && NombreDeTrabajo(Archivo.mid(Numerado(Archivo).capturedEnd(0)));
}
