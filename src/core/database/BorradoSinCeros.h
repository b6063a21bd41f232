#pragma once

// While it lives, the calling thread's SQLite connection leaves the pages and cells it frees as
// they were instead of overwriting them with zeros (secure_delete off; this SQLite, 3.15, has no
// mode that would still clear the pages it writes anyway). This SQLCipher is built to overwrite
// everything it frees, and inside a savepoint (or a statement that keeps a statement journal)
// SQLite keeps the original of every page written there in the savepoint's journal, which it
// holds in memory, since its temporary files never reach the disk unencrypted: a download that
// replaces or deletes a large stored scope would hold a copy of every page of it until the
// savepoint ends. The setting comes back on at its end. Nothing in SQL Server mode.
class TBorradoSinCeros {
public:
    TBorradoSinCeros();
    ~TBorradoSinCeros();
    TBorradoSinCeros(const TBorradoSinCeros&) = delete;
    TBorradoSinCeros& operator=(const TBorradoSinCeros&) = delete;

private:
    bool activo_ = false; // secure_delete was on and is off until the end
};
