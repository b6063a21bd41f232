/*
 * Tells whether a database file is encrypted and replaces a plain one with its encrypted copy. The
 * password text carries its algorithm, as in "aes-256:secret". Encryption writes a complete copy
 * beside the original and then renames it over it, so a failure before the rename leaves the
 * original untouched.
 */
#include "platform/db/sqlcipher/Cifrado.h"

#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/BaseSQLite.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct TContrasena {
    QString Algoritmo;
    QString Clave;
};

TContrasena LeerContrasena(const QString& contrasena)
{
    // Splits at the first colon only, so the password may hold others: "aes-128:a:b" gives
    // "aes-128" and "a:b".
    const qsizetype separador = contrasena.indexOf(u':');
    if (separador < 0)
        throw EDatabaseError(QStringLiteral("Contraseña de cifrado sin algoritmo"));
    return { contrasena.left(separador), contrasena.mid(separador + 1) };
}

bool EsSQLiteSinCifrar(const QString& ruta)
{
    QFile archivo(ruta);
    // A missing or empty file counts as plain, so EstadoCifrado answers for it without parsing the
    // password or opening a database.
    if (!archivo.exists() || archivo.size() == 0)
        return true;
    if (!archivo.open(QIODevice::ReadOnly))
        throw EDatabaseError(archivo.errorString() + QStringLiteral(" (") + ruta + ')');
    // A plain database starts with these 15 characters and a zero byte, 16 in all; in an encrypted
    // one they are not readable.
    return archivo.read(16) == QByteArray("SQLite format 3", 16);
}

void EliminarSiExiste(const QString& ruta)
{
    if (QFile::exists(ruta) && !QFile::remove(ruta))
        throw EDatabaseError(QStringLiteral("No se puede eliminar ") + ruta);
}

// Writes the encrypted copy of `origen` (a plain file, or nothing) to `destino`.
void EscribirCopiaCifrada(const QString& origen, const QString& destino, const TContrasena& c)
{
    const bool hayOrigen = QFileInfo::exists(origen);
    TBaseSQLite base(hayOrigen ? origen : QStringLiteral(":memory:"),
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_stmt* adjuntar = nullptr;
    // Path and password are bound as parameters, so quotes in them need no escaping.
    if (SqlCipher().prepare_v2(
            base.Handle(), "ATTACH DATABASE ?1 AS cifrada KEY ?2", -1, &adjuntar, nullptr)
        != SQLITE_OK)
        base.Fallo();
    // The file is created before the step below attaches it; otherwise SQLite would create it with
    // its default permissions.
    const QByteArray rutaDestino = ArchivoNuevoPrivado(destino).toUtf8();
    const QByteArray clave = c.Clave.toUtf8();
    // SQLITE_STATIC means SQLite does not copy the bytes, so both arrays must live until the
    // statement is finalized.
    SqlCipher().bind_text(
        adjuntar, 1, rutaDestino.constData(), int(rutaDestino.size()), SQLITE_STATIC);
    SqlCipher().bind_text(adjuntar, 2, clave.constData(), int(clave.size()), SQLITE_STATIC);
    const int rc = SqlCipher().step(adjuntar);
    SqlCipher().finalize(adjuntar);
    if (rc != SQLITE_DONE)
        base.Fallo();
    // The cipher has to be chosen before the export writes the first pages of the attached
    // database.
    base.Ejecutar(
        QStringLiteral("PRAGMA cifrada.cipher = '%1'").arg(QLatin1String(CipherDe(c.Algoritmo))));
    base.Valor(QStringLiteral("SELECT sqlcipher_export('cifrada')"));
    // The export leaves the header's user version behind; writing it also gives a new file its
    // first page.
    const QString version = base.Valor(QStringLiteral("PRAGMA main.user_version"));
    base.Ejecutar(QStringLiteral("PRAGMA cifrada.user_version = %1").arg(version.toLongLong()));
    base.Ejecutar(QStringLiteral("DETACH DATABASE cifrada"));
}

// Makes the rename itself durable, as the folder holds the new entry. It is best effort: by then
// the file is already replaced, so a failure is not reported.
void SincronizarCarpeta(const QString& ruta)
{
    const int carpeta = ::open(
        QFile::encodeName(QFileInfo(ruta).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (carpeta < 0)
        return;
    ::fsync(carpeta);
    ::close(carpeta);
}

}

QString EstadoCifrado(const QString& ruta, const QString& contrasena)
{
    if (EsSQLiteSinCifrar(ruta))
        return QString::fromLatin1(EstadoSinCifrar);
    const TContrasena c = LeerContrasena(contrasena);
    TBaseSQLite base(ruta, SQLITE_OPEN_READONLY);
    base.Cifrar(c.Algoritmo, c.Clave);
    try {
        // The first real read, where a wrong key shows up: the decrypted page does not look like a
        // database and the engine gives SQLITE_NOTADB. Other errors, such as a lock, are rethrown
        // rather than taken for a wrong password.
        base.Valor(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const EDatabaseError&) {
        if (base.CodigoError() == SQLITE_NOTADB)
            return QString::fromLatin1(EstadoCifradoOtraClave);
        throw;
    }
    return base.Valor(QStringLiteral("PRAGMA cipher"));
}

void CifrarArchivo(const QString& ruta, const QString& contrasena)
{
    const TContrasena c = LeerContrasena(contrasena);
    // Placed beside the original so that both are on the same file system, where rename replaces
    // the file in one step.
    const QString temporal = ruta + QStringLiteral("-cifrando");
    // Leftovers of an interrupted run are incomplete copies: the original is still whole.
    EliminarSiExiste(temporal);
    EliminarSiExiste(temporal + QStringLiteral("-journal"));
    try {
        // The connection is closed when this returns, so the copy is complete before it takes the
        // original's name.
        EscribirCopiaCifrada(ruta, temporal, c);
        if (std::rename(
                QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData())
            != 0)
            throw EDatabaseError(QStringLiteral("No se puede reemplazar ") + ruta);
    } catch (...) {
        // Covers a failed copy and a failed rename alike; the original has not been replaced in
        // either case.
        QFile::remove(temporal);
        throw;
    }
    SincronizarCarpeta(ruta);
}
