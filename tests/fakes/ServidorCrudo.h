#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <thread>

// A TCP server on 127.0.0.1 at a free port that serves one connection at a time on a thread of
// its own: it reads the HTTP request (headers and Content-Length body) and hands the connection
// to the test's script, which writes whatever bytes it likes, as slowly as it likes.
class ServidorCrudo {
public:
    class Conexion {
    public:
        // False once the client has gone or the server is stopping.
        bool Enviar(const QByteArray& bytes);
        bool Activa() const;
        // Bytes written so far on this connection.
        qint64 Enviados() const { return enviados_; }

    private:
        friend class ServidorCrudo;
        Conexion(int fd, const std::atomic<bool>& parar)
            : fd_(fd)
            , parar_(parar)
        {
        }
        int fd_;
        const std::atomic<bool>& parar_;
        qint64 enviados_ = 0;
    };

    explicit ServidorCrudo(std::function<void(Conexion&)> guion);
    ~ServidorCrudo();
    ServidorCrudo(const ServidorCrudo&) = delete;
    ServidorCrudo& operator=(const ServidorCrudo&) = delete;

    int Puerto() const { return puerto_; }
    // "http://127.0.0.1:<port>/" followed by `ruta`.
    QString Direccion(const QString& ruta) const;
    // Requests read so far.
    int Peticiones() const { return peticiones_.load(); }
    // Bytes the script wrote on the last connection.
    qint64 Enviados() const { return enviados_.load(); }

private:
    void Servir();
    bool LeerPeticion(int fd);

    std::function<void(Conexion&)> guion_;
    int escucha_ = -1;
    int puerto_ = 0;
    std::atomic<bool> parar_ { false };
    std::atomic<int> peticiones_ { 0 };
    std::atomic<qint64> enviados_ { 0 };
    std::thread hilo_;
};
