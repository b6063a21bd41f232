#pragma once

namespace CDConfiguracion {

// The cash in the current register's drawer (EfectivoEnCaja): today's paid sales of the register
// and warehouse not yet in a cut, cash received less change, plus the deposits and less the
// withdrawals of its open shift; CajaExcedida when over the company's positive limit
// (ImporteMaximoEnCaja). Database errors reach the caller.
void ValidarImporteMaximoATenerEnCaja();

}
