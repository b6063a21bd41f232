#pragma once

// While it lives, the calling thread's SQLite connection keeps up to `MiB` of decrypted pages:
// a report that reads a large window several times (a cash cut over a busy shift) decrypts each
// page once. The usual size comes back, and the pages above it are freed, when it ends. Nothing
// in SQL Server mode.
class TCacheLecturaAmplia {
public:
    explicit TCacheLecturaAmplia(int MiB);
    ~TCacheLecturaAmplia();
    TCacheLecturaAmplia(const TCacheLecturaAmplia&) = delete;
    TCacheLecturaAmplia& operator=(const TCacheLecturaAmplia&) = delete;

private:
    bool activa_ = false;
    int anterior_ = 0; // cache_size as it was: pages, or KiB when negative
};
