#pragma once

#include <QString>

class FakeCentral;

// The small demo account that the demo central service serves and the log-in tests start from:
// one account key, one user with his password, a sale register of the offline system, its
// company with the base currency, payment form and permissions.
namespace CuentaDemo {

inline const QString Licencia = QStringLiteral("demo");
inline const QString NombreCuenta = QStringLiteral("Tienda Demo Tovanel");
inline const QString Usuario = QStringLiteral("demo@tovanel.mx");
inline const QString Password = QStringLiteral("Demo1234");

// Scripts every operation the log-in and the new-user set-up call. Calls with other credentials
// are refused the way the central service refuses them.
void Cargar(FakeCentral& central);

}
