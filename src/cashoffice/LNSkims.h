#pragma once

#include "cashoffice/CDSkims.h"

namespace LNSkims {

using CDSkims::ContarSkimsPorIdTurno;
using CDSkims::InsertarSkim;
using CDSkims::ObtenerConceptoSkimPorIdConcepto;
using CDSkims::ObtenerSkimsCorte;
using CDSkims::ObtenerSkimsPorIdTurno;
using CDSkims::SincronizarSkim;

}
