#pragma once

#include "platform/soap/Ajustes.h"

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace soap {

// Why a transfer was broken off.
enum class Corte { Ninguno, SinAvance, Lenta, Plazo, Techo, Detenida, Excesiva, Rechazada };

// The watch of one call's transfer, on the thread that makes it. It tells a stalled office from
// a slow healthy one:
// - no progress for the phase's time-out (connect, send, receive) ends the call (SinAvance);
// - once the reply arrives it must keep `pisoBytesPorSegundo` over each window of the receive
//   time-out (Lenta); a reply that keeps that pace is never cut for its length;
// - the deadline (`totalMs`, Plazo) counts the time spent waiting for the office to start
//   answering: until the reply's first byte, plus that same waiting of every call made while
//   this one is open (a reader that makes calls as rows arrive);
// - the ceiling (`techoMs`, Techo) bounds the call's whole time, whatever arrives.
// A call made while another is open on the thread is also held to the deadline and ceiling of
// the calls that enclose it. The time the reply's reader spends on what arrived counts for
// neither the time-outs nor the pace.
class TVigilanciaLlamada {
public:
    using Reloj = std::chrono::steady_clock;

    explicit TVigilanciaLlamada(const TiemposEspera& tiempos);
    // Hands its waiting to the call that encloses it.
    ~TVigilanciaLlamada();
    TVigilanciaLlamada(const TVigilanciaLlamada&) = delete;
    TVigilanciaLlamada& operator=(const TVigilanciaLlamada&) = delete;

    // The transfer's progress: bytes of the reply body received, of the request to send and
    // sent. Ninguno while the call may go on.
    Corte Revisar(qint64 recibido, qint64 porEnviar, qint64 enviado);
    // The deadline and ceiling of this call and of those that enclose it.
    Corte RevisarPlazos();
    // A piece of the reply body arrived; the reader took `leyendo` over it.
    void Llego();
    void Leido(Reloj::duration leyendo);

    // The deadline or ceiling that ended the call, in milliseconds.
    int LimiteAgotadoMs() const { return limiteAgotadoMs_; }
    const TiemposEspera& Tiempos() const { return tiempos_; }

private:
    Reloj::duration Espera(Reloj::time_point ahora) const;
    Corte RevisarPlazos(Reloj::time_point ahora);
    Corte RevisarRitmo(Reloj::time_point ahora, qint64 recibido);
    void MarcarLlegada(Reloj::time_point ahora);

    TiemposEspera tiempos_;
    TVigilanciaLlamada* padre_;
    TVigilanciaLlamada* hija_ = nullptr;
    Reloj::time_point inicio_ = Reloj::now();
    std::optional<Reloj::time_point> llegada_; // the reply's first byte
    Reloj::duration esperaHijas_ {}; // the waiting of the calls made while open, ended
    Reloj::time_point ultimoAvance_ = inicio_;
    Reloj::duration leyendo_ {};
    qint64 enviado_ = 0;
    qint64 recibido_ = 0;
    // The window over which the pace is measured: its start, and the bytes and reading time
    // at its start.
    Reloj::time_point ventana_ = inicio_;
    qint64 recibidoVentana_ = 0;
    Reloj::duration leyendoVentana_ {};
    int limiteAgotadoMs_ = 0;
};

}
