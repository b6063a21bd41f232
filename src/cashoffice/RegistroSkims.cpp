/*
 * Records a cash withdrawal or deposit on the current register's open shift, opening a shift first
 * when there is none. RegistrarSkim runs the shift and skim steps in one transaction and reports
 * failures as text in the result, where an empty Error means success.
 */
#include "cashoffice/RegistroSkims.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/LNSkims.h"
#include "cashoffice/LNTurnos.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"

namespace {

// Thrown inside the transaction when no shift could be loaded or opened.
struct ESinTurno { };

}

TSkimRegistrado RegistrarSkim(
    int IdTipoSkim, const QString& Concepto, const QString& ClaveMoneda, double Importe)
{
    TSkimRegistrado registro;
    // An amount of zero is accepted; a negative one is refused before the database is used.
    if (Importe < 0 || IdTipoSkim <= 0) {
        registro.Error = "No se pudo Agregar el Retiro/Deposito";
        return registro;
    }
    try {
        EnTransaccion([&] {
            Cajon().CargarTurno(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(Sesion().IdCajaActual()));
            if (Cajon().TurnoActual().IdTurno <= 0)
                LNTurnos::InsertarTurno(Sesion().IdVendedorActual());
            const int turno = Cajon().TurnoActual().IdTurno;
            if (turno <= 0)
                throw ESinTurno {};
            LNSkims::InsertarSkim(turno, IdTipoSkim, Concepto, ClaveMoneda, Importe);
            // Counted after the insert, inside the same transaction, so that the new row is
            // included.
            registro.Numero = LNSkims::ContarSkimsPorIdTurno(turno);
        });
        registro.IdTurno = Cajon().TurnoActual().IdTurno;
    } catch (const ESinTurno&) {
        // ESinTurno does not derive from std::exception, so the handler below would not catch it.
        registro.Error = "No se pudo obtener un Turno";
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al agregar Retiro/Deposito: " + MensajeDe(e));
        registro.Error = "No se pudo Agregar el Retiro/Deposito: " + MensajeDe(e);
    }
    // Cajon() may still hold a shift opened in the failed transaction, so it is loaded again from
    // the database. This runs outside the try, so an error here reaches the caller.
    if (!registro.Error.isEmpty())
        Cajon().CargarTurno(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(Sesion().IdCajaActual()));
    return registro;
}
