#pragma once

#include <QString>

// Refusal texts of the log-in checks, written by the check and read right after it on the same
// worker.
inline QString MensajeAcceso; // credential check (CDConfiguracion::ValidarAccesoUsuario)
inline QString MensajeCaja; // sale-register check (ValidarCajaVentaUsuario)
