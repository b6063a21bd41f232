#pragma once

#include <QString>

struct TSkimRegistrado {
    QString Error; // the text for the modal's error line; empty when recorded
    int IdTurno = 0;
    int Numero = 0; // the skim's number within its shift
};

// Records an accepted skim of the current register in its open shift, opening one for the
// signed-in seller when there is none: the new shift and the skim are written in one transaction,
// so a failure leaves neither. TurnoActual ends as the register's open shift. Errors are logged
// and come back as the error text.
TSkimRegistrado RegistrarSkim(
    int IdTipoSkim, const QString& Concepto, const QString& ClaveMoneda, double Importe);
