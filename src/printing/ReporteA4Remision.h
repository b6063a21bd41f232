#pragma once

#include "printing/ReporteA4.h"

// The A4 report of the stored sale `IdPedido`: its header and customer, its items each once, the
// logo of the user's printing settings and the values of the last delivery note built
// (ValoresReporteRemision). Database errors reach the caller.
TReporteA4 LeerReporteRemision(int IdPedido);
