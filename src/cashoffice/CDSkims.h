#pragma once

#include "entities/ESkim.h"

#include <QString>

// Skims (IdsSkims): cash withdrawals (type 1) and deposits (type 2) of a cashier shift.
namespace CDSkims {

// Every skim of a local shift; a stored rate of 0 reads as 1 and IdTurnoServidor is always 0.
// Empty on an error (logged).
ASkim ObtenerSkimsPorIdTurno(int IdTurno);

// The skims stored cut IdCorte took (IdCorte above 0), or those of shift IdTurno that no cut took
// yet, up to skim IdSkimHasta (a new cut's). Empty on an error (logged).
ASkim ObtenerSkimsCorte(int IdCorte, int IdTurno, int IdSkimHasta);

// Stores a skim of the current register and company now, with the id of the concept of that text
// and type (0 when none) and today's rate of the currency rounded to the company's decimals.
// Database errors reach the caller.
void InsertarSkim(int IdTurno, int IdTipoSkim, const QString& Concepto, const QString& ClaveMoneda,
    double Importe);

// Number of skims of the shift. Database errors reach the caller.
int ContarSkimsPorIdTurno(int IdTurno);

// The concept's text, empty when none or on an error (logged).
QString ObtenerConceptoSkimPorIdConcepto(int IdConcepto);

// Stores the record's server skim and shift ids; false on an error (logged).
bool AgregarIdSkimServidor(const TSkim& Skim);

// Sends the skim to the skims service; on acceptance stores the server ids and returns the
// server skim id (even when storing fails), else 0 (logged).
int SincronizarSkim(TSkim Skim);

}
