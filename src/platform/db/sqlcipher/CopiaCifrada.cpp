/*
 * Builds the copy by attaching the destination to the source's connection and letting
 * sqlcipher_export write schema and rows across. CopiarBaseDatos checks both paths and removes a
 * failed copy, while Exportar runs the sequence between them: key the source, attach, choose the
 * cipher, then export, empty and stamp the version in one transaction, and detach. The helpers
 * name the copy by its schema, copia, so they work only while it is attached.
 */
#include "platform/db/sqlcipher/CopiaCifrada.h"

#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/BaseSQLite.h"

#include <QFile>

namespace {

void Adjuntar(TBaseSQLite& base, const QString& destino, const QString& clave)
{
    sqlite3_stmt* adjuntar = nullptr;
    if (SqlCipher().prepare_v2(
            base.Handle(), "ATTACH DATABASE ?1 AS copia KEY ?2", -1, &adjuntar, nullptr)
        != SQLITE_OK)
        base.Fallo();
    const QByteArray ruta = destino.toUtf8();
    const QByteArray llave = clave.toUtf8();
    // SQLITE_STATIC makes the engine keep these pointers instead of copying the bytes, so ruta and
    // llave must live until the step has run.
    SqlCipher().bind_text(adjuntar, 1, ruta.constData(), int(ruta.size()), SQLITE_STATIC);
    SqlCipher().bind_text(adjuntar, 2, llave.constData(), int(llave.size()), SQLITE_STATIC);
    const int rc = SqlCipher().step(adjuntar);
    // Finalized before rc is examined, so the statement is released on both outcomes.
    SqlCipher().finalize(adjuntar);
    if (rc != SQLITE_DONE)
        base.Fallo();
}

// Quotes a name for SQL text, doubling inner quotes: a"b becomes "a""b".
QString Identificador(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool ExisteColumna(TBaseSQLite& base, const TColumnaVaciada& c)
{
    const QByteArray sql = ("PRAGMA copia.table_info(" + Identificador(c.Tabla) + ")").toUtf8();
    sqlite3_stmt* columnas = nullptr;
    if (SqlCipher().prepare_v2(base.Handle(), sql.constData(), -1, &columnas, nullptr) != SQLITE_OK)
        base.Fallo();
    bool existe = false;
    while (!existe && SqlCipher().step(columnas) == SQLITE_ROW)
        existe
            = QString::fromUtf8(reinterpret_cast<const char*>(SqlCipher().column_text(columnas, 1)))
                  .compare(c.Columna, Qt::CaseInsensitive)
            == 0;
    SqlCipher().finalize(columnas);
    return existe;
}

void Vaciar(TBaseSQLite& base, const QList<TColumnaVaciada>& vaciar)
{
    for (const TColumnaVaciada& c : vaciar)
        if (ExisteColumna(base, c))
            base.Ejecutar(QStringLiteral("UPDATE copia.%1 SET %2 = NULL")
                              .arg(Identificador(c.Tabla), Identificador(c.Columna)));
}

void Exportar(
    const TParametrosSQLite& origen, const QString& destino, const QList<TColumnaVaciada>& vaciar)
{
    // CREATE lets the attached copy be made; the source is known to exist.
    TBaseSQLite base(origen.Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const bool cifrada = !origen.Encrypt.isEmpty();
    if (cifrada)
        base.Cifrar(origen.Encrypt, origen.Password);
    Adjuntar(base, ArchivoNuevoPrivado(destino), cifrada ? origen.Password : QString());
    // The cipher must be set before the copy's first page is written, hence ahead of the export.
    if (cifrada)
        base.Ejecutar(QStringLiteral("PRAGMA copia.cipher = '%1'")
                          .arg(QLatin1String(CipherDe(origen.Encrypt))));
    // Emptied values are overwritten with zeros, not left in free space.
    base.Ejecutar(QStringLiteral("PRAGMA copia.secure_delete = ON"));
    // One transaction: every table is read from the same snapshot of the source.
    base.Ejecutar(QStringLiteral("BEGIN"));
    base.Valor(QStringLiteral("SELECT sqlcipher_export('copia')"));
    Vaciar(base, vaciar);
    // sqlcipher_export does not carry user_version over, so it is read from main and set
    // separately.
    const QString version = base.Valor(QStringLiteral("PRAGMA main.user_version"));
    base.Ejecutar(QStringLiteral("PRAGMA copia.user_version = %1").arg(version.toLongLong()));
    base.Ejecutar(QStringLiteral("COMMIT"));
    // A database with an open transaction cannot be detached, so the COMMIT comes first.
    base.Ejecutar(QStringLiteral("DETACH DATABASE copia"));
}

}

void CopiarBaseDatos(
    const TParametrosSQLite& origen, const QString& destino, const QList<TColumnaVaciada>& vaciar)
{
    // Checked outside the try, because the handler deletes destino and must not reach a file that
    // was there before the call.
    if (QFile::exists(destino))
        throw EDatabaseError(QStringLiteral("El archivo ya existe: ") + destino);
    // Exportar opens with CREATE, so a mistyped source path would otherwise yield a new empty
    // database and a copy of it.
    if (!QFile::exists(origen.Database))
        throw EDatabaseError(QStringLiteral("No existe el archivo: ") + origen.Database);
    try {
        Exportar(origen, destino, vaciar);
    } catch (...) {
        QFile::remove(destino);
        QFile::remove(destino + QStringLiteral("-journal"));
        throw;
    }
}
