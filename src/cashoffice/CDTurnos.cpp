/*
 * Follows a cashier shift in IdsTurnos from opening to its upload to the central service.
 * InsertarTurno adds a row without a closing date and loads it into the application state;
 * CerrarTurno dates it and ties it to its cut, by which ObtenerTurnoPorIdCorteCaja finds it again.
 * SincronizarTurno then sends it and saves the central ids on the row. Apart from InsertarTurno,
 * the calls log their errors and report them through a blank record, false or 0, so callers have
 * to test the result.
 */
#include "cashoffice/CDTurnos.h"

#include "cashoffice/Cajon.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/TextoRed.h"
#include "services/Respuesta.h"
#include "services/wsTurnos.h"

namespace {

// Stands in the record for the missing closing date of an open shift. It is not written to the
// table here: there an open shift is recognised by NULL, so do not search the column for this
// date.
const QDateTime TurnoSinCierre(QDate(1900, 1, 1), QTime(0, 0));

}

namespace CDTurnos {

TTurno ObtenerTurnoAbiertoPorIdCaja(int IdCaja)
{
    TTurno turno;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM IdsTurnos WHERE FechaCierre IS NULL AND IdCaja = :PIdCaja");
        consulta.ParamByName("PIdCaja").SetAsInteger(IdCaja);
        consulta.Open();
        // With no open shift the untouched record goes back, and its IdTurno of 0 tells the caller
        // so.
        if (consulta.IsEmpty())
            return turno;
        turno.IdTurnoServidor = consulta.FieldByName("IdTurnoServidor").AsInteger();
        turno.IdVendedor = consulta.FieldByName("IdVendedor").AsInteger();
        turno.FechaHoraAperturaCaja
            = StrToDateTimeSqlLite(consulta.FieldByName("FechaHoraAperturaCaja").AsString());
        turno.IdCaja = consulta.FieldByName("IdCaja").AsInteger();
        // The query returns only rows whose closing date is NULL, so there is no text to convert
        // and the placeholder is set instead.
        turno.FechaCierre = TurnoSinCierre;
        turno.IdTurno = consulta.FieldByName("IdTurno").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Turno CDTurnos.ObtenerTurnoAbiertoPorIdCaja: " + MensajeDe(e));
        // Drops whatever was read before the error, so a half-filled record is never taken for a
        // shift.
        turno = {};
    }
    return turno;
}

TTurno ObtenerTurnoPorIdCorteCaja(int IdCorteCaja)
{
    TTurno turno;
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT * FROM IdsTurnos WHERE IdCorteCaja = :PIdCorteCaja");
        consulta.ParamByName("PIdCorteCaja").SetAsInteger(IdCorteCaja);
        consulta.Open();
        // InsertarTurno stores IdCorteCaja 0, so a search for cut 0 can meet an open shift. The
        // empty closing date turns it away here, before the date conversion below.
        if (consulta.IsEmpty() || consulta.FieldByName("FechaCierre").AsString().isEmpty())
            return turno;
        turno.IdTurnoServidor = consulta.FieldByName("IdTurnoServidor").AsInteger();
        turno.IdVendedor = consulta.FieldByName("IdVendedor").AsInteger();
        turno.FechaHoraAperturaCaja
            = StrToDateTimeSqlLite(consulta.FieldByName("FechaHoraAperturaCaja").AsString());
        turno.FechaCierre = StrToDateTimeSqlLite(consulta.FieldByName("FechaCierre").AsString());
        turno.IdCorteCaja = consulta.FieldByName("IdCorteCaja").AsInteger();
        turno.IdCorteCajaServidor = consulta.FieldByName("IdCorteCajaServidor").AsInteger();
        turno.IdCaja = consulta.FieldByName("IdCaja").AsInteger();
        turno.IdTurno = consulta.FieldByName("IdTurno").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Turno CDTurnos.ObtenerTurnoPorIdCorteCaja: " + MensajeDe(e));
        turno = {};
    }
    return turno;
}

