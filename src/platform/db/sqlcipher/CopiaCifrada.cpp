#include "platform/db/sqlcipher/CopiaCifrada.h"

#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/BaseSQLite.h"

#include <QFile>

namespace {

void Adjuntar(TBaseSQLite& base, const QString& destino, const QString& clave)
{
    sqlite3_stmt* adjuntar = nullptr;
    if (sqlite3_prepare_v2(
            base.Handle(), "ATTACH DATABASE ?1 AS copia KEY ?2", -1, &adjuntar, nullptr)
        != SQLITE_OK)
        base.Fallo();
    const QByteArray ruta = destino.toUtf8();
    const QByteArray llave = clave.toUtf8();
    sqlite3_bind_text(adjuntar, 1, ruta.constData(), int(ruta.size()), SQLITE_STATIC);
    sqlite3_bind_text(adjuntar, 2, llave.constData(), int(llave.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(adjuntar);
    sqlite3_finalize(adjuntar);
    if (rc != SQLITE_DONE)
        base.Fallo();
}

void Exportar(const TParametrosSQLite& origen, const QString& destino)
{
    // CREATE lets the attached copy be made; the source is known to exist.
    TBaseSQLite base(origen.Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const bool cifrada = !origen.Encrypt.isEmpty();
    if (cifrada)
        base.Cifrar(origen.Encrypt, origen.Password);
    Adjuntar(base, destino, cifrada ? origen.Password : QString());
    if (cifrada)
        base.Ejecutar(QStringLiteral("PRAGMA copia.cipher = '%1'")
                          .arg(QLatin1String(CipherDe(origen.Encrypt))));
    // One transaction: every table is read from the same snapshot of the source.
    base.Ejecutar(QStringLiteral("BEGIN"));
    base.Valor(QStringLiteral("SELECT sqlcipher_export('copia')"));
    const QString version = base.Valor(QStringLiteral("PRAGMA main.user_version"));
    base.Ejecutar(QStringLiteral("PRAGMA copia.user_version = %1").arg(version.toLongLong()));
    base.Ejecutar(QStringLiteral("COMMIT"));
    base.Ejecutar(QStringLiteral("DETACH DATABASE copia"));
}

}

void CopiarBaseDatos(const TParametrosSQLite& origen, const QString& destino)
{
    if (QFile::exists(destino))
        throw EDatabaseError(QStringLiteral("El archivo ya existe: ") + destino);
    if (!QFile::exists(origen.Database))
        throw EDatabaseError(QStringLiteral("No existe el archivo: ") + origen.Database);
    try {
        Exportar(origen, destino);
    } catch (...) {
        QFile::remove(destino);
        QFile::remove(destino + QStringLiteral("-journal"));
        throw;
    }
}
