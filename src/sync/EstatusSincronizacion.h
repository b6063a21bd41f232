#pragma once

#include <QString>

// Whether the central services answer, and the mark that tells the terminals sharing a SQL Server
// database that a manual synchronisation of a user runs (column Sincronizando of the user's
// IdsConfiguracion row). In SQLite mode the mark is never read nor written. The credentials are
// compared in their stored form. Callable from any thread; messages go through the seam.

// True when the security service answers a credential check at all, whatever it says.
bool VerificarConexionServiciosWeb();

// True only in SQL Server mode with the user's row holding 1. An error is logged and shown and
// counts as no other run.
bool ObtenerEstatusSincronizacion(
    const QString& Usuario, const QString& Licencia, const QString& Password);

// Writes the mark (SQL Server mode only). An error is logged and shown.
void CambiaEstatusControl(
    const QString& Usuario, const QString& Licencia, int Sincronizando, const QString& Password);

enum class EReclamoSincronizacion {
    Propia, // this run set the mark: it owns it until it writes 0
    OtraEnCurso, // the row already held 1
    SinMarca, // SQLite mode, no row for the user, or the read failed: go on
};

// Check and claim in one statement: sets the mark to 1 only where it is not 1 yet, so of two
// terminals claiming at once exactly one owns the run.
EReclamoSincronizacion ReclamarSincronizacion(
    const QString& Usuario, const QString& Licencia, const QString& Password);
