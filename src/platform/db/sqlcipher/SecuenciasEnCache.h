#pragma once

// Private to the SQLCipher driver.

#include "platform/db/sqlcipher/SqlCipher.h"

// Keeps the AUTOINCREMENT counters' pages (sqlite_sequence) in a connection's page cache through
// a long write transaction. When the cache fills, SQLite writes its least recently used dirty
// pages to the WAL before the commit; a page so written and changed again (an early download
// stores into an AUTOINCREMENT table, so do later ones) is overwritten in place, and the commit
// then reads back every WAL frame after its first copy to compute their checksums again: a full
// synchronisation's whole WAL. Reading the counters now and then moves their pages to the front
// of the cache's list, so they are written once, with the commit.
class TSecuenciasEnCache {
public:
    explicit TSecuenciasEnCache(sqlite3* db)
        : db_(db)
    {
    }
    ~TSecuenciasEnCache();
    TSecuenciasEnCache(const TSecuenciasEnCache&) = delete;
    TSecuenciasEnCache& operator=(const TSecuenciasEnCache&) = delete;

    // After each statement run: inside a transaction, every SentenciasPorLectura statements
    // reads the counters (nothing when the file has none).
    void TrasSentencia();

    // A statement writes a few pages; the 16 MiB cache holds 16,384 pages of 1 KiB.
    static constexpr int SentenciasPorLectura = 1000;

private:
    void Leer();

    sqlite3* db_;
    sqlite3_stmt* lectura_ = nullptr;
    int sentencias_ = 0;
};
