/*
 * Narrows the access rights of files already on disk. Privatizar takes a folder, name patterns and
 * whether the folder is the program's own; HacerPrivadosArchivosEstacion calls it for the program,
 * database, printed invoice and spool folders in turn.
 */
#include "app/ArchivosEstacion.h"

#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/manager/PuertaClaveGerente.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "printing/DestinoImpresion.h"
#include "printing/FacturaImpresa.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether the folder itself is made private, or only the files in it.
enum class TCarpeta { Propia, Ajena };

// The files of `carpeta` whose names match `patrones`, 0600; the folder 0700 when it is the
// program's own.
void Privatizar(const QString& carpeta, const QStringList& patrones, TCarpeta tipo)
{
    // An empty path must stop here: QDir reads it as the current directory, whose matching files
    // would then be changed.
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
        return;
    if (tipo == TCarpeta::Propia)
        HacerCarpetaPrivada(carpeta);
    const QDir dir(carpeta);
    // Without QDir::Hidden, entryList would pass over dot files. The listing does not go into
    // subfolders.
    for (const QString& nombre : dir.entryList(patrones, QDir::Files | QDir::Hidden))
        HacerPrivado(dir.filePath(nombre));
}

}

void HacerPrivadosArchivosEstacion()
{
    Privatizar(CarpetaPrograma(),
        { QStringLiteral("Configuracion.ini"), QString::fromLatin1(ArchivoLogOperaciones),
            QString::fromLatin1(ArchivoLogExcepciones),
            QString::fromLatin1(ArchivoEsperaClaveGerente), QStringLiteral("LOGS_*.zip"),
            QStringLiteral("BD_*.zip") },
        TCarpeta::Propia);
    // The journal names are the whole database name plus a suffix: datos.db gives datos.db-wal,
    // datos.db-shm and datos.db-journal.
    const QFileInfo base(RutaArchivoBD());
    Privatizar(base.absolutePath(),
        { base.fileName(), base.fileName() + QStringLiteral("-wal"),
            base.fileName() + QStringLiteral("-shm"),
            base.fileName() + QStringLiteral("-journal") },
        TCarpeta::Ajena);
    Privatizar(CarpetaFacturasImpresas(), { QStringLiteral("Factura-*.pdf") }, TCarpeta::Propia);
    Privatizar(CarpetaSpool(), { QStringLiteral("*") }, TCarpeta::Ajena);
}
