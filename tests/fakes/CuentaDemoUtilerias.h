#pragma once

#include <QByteArray>
#include <QString>

class FakeCentral;

// The mail engine's answer to the sending-account query: one account record as the engine's
// data set carries it, or a data set without records.
QByteArray SobreCuentaEnvio(const QString& servidor, int puerto, const QString& email,
    const QString& clave, const QString& usaSSL);
QByteArray SobreSinCuentaEnvio();

namespace CuentaDemo {

// The demo's sending account: a fake SMTP server on 127.0.0.1, started with the first query,
// that accepts this address and password and keeps what it receives.
inline const QString CorreoEnvio = QStringLiteral("envios@tovanel.mx");
inline const QString ClaveCorreoEnvio = QStringLiteral("Envios1234");

void CargarUtilerias(FakeCentral& central);

}
