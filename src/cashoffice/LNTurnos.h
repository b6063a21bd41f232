#pragma once

#include "cashoffice/CDTurnos.h"

namespace LNTurnos {

using CDTurnos::CerrarTurno;
using CDTurnos::InsertarTurno;
using CDTurnos::ObtenerTurnoAbiertoPorIdCaja;
using CDTurnos::ObtenerTurnoPorIdCorteCaja;
using CDTurnos::SincronizarTurno;

}
