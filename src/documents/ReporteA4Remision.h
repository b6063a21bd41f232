#pragma once

#include "documents/DatosRemision.h"
#include "printing/ReporteA4.h"

// The A4 report of the stored sale `IdPedido`: its header and customer, its items each once, the
// logo of the user's delivery-note heading (RemisionUsuario) and the amount texts `Valores` of
// its note. Database errors reach the caller.
TReporteA4 LeerReporteRemision(int IdPedido, const TValoresReporteRemision& Valores);
