#pragma once

#include "entities/ESkim.h"
#include "entities/ETurno.h"

#include <optional>

// What the central service holds of a cut's shift and skims, for a cut upload that resumes
// after a run that broke off: a shift or skim whose reply was lost is there without its id
// locally, and sending it again would count it twice.
namespace CopiaCentralTurno {

// The central id of the shift of central cut `IdCorteCajaServidor`; 0 when the service holds
// none, nothing when its answer is not clear (a refusal, an id of 0 or below, two shifts of the
// cut; logged).
std::optional<int> IdTurnoCentral(int IdCorteCajaServidor);

// Gives each skim the central id of an unclaimed central skim of shift `IdTurnoServidor` with
// the same type, concept, register, date and amount (0 when none); false when the service's
// answer is not clear (a refusal, a skim of the shift with an id of 0 or below or given twice;
// logged) and the ids are unknown.
bool BuscarSkimsCentrales(int IdTurnoServidor, ASkim& Skims);

}
