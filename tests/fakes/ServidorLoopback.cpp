#include "ServidorLoopback.h"

#include <chrono>
#include <stdexcept>
#include <string>

void ServidorLoopback::Iniciar(const char* nombre, int preferido)
{
    socket_t escucha = -1;
    servidor.set_socket_options([&escucha](socket_t s) {
        // The connections of an earlier server on the port may still linger in TIME_WAIT.
        const int si = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
        escucha = s;
    });
    puerto_ = preferido > 0 && servidor.bind_to_port("127.0.0.1", preferido)
        ? preferido
        : servidor.bind_to_any_port("127.0.0.1");
    if (puerto_ <= 0)
        throw std::runtime_error(std::string(nombre) + ": no se pudo abrir un puerto en 127.0.0.1");
    // The library listens with a backlog of 5; concurrent calls beyond it would wait for a
    // SYN retransmission.
    ::listen(escucha, SOMAXCONN);
    hilo_ = std::thread([this] { servidor.listen_after_bind(); });
    while (!servidor.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ServidorLoopback::Detener()
{
    servidor.stop();
    if (hilo_.joinable())
        hilo_.join();
}
