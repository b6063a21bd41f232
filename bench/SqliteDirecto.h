#pragma once

#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

// The bare C API as the benchmarks' references use it: any failure ends the run with its message.

inline void Verificar(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The encrypted file as the program's driver opens it (key, AES-128).
inline sqlite3* AbrirDirecto(const QString& archivo, const char* clave)
{
    sqlite3* db = nullptr;
    Verificar(db, sqlite3_open(archivo.toUtf8().constData(), &db));
    Verificar(db, sqlite3_key(db, clave, int(qstrlen(clave))));
    Verificar(db, sqlite3_exec(db, "PRAGMA cipher = 'aes-128-cbc'", nullptr, nullptr, nullptr));
    return db;
}

inline sqlite3_stmt* Preparar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    Verificar(db, sqlite3_prepare_v2(db, sql, -1, &s, nullptr));
    return s;
}
