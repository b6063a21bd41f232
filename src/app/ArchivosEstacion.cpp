#include "app/ArchivosEstacion.h"

#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/manager/PuertaClaveGerente.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "printing/DestinoImpresion.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The files of `carpeta` whose names match `patrones`, 0600; the folder itself 0700.
void Privatizar(const QString& carpeta, const QStringList& patrones)
{
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
        return;
    HacerCarpetaPrivada(carpeta);
    const QDir dir(carpeta);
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
            QStringLiteral("BD_*.zip") });
    const QFileInfo base(RutaArchivoBD());
    Privatizar(base.absolutePath(),
        { base.fileName(), base.fileName() + QStringLiteral("-wal"),
            base.fileName() + QStringLiteral("-shm"),
            base.fileName() + QStringLiteral("-journal") });
    Privatizar(CarpetaSpool(), { QStringLiteral("*") });
}
