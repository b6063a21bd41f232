#pragma once

#include <httplib.h>

#include <memory>
#include <thread>

// An HTTP server on 127.0.0.1 at a free port, serving on a thread of its own. The fakes add
// their routes to `servidor` before Iniciar. An httplib::SSLServer given at construction serves
// HTTPS instead.
class ServidorLoopback {
public:
    explicit ServidorLoopback(
        std::unique_ptr<httplib::Server> propio = std::make_unique<httplib::Server>())
        : propio_(std::move(propio))
        , servidor(*propio_)
    {
    }
    ServidorLoopback(const ServidorLoopback&) = delete;
    ServidorLoopback& operator=(const ServidorLoopback&) = delete;
    ~ServidorLoopback() { Detener(); }

    // Binds `preferido` when it is free, otherwise any free port, widens the listen backlog and
    // serves until Detener. `nombre` names the fake in the error thrown when no port can be had.
    void Iniciar(const char* nombre, int preferido = 0);
    // Stops serving and waits for the thread; later calls find nothing listening.
    void Detener();
    int Puerto() const { return puerto_; }

private:
    std::unique_ptr<httplib::Server> propio_;

public:
    httplib::Server& servidor;

private:
    std::thread hilo_;
    int puerto_ = 0;
};
