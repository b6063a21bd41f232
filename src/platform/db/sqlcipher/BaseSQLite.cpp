/*
 * Wraps a SQLite connection of the SQLCipher library, from opening and keying to running simple
 * statements, with engine errors thrown as EDatabaseError. On an encrypted database, Cifrar must
 * come before any statement that reads it.
 */
#include "platform/db/sqlcipher/BaseSQLite.h"

#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/ArchivosPrivados.h"

TBaseSQLite::TBaseSQLite(const QString& ruta, int flags)
{
    const int rc = SqlCipher().open_v2(ruta.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. The message is copied from it
        // first, and it is closed here because the destructor does not run when a constructor
        // throws.
        const QString mensaje = db_ ? QString::fromUtf8(SqlCipher().errmsg(db_))
                                    : QString::fromUtf8(SqlCipher().errstr(rc));
        SqlCipher().close_v2(db_);
        throw EDatabaseError(mensaje + QStringLiteral(" (") + ruta + QStringLiteral(")"));
    }
    // A lock held by another connection is waited for up to 5000 ms before the statement fails as
    // busy.
    SqlCipher().busy_timeout(db_, 5000);
}

TBaseSQLite::~TBaseSQLite()
{
    SqlCipher().close_v2(db_);
}

void TBaseSQLite::Fallo() const
{
    throw EDatabaseError(QString::fromUtf8(SqlCipher().errmsg(db_)));
}

void TBaseSQLite::Cifrar(const QString& algoritmo, const QString& clave)
{
    const char* cipher = CipherDe(algoritmo);
    const QByteArray bytes = clave.toUtf8();
    if (SqlCipher().key(db_, bytes.constData(), int(bytes.size())) != SQLITE_OK)
        Fallo();
    Ejecutar(QStringLiteral("PRAGMA cipher = '%1'").arg(QLatin1String(cipher)));
}

void TBaseSQLite::Ejecutar(const QString& sql)
{
    char* error = nullptr;
    if (SqlCipher().exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The engine allocates this text, so it is copied and then freed before throwing.
        const QString mensaje = QString::fromUtf8(error ? error : SqlCipher().errmsg(db_));
        SqlCipher().free(error);
        throw EDatabaseError(mensaje);
    }
}

QString TBaseSQLite::Valor(const QString& sql)
{
    sqlite3_stmt* sentencia = nullptr;
    if (SqlCipher().prepare_v2(db_, sql.toUtf8().constData(), -1, &sentencia, nullptr) != SQLITE_OK)
        Fallo();
    const int rc = SqlCipher().step(sentencia);
    // The column's text belongs to the statement and is copied before finalize. No row and an SQL
    // NULL both give a null string.
    const QString valor = rc == SQLITE_ROW
        ? QString::fromUtf8(reinterpret_cast<const char*>(SqlCipher().column_text(sentencia, 0)))
        : QString();
    // Finalized before the error check so that a failed step does not leak the statement; the
    // connection still holds the error for Fallo.
    SqlCipher().finalize(sentencia);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fallo();
    return valor;
}

const char* CipherDe(const QString& algoritmo)
{
    if (algoritmo.compare(QLatin1String("aes-128"), Qt::CaseInsensitive) == 0)
        return "aes-128-cbc";
    if (algoritmo.compare(QLatin1String("aes-256"), Qt::CaseInsensitive) == 0)
        return "aes-256-cbc";
    throw EDatabaseError(QStringLiteral("Algoritmo de cifrado no soportado: ") + algoritmo);
}

QString ArchivoNuevoPrivado(const QString& ruta)
{
    if (!ruta.isEmpty() && ruta != QLatin1String(":memory:"))
        CrearArchivoPrivado(ruta);
    return ruta;
}
