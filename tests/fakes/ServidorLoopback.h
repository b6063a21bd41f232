#pragma once

#include <httplib.h>

#include <thread>

// An HTTP server on 127.0.0.1 at a free port, serving on a thread of its own. The fakes add
// their routes to `servidor` before Iniciar.
class ServidorLoopback {
public:
    ServidorLoopback() = default;
    ServidorLoopback(const ServidorLoopback&) = delete;
    ServidorLoopback& operator=(const ServidorLoopback&) = delete;
    ~ServidorLoopback() { Detener(); }

    // Binds a free port, widens the listen backlog and serves until Detener. `nombre` names the
    // fake in the error thrown when no port can be had.
    void Iniciar(const char* nombre);
    // Stops serving and waits for the thread; later calls find nothing listening.
    void Detener();
    int Puerto() const { return puerto_; }

    httplib::Server servidor;

private:
    std::thread hilo_;
    int puerto_ = 0;
};
