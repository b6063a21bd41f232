#include "platform/soap/VigilanciaLlamada.h"

namespace soap {

namespace {

    // The innermost call open on this thread.
    thread_local TVigilanciaLlamada* abierta = nullptr;

    std::chrono::milliseconds Ms(int ms)
    {
        return std::chrono::milliseconds(ms);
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
    , padre_(abierta)
{
    if (padre_)
        padre_->hija_ = this;
    abierta = this;
}

TVigilanciaLlamada::~TVigilanciaLlamada()
{
    if (padre_) {
        padre_->esperaHijas_ += Espera(Reloj::now());
        padre_->hija_ = nullptr;
    }
    abierta = padre_;
}

TVigilanciaLlamada::Reloj::duration TVigilanciaLlamada::Espera(Reloj::time_point ahora) const
{
    return llegada_.value_or(ahora) - inicio_ + esperaHijas_
        + (hija_ ? hija_->Espera(ahora) : Reloj::duration {});
}

Corte TVigilanciaLlamada::RevisarPlazos()
{
    return RevisarPlazos(Reloj::now());
}

Corte TVigilanciaLlamada::RevisarPlazos(Reloj::time_point ahora)
{
    for (const TVigilanciaLlamada* v = this; v; v = v->padre_) {
        if (ahora - v->inicio_ > Ms(v->tiempos_.techoMs)) {
            limiteAgotadoMs_ = v->tiempos_.techoMs;
            return Corte::Techo;
        }
        if (v->Espera(ahora) > Ms(v->tiempos_.totalMs)) {
            limiteAgotadoMs_ = v->tiempos_.totalMs;
            return Corte::Plazo;
        }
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
    const double minimo
        = tiempos_.pisoBytesPorSegundo * std::chrono::duration<double>(transcurrido).count();
    if (double(recibido - recibidoVentana_) < minimo)
        return Corte::Lenta;
    ventana_ = ahora;
    recibidoVentana_ = recibido;
    leyendoVentana_ = leyendo_;
    return Corte::Ninguno;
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
