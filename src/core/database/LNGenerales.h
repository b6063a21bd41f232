/*
 * Offers part of CDGenerales under a second namespace, passing names through unchanged except
 * RegistrarCierreNormal, which filters out an empty user.
 */
#pragma once

#include "core/database/CDGenerales.h"

namespace LNGenerales {

using CDGenerales::CrearBaseDatosSQLServer;
using CDGenerales::EjecutarEnHiloPrincipal;
using CDGenerales::EliminarBD;
using CDGenerales::IDENTITY_INSERT_OFF;
using CDGenerales::IDENTITY_INSERT_ON;
using CDGenerales::MostrarAvanceSincronizacion;
using CDGenerales::RegistrarCierreAplicacion;

// Nothing to record while no user is typed in.
inline void RegistrarCierreNormal(const QString& Usuario)
{
    // The CDGenerales:: prefix is needed: without it this function would call itself.
    if (!Usuario.isEmpty())
        CDGenerales::RegistrarCierreNormal(Usuario);
}

}
