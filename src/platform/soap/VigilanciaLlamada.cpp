#include "platform/soap/VigilanciaLlamada.h"

namespace soap {

namespace {

    std::chrono::milliseconds Ms(int ms)
    {
        return std::chrono::milliseconds(ms);
    }

    double Segundos(TVigilanciaLlamada::Reloj::duration d)
    {
        return std::chrono::duration<double>(d).count();
    }

    // Until the first byte goes out the connection may still be opening.
    int LimiteSinAvanceMs(const TiemposEspera& t, qint64 porEnviar, qint64 enviado)
    {
        if (porEnviar > 0 && enviado >= porEnviar)
            return t.recibirMs;
        return enviado == 0 ? t.conectarMs + t.enviarMs : t.enviarMs;
    }

}

TVigilanciaLlamada::TVigilanciaLlamada(const TiemposEspera& tiempos)
    : tiempos_(tiempos)
{
}

Corte TVigilanciaLlamada::RevisarPlazos()
{
    return RevisarPlazos(Reloj::now());
}

Corte TVigilanciaLlamada::RevisarPlazos(Reloj::time_point ahora)
{
    if (ahora - inicio_ - leyendo_ > Ms(tiempos_.techoMs)) {
        limiteAgotadoMs_ = tiempos_.techoMs;
        return Corte::Techo;
    }
    if (llegada_.value_or(ahora) - inicio_ > Ms(tiempos_.totalMs)) {
        limiteAgotadoMs_ = tiempos_.totalMs;
        return Corte::Plazo;
    }
    return Corte::Ninguno;
}

Corte TVigilanciaLlamada::Revisar(qint64 recibido, qint64 porEnviar, qint64 enviado)
{
    const auto ahora = Reloj::now();
    if (recibido > 0)
        MarcarLlegada(ahora);
    if (const Corte corte = RevisarPlazos(ahora); corte != Corte::Ninguno)
        return corte;
    if (enviado != enviado_ || recibido != recibido_) {
        enviado_ = enviado;
        recibido_ = recibido;
        ultimoAvance_ = ahora;
    } else if (ahora - ultimoAvance_ > Ms(LimiteSinAvanceMs(tiempos_, porEnviar, enviado))) {
        return Corte::SinAvance;
    }
    if (const Corte corte = RevisarPromedio(ahora, recibido); corte != Corte::Ninguno)
        return corte;
    return RevisarRitmo(ahora, recibido);
}

// The pace is judged once a window of the receive time-out (less the reader's time) has passed
// since the window started; a window that kept it starts the next.
Corte TVigilanciaLlamada::RevisarRitmo(Reloj::time_point ahora, qint64 recibido)
{
    if (!llegada_ || tiempos_.pisoBytesPorSegundo <= 0)
        return Corte::Ninguno;
    const auto transcurrido = ahora - ventana_ - (leyendo_ - leyendoVentana_);
    if (transcurrido < Ms(tiempos_.recibirMs))
        return Corte::Ninguno;
    if (double(recibido - recibidoVentana_) < tiempos_.pisoBytesPorSegundo * Segundos(transcurrido))
        return Corte::Lenta;
    ventana_ = ahora;
    recibidoVentana_ = recibido;
    leyendoVentana_ = leyendo_;
    return Corte::Ninguno;
}

// A reply still arriving after the grace must have averaged the pace since its first byte: one
// kept just above the floor is cut when the grace ends, not at the ceiling.
Corte TVigilanciaLlamada::RevisarPromedio(Reloj::time_point ahora, qint64 recibido) const
{
    if (!llegada_ || tiempos_.ritmoMedioBytesPorSegundo <= 0)
        return Corte::Ninguno;
    const auto transcurrido = ahora - *llegada_ - leyendo_;
    if (transcurrido < Ms(tiempos_.graciaRitmoMs))
        return Corte::Ninguno;
    return double(recibido) < tiempos_.ritmoMedioBytesPorSegundo * Segundos(transcurrido)
        ? Corte::Goteo
        : Corte::Ninguno;
}

void TVigilanciaLlamada::MarcarLlegada(Reloj::time_point ahora)
{
    if (llegada_)
        return;
    llegada_ = ahora;
    ventana_ = ahora;
    leyendoVentana_ = leyendo_;
}

void TVigilanciaLlamada::Llego()
{
    MarcarLlegada(Reloj::now());
}

void TVigilanciaLlamada::Leido(Reloj::duration leyendo)
{
    leyendo_ += leyendo;
    ultimoAvance_ = Reloj::now();
}

}
