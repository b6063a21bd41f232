#pragma once

// Private to the SQLCipher driver: with SqlCipher.h, the only headers that name SQLite's types.

#include "platform/db/sqlcipher/SqlCipher.h"

#include <QString>

// An open SQLite handle, closed with the object. Failures throw EDatabaseError with the engine's
// message.
class TBaseSQLite {
public:
    TBaseSQLite(const QString& ruta, int flags);
    ~TBaseSQLite();
    TBaseSQLite(const TBaseSQLite&) = delete;
    TBaseSQLite& operator=(const TBaseSQLite&) = delete;

    sqlite3* Handle() const { return db_; }

    // Keys the main database: `algoritmo` "aes-128" or "aes-256", `clave` the password.
    void Cifrar(const QString& algoritmo, const QString& clave);

    // Runs statements without parameters or rows.
    void Ejecutar(const QString& sql);
    // First column of the first row of a statement without parameters.
    QString Valor(const QString& sql);

    [[noreturn]] void Fallo() const;
    int CodigoError() const { return SqlCipher().errcode(db_); }

private:
    sqlite3* db_ = nullptr;
};

// Creates `ruta` empty and readable by the program's user only when it does not exist, so that
// SQLite, which gives a database's journal and write-ahead log the mode of its file, keeps all
// of them private; returns `ruta`. ":memory:" is returned as it is.
QString ArchivoNuevoPrivado(const QString& ruta);

// SQLCipher's name of the cipher for "aes-128" or "aes-256"; throws for anything else.
const char* CipherDe(const QString& algoritmo);
