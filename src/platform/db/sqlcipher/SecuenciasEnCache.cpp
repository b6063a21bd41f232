#include "platform/db/sqlcipher/SecuenciasEnCache.h"

TSecuenciasEnCache::~TSecuenciasEnCache()
{
    SqlCipher().finalize(lectura_);
}

void TSecuenciasEnCache::TrasSentencia()
{
    if (SqlCipher().get_autocommit(db_)) {
        sentencias_ = 0;
        return;
    }
    if (++sentencias_ < SentenciasPorLectura)
        return;
    sentencias_ = 0;
    Leer();
}

void TSecuenciasEnCache::Leer()
{
    // The table appears with the file's first AUTOINCREMENT table: until then there is nothing
    // to keep, and the statement is prepared again at the next turn.
    if (!lectura_
        && SqlCipher().prepare_v2(
               db_, "SELECT count(*) FROM sqlite_sequence", -1, &lectura_, nullptr)
            != SQLITE_OK) {
        SqlCipher().finalize(lectura_);
        lectura_ = nullptr;
        return;
    }
    // A read that fails changes nothing: the transaction goes on as it was.
    SqlCipher().step(lectura_);
    SqlCipher().reset(lectura_);
}