// The register's previous shift should be closed first: the reload at the end takes the first open
// row it finds for the register.
void InsertarTurno(int IdVendedor)
{
    // FechaCierre is left out of the insert on purpose: its NULL is what makes the shift open.
    TConsulta alta(DatosBrivalaVR(),
        "Insert Into IdsTurnos(IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja,IdCorteCaja, "
        "IdCaja, IdCorteCajaServidor)Values(:PIdTurnoServidor, :PIdVendedor, :PFechaApertura,"
        ":PIdCorteCaja, :PIdCaja, :PIdCorteCajaServidor)");
    // The zeros mean not sent yet and, for the two cut columns, not cut yet.
    alta.ParamByName("PIdTurnoServidor").SetAsInteger(0);
    alta.ParamByName("PIdVendedor").SetAsInteger(IdVendedor);
    alta.ParamByName("PFechaApertura").SetAsString(DateTimeToTexto(Ahora()));
    alta.ParamByName("PIdCorteCaja").SetAsInteger(0);
    alta.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
    alta.ParamByName("PIdCorteCajaServidor").SetAsInteger(0);
    alta.ExecSQL();
    // The insert does not give back the IdTurno that the database assigned, so the row is read
    // again to load the full record.
    Cajon().CargarTurno(ObtenerTurnoAbiertoPorIdCaja(Sesion().IdCajaActual()));
}

// The record must already carry the local cut's id. Its own FechaCierre is ignored, as the closing
// time is taken from the clock.
bool CerrarTurno(const TTurno& Turno)
{
    try {
        TConsulta cierre(DatosBrivalaVR(),
            "UPDATE IdsTurnos SET FechaCierre = :PFechaHora, IdCorteCaja = :PIdCorteCaja Where "
            "IdTurno = :PIdTurno");
        cierre.ParamByName("PFechaHora").SetAsString(DateTimeToTexto(Ahora()));
        cierre.ParamByName("PIdCorteCaja").SetAsInteger(Turno.IdCorteCaja);
        cierre.ParamByName("PIdTurno").SetAsInteger(Turno.IdTurno);
        cierre.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al cerrar Turno CDTurnos.CerrarTurno: " + MensajeDe(e));
        return false;
    }
}

bool AgregarIdTurnoServidor(const TTurno& Turno)
{
    try {
        // Both columns are overwritten from the record, so IdCorteCajaServidor must be filled even
        // when only the shift's id is new; a 0 there would replace the stored cut id.
        TConsulta ids(DatosBrivalaVR(),
            "UPDATE IdsTurnos SET IdTurnoServidor = :PIdturnoServidor, IdCorteCajaServidor = "
            ":PIdCorte Where IdTurno = :PIdTurno");
        ids.ParamByName("PIdturnoServidor").SetAsInteger(Turno.IdTurnoServidor);
        ids.ParamByName("PIdCorte").SetAsInteger(Turno.IdCorteCajaServidor);
        ids.ParamByName("PIdTurno").SetAsInteger(Turno.IdTurno);
        ids.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al agregar IdTurnoServidor CDTurnos.AgregarIdTurnoServidor: " + MensajeDe(e));
        return false;
    }
}

int SincronizarTurno(TTurno Turno)
{
    const QString prefijo = "Error al sincronizar turno CDTurnos.SincronizarTurno: IdTurno:"
        + QString::number(Turno.IdTurno) + " ";
    try {
        // The service gets the central id of the cut, so the cut's header has to be accepted
        // before its shift is sent. The record should come from a closed shift: one read as open
        // would send the 1900 placeholder as its closing date.
        const respuesta r = wsTurnos::GetwsTurnosSoap().AgregarTurno(Turno.FechaHoraAperturaCaja,
            Turno.FechaCierre, Turno.IdCorteCajaServidor, Turno.IdCaja);
        if (r.idRespuesta != 0) {
            EscribirLogExcepciones(
                prefijo + QString::number(r.idRespuesta) + " " + r.mensajeRespuesta);
            return 0;
        }
        Turno.IdTurnoServidor = ValorComoId(r);
        // An accepted answer must still bring an id above 0, because 0 on the row means not sent.
        // Returning here leaves the stored ids unchanged.
        if (Turno.IdTurnoServidor <= 0) {
            EscribirLogExcepciones(
                prefijo + "respuesta no clara: id " + TextoRedParaLog(r.valorRespuesta, 40));
            return 0;
        }
        AgregarIdTurnoServidor(Turno);
        return Turno.IdTurnoServidor;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(prefijo + MensajeDe(e));
        return 0;
    }
}

}
