#pragma once

#include "platform/rtl/Texto.h"
#include "services/Credenciales.h"

#include <QString>

// The one normal form of the credentials wherever they are stored or compared: user names and
// account keys trimmed and lower-cased, passwords trimmed.

inline QString NormalizarUsuario(const QString& Usuario)
{
    return Trim(Usuario).toLower();
}

inline QString NormalizarLicencia(const QString& Licencia)
{
    return Trim(Licencia).toLower();
}

inline QString NormalizarPassword(const QString& Password)
{
    return Trim(Password);
}

// The user of the log-in page (EditUsuario, read through the credentials snapshot so that any
// thread may ask), normalised.
inline QString UsuarioActual()
{
    return NormalizarUsuario(CredencialesServicioTalCual().EditUsuario);
}
