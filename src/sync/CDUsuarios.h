#pragma once

// Users of the station.
namespace CDUsuarios {

// Sets up the station for the user of the log-in page who signs in here for the first time, once
// his configuration row exists: his registers of the offline system (rows of
// idsInformacionVendedor, the branch combo, each register's payment forms and companies), his
// row linked to their seller, then the seller user's access and operation permissions. Any
// failure (no offline register, a refused company or permission answer, a failed call) removes
// his row, so that his next sign-in sets him up again; what was stored for his seller stays.
// Runs on the sign-in worker; screens and messages change on the main thread. The outcome is
// ErrorDescarga: cleared at the start, set by any failure.
void AgregaInformacionUsuarioNuevo();

}
