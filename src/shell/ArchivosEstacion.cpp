/*
 * Hands four folders in turn to HacerPrivadosEnCarpeta: the program's, the database's, the printed
 * invoices' and the spool's. Each goes with a test that picks file names in it and a flag for
 * whether the folder itself changes too. Three of the tests come from wildcard lists through
 * Nombres; the spool supplies its own, EsTrabajoSpool.
 */
#include "shell/ArchivosEstacion.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/manager/PuertaClaveGerente.h"
#include "documents/FacturaImpresa.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "printing/DestinoArchivo.h"
#include "printing/DestinoImpresion.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace {

// Whether the folder itself is made private, or only the program's files in it.
enum class TCarpeta { Propia, Ajena };

// The file names that match one of the wildcard `patrones`.
std::function<bool(const QString&)> Nombres(const QStringList& patrones)
{
    // Compiled once here and copied into the returned closure, so the test outlives both this call
    // and the pattern list.
    std::vector<QRegularExpression> expresiones;
    for (const QString& patron : patrones)
        expresiones.push_back(QRegularExpression::fromWildcard(patron, Qt::CaseSensitive));
    return [expresiones](const QString& nombre) {
        for (const QRegularExpression& e : expresiones)
            if (e.match(nombre).hasMatch())
                return true;
        return false;
    };
}

void Privatizar(
    const QString& carpeta, const std::function<bool(const QString&)>& propio, TCarpeta tipo)
{
    // An empty path is skipped here, so the call below gets a named folder.
    if (!carpeta.isEmpty())
        HacerPrivadosEnCarpeta(carpeta, tipo == TCarpeta::Propia, propio);
}

}

void HacerPrivadosArchivosEstacion()
{
    Privatizar(CarpetaPrograma(),
        Nombres({ QStringLiteral("Configuracion.ini"), QString::fromLatin1(ArchivoLogOperaciones),
            QString::fromLatin1(ArchivoLogExcepciones),
            QString::fromLatin1(ArchivoEsperaClaveGerente), QStringLiteral("LOGS_*.zip"),
            QStringLiteral("BD_*.zip") }),
        TCarpeta::Propia);
    // The side files take the database's own name: for tienda.db they are tienda.db-wal,
    // tienda.db-shm and tienda.db-journal.
    const QFileInfo base(RutaArchivoBD());
    Privatizar(base.absolutePath(),
        Nombres({ base.fileName(), base.fileName() + QStringLiteral("-wal"),
            base.fileName() + QStringLiteral("-shm"),
            base.fileName() + QStringLiteral("-journal") }),
        TCarpeta::Ajena);
    Privatizar(
        CarpetaFacturasImpresas(), Nombres({ QStringLiteral("Factura-*.pdf") }), TCarpeta::Propia);
    Privatizar(CarpetaSpool(), EsTrabajoSpool, TCarpeta::Ajena);
}
