#pragma once

#include <QString>

// The account credentials that service calls send. The main window mirrors its log-in edits
// into this snapshot on the main thread whenever they change; calls on any thread read it.
struct CredencialesServicio {
    QString EditLicencia; // account key
    QString EditUsuario; // user name
    QString EditPass; // password
};

void EstablecerCredencialesServicio(const CredencialesServicio& credenciales);

// The texts as typed.
CredencialesServicio CredencialesServicioTalCual();

// Each text without its leading and trailing blanks and control characters, as nearly every
// operation sends them.
CredencialesServicio CredencialesServicioRecortadas();

// Device identifier texts sent as `idDispositivo`.
inline const QString IdDispositivoPredeterminado = QStringLiteral("WINDOWS");
inline const QString IdDispositivoEncabezadoVenta = QStringLiteral("Vur Uduverededar");
inline const QString IdDispositivoDetalleVenta = QStringLiteral("Servicio Windows");
inline const QString IdDispositivoCancelacion = QStringLiteral("VUR Uduverededar");
inline const QString IdDispositivoReimpresion = QStringLiteral("Windows");
