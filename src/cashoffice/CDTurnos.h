#pragma once

#include "entities/ETurno.h"

// Cashier shifts (IdsTurnos). A shift is open while its FechaCierre is NULL.
namespace CDTurnos {

// The register's open shift (the first row found); IdTurno 0 when none or on an error (logged).
TTurno ObtenerTurnoAbiertoPorIdCaja(int IdCaja);

// The closed shift of a local cut; IdTurno 0 when none, when its closing date is empty, or on an
// error (logged).
TTurno ObtenerTurnoPorIdCorteCaja(int IdCorteCaja);

// Opens a shift of the current register for the seller and loads it into TurnoActual. Database
// errors reach the caller.
void InsertarTurno(int IdVendedor);

// Closes the shift now with the record's IdCorteCaja; false on an error (logged).
bool CerrarTurno(const TTurno& Turno);

// Stores the record's server shift and cut ids; false on an error (logged).
bool AgregarIdTurnoServidor(const TTurno& Turno);

// Sends the shift to the shifts service; on acceptance stores the server id and returns it, else
// 0 (logged).
int SincronizarTurno(TTurno Turno);

}
