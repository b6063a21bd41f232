#pragma once

#include "FakeCentral.h"

#include <QString>

#include <vector>

// The small demo account that the demo central service serves and the log-in tests start from:
// one account key, two users of one seller with their passwords, the seller's sale register of
// the offline system, its company with the base currency, payment form and permissions.
namespace CuentaDemo {

inline const QString Licencia = QStringLiteral("demo");
inline const QString NombreCuenta = QStringLiteral("Tienda Demo Tovanel");
inline const QString Usuario = QStringLiteral("demo@tovanel.mx");
inline const QString Password = QStringLiteral("Demo1234");
// A second user of the same seller: on a station where the first one signed in, his first
// sign-in sets the station up for him.
inline const QString Usuario2 = QStringLiteral("cajero@tovanel.mx");
inline const QString Password2 = QStringLiteral("Cajero1234");

// Scripts every operation the log-in and the new-user set-up call. Calls with other credentials
// are refused the way the central service refuses them.
void Cargar(FakeCentral& central);

inline const QString Exito = QStringLiteral("Exito!");
inline const QString Rechazo = QStringLiteral("Usuario o contraseña incorrectos.");

// True for the demo account key and one of its users with the password.
bool CredencialesValidas(const PeticionRecibida& p);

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

// Customers, price categories, sellers, warehouses, product categories and the return catalogues.
void CargarMaestros(FakeCentral& central);

// The product catalogue: a few hundred products with barcodes and their tax lines, two units
// with a conversion (product P0001 sells by the box), and one product sold by lot (P0002).
void CargarProductos(FakeCentral& central);

}
