#pragma once

#include "cashoffice/CDSkims.h"
#include "printing/TicketSkim.h"

namespace LNSkims {

using ::GenerarTicketSkim;
using CDSkims::ContarSkimsPorIdTurno;
using CDSkims::InsertarSkim;
using CDSkims::ObtenerConceptoSkimPorIdConcepto;
using CDSkims::ObtenerSkimsPorIdTurno;
using CDSkims::SincronizarSkim;

}
