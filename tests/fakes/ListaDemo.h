#pragma once

#include "FakeCentral.h"

#include <QString>

#include <vector>

// The shape every list operation of the demo account shares, for the demo's area files.
namespace CuentaDemo {

inline const QString Exito = QStringLiteral("Exito!");
inline const QString Rechazo = QStringLiteral("Usuario o contraseña incorrectos.");

// The account key, user and password of the request are those of a demo user.
bool CredencialesValidas(const PeticionRecibida& p);
// The request comes from the user of the second seller (Usuario3).
bool DelSegundoVendedor(const PeticionRecibida& p);

// A list operation: the status element and the rows for the demo credentials, a refusing status
// element otherwise.
template <class T>
void Lista(
    FakeCentral& central, const QString& endpoint, const QString& operacion, std::vector<T> filas)
{
    central.Manejar(endpoint, operacion, [operacion, filas](const PeticionRecibida& p) {
        const bool valida = CredencialesValidas(p);
        T estado;
        estado.IdRespuesta = valida ? 0 : 1;
        estado.MensajeRespuesta = valida ? Exito : Rechazo;
        std::vector<T> lista { estado };
        if (valida)
            lista.insert(lista.end(), filas.begin(), filas.end());
        return RespuestaFake::Con(operacion, lista);
    });
}

}
