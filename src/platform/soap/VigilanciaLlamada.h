#pragma once

#include "platform/soap/Ajustes.h"

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace soap {

// Why a transfer was broken off.
enum class Corte {
    Ninguno,
    SinAvance,
    Lenta,
    Goteo,
    Plazo,
    Techo,
    Detenida,
    Excesiva,
    Codificacion,
    Rechazada
};

// The watch of one call's transfer, on the thread that makes it. It tells a stalled office from
// a slow healthy one:
// - no progress for the phase's time-out (connect, send, receive) ends the call (SinAvance);
// - once the reply arrives it must keep `pisoBytesPorSegundo` over each window of the receive
//   time-out (Lenta), and, once it has lasted `graciaRitmoMs`, an average of
//   `ritmoMedioBytesPorSegundo` since its first byte (Goteo);
// - the deadline (`totalMs`, Plazo) counts the time spent waiting for the office to start
//   answering: until the reply's first byte;
// - the ceiling (`techoMs`, Techo) bounds the call's whole time, whatever arrives.
// Each call has its own: a call made while another is open (a reader that makes calls as rows
// arrive) is the reader's time for the enclosing one. The time the reply's reader spends on what
// arrived counts for none of them.
class TVigilanciaLlamada {
public:
    using Reloj = std::chrono::steady_clock;

    explicit TVigilanciaLlamada(const TiemposEspera& tiempos);

    // The transfer's progress: bytes of the reply body received, of the request to send and
    // sent. Ninguno while the call may go on.
    Corte Revisar(qint64 recibido, qint64 porEnviar, qint64 enviado);
    // The deadline and the ceiling.
    Corte RevisarPlazos();
    // A piece of the reply body arrived; the reader took `leyendo` over it.
    void Llego();
    void Leido(Reloj::duration leyendo);

    // The deadline or ceiling that ended the call, in milliseconds.
    int LimiteAgotadoMs() const { return limiteAgotadoMs_; }
    const TiemposEspera& Tiempos() const { return tiempos_; }

private:
    Corte RevisarPlazos(Reloj::time_point ahora);
    Corte RevisarRitmo(Reloj::time_point ahora, qint64 recibido);
    Corte RevisarPromedio(Reloj::time_point ahora, qint64 recibido) const;
    void MarcarLlegada(Reloj::time_point ahora);

    TiemposEspera tiempos_;
    Reloj::time_point inicio_ = Reloj::now();
    std::optional<Reloj::time_point> llegada_; // the reply's first byte
    Reloj::time_point ultimoAvance_ = inicio_;
    Reloj::duration leyendo_ {}; // the reader runs only once the reply arrives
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
