#pragma once

#include <QString>

#include <vector>

// A list answer: the status element (`estado`, `mensaje`) followed by `filas`.
template <class T>
std::vector<T> RespuestaCon(std::vector<T> filas, int estado = 0, const QString& mensaje = {})
{
    T cabecera;
    cabecera.IdRespuesta = estado;
    cabecera.MensajeRespuesta = mensaje;
    filas.insert(filas.begin(), cabecera);
    return filas;
}
