/*
 * Keeps the cash withdrawals and deposits of cashier shifts in IdsSkims and sends them to the
 * central skims service. A skim is stored with central id 0, read back by shift or by cut through
 * one shared row reader, and sent by SincronizarSkim, which checks the id in the answer against
 * the other skims of the shift before saving it on the row. The caller has to put the central
 * shift id in the record before sending, since the row reader does not fill it. Insert and count
 * let database errors through; the other public calls log them and return an empty, false or 0
 * result.
 */
#include "cashoffice/CDSkims.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/TextoRed.h"
#include "services/Respuesta.h"
#include "services/wsSkims.h"

namespace {

// The id of the concept with that text among the concepts of the skim's type; 0 when none.
int IdConcepto(const QString& concepto, int idTipoSkim)
{
    // The type is part of the match, so a text that exists under both types gives the concept of
    // the type asked for.
    TConsulta consulta(DatosBrivalaVR(),
        "Select IdConceptoSkim from IdsConceptosSkims Where ConceptoSkim = :PConcepto AND "
        "IdTipoSkim = :PIdTipoSkim");
    consulta.ParamByName("PConcepto").SetAsString(concepto);
    consulta.ParamByName("PIdTipoSkim").SetAsInteger(idTipoSkim);
    consulta.Open();
    return consulta.FieldByName("IdConceptoSkim").AsInteger();
}

// A central id above 0 that no other skim of the same shift holds; any other id says nothing
// clear of what the service stored.
bool IdSkimLibre(const TSkim& skim)
{
    // InsertarSkim stores 0 for a skim not yet sent, so 0 can never count as an id given by the
    // service.
    if (skim.IdSkimServidor <= 0)
        return false;
    // The skim's own row is left out, so getting its own id back again is accepted. If skim 11 of
    // the shift already holds 900, an answer of 900 for skim 12 counts one other and is turned
    // down, while the same answer for skim 11 counts none and passes.
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT COUNT(*) AS Otros FROM IdsSkims WHERE IdTurno = :PIdTurno AND IdSkimServidor = "
        ":PIdSkimServidor AND IdSkim <> :PIdSkim");
    consulta.ParamByName("PIdTurno").SetAsInteger(skim.IdTurno);
    consulta.ParamByName("PIdSkimServidor").SetAsInteger(skim.IdSkimServidor);
    consulta.ParamByName("PIdSkim").SetAsInteger(skim.IdSkim);
    consulta.Open();
    return consulta.FieldByName("Otros").AsInteger() == 0;
}

// Fills a record from a row of a SELECT *, so every column named here must exist in IdsSkims. The
// row's IdTurnoServidor is not copied; whoever sends the record sets it first.
TSkim LeerSkim(const TConsulta& fila)
{
    TSkim skim;
    skim.IdSkim = fila.FieldByName("IdSkim").AsInteger();
    skim.IdSkimServidor = fila.FieldByName("IdSkimServidor").AsInteger();
    skim.IdTurno = fila.FieldByName("IdTurno").AsInteger();
    skim.IdTipoSkim = fila.FieldByName("IdTipoSkim").AsInteger();
    skim.IdCaja = fila.FieldByName("IdCaja").AsInteger();
    skim.IdConceptoSkim = fila.FieldByName("IdConceptoSkim").AsInteger();
    skim.IdEmpresa = fila.FieldByName("IdEmpresa").AsInteger();
    skim.Fecha = StrToDateTimeSqlLite(fila.FieldByName("Fecha").AsString());
    skim.Importe = fila.FieldByName("Importe").AsFloat();
    // A rate of 0 would wipe out the amount when it is converted: 200 at rate 0 has to count as
    // 200, not as 0.
    const double tasa = fila.FieldByName("ValorTipoCambio").AsFloat();
    skim.ValorTipoCambio = tasa == 0 ? 1 : tasa;
    skim.ClaveMoneda = fila.FieldByName("ClaveMoneda").AsString();
    return skim;
}

}

namespace CDSkims {

ASkim ObtenerSkimsPorIdTurno(int IdTurno)
{
    try {
        // Filters by the local shift alone, so skims that a cut already took are included, unlike
        // the shift branch of ObtenerSkimsCorte.
        TConsulta consulta(DatosBrivalaVR(), "SELECT * FROM IdsSkims WHERE IdTurno = :PIdTurno");
        consulta.ParamByName("PIdTurno").SetAsInteger(IdTurno);
        consulta.Open();
        ASkim skims;
        for (; !consulta.Eof(); consulta.Next())
            skims.push_back(LeerSkim(consulta));
        return skims;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Skims CDSkims.ObtenerSkimsPorIdTurno: " + MensajeDe(e));
        return {};
    }
}

ASkim ObtenerSkimsCorte(int IdCorte, int IdTurno, int IdSkimHasta)
{
    try {
        // A stored cut is read by the mark on its skims. A new cut has no mark yet, so it takes
        // the unmarked skims of the shift up to a limit: with IdSkimHasta 40, skim 41 stays out
        // and waits for the next cut.
        TConsulta consulta(DatosBrivalaVR(),
            IdCorte > 0 ? QStringLiteral("SELECT * FROM IdsSkims WHERE IdCorteCaja = :PIdCorte "
                                         "ORDER BY IdSkim")
                        : QStringLiteral("SELECT * FROM IdsSkims WHERE IdTurno = :PIdTurno AND "
                                         "IdCorteCaja IS NULL AND IdSkim <= :PIdSkimHasta ORDER "
                                         "BY IdSkim"));
        // This test must stay the same as the one that chose the statement, because each statement
        // has its own parameters.
        if (IdCorte > 0) {
            consulta.ParamByName("PIdCorte").SetAsInteger(IdCorte);
        } else {
            consulta.ParamByName("PIdTurno").SetAsInteger(IdTurno);
            consulta.ParamByName("PIdSkimHasta").SetAsInteger(IdSkimHasta);
        }
        consulta.Open();
        ASkim skims;
        for (; !consulta.Eof(); consulta.Next())
            skims.push_back(LeerSkim(consulta));
        return skims;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Skims CDSkims.ObtenerSkimsCorte: " + MensajeDe(e));
        return {};
    }
}

void InsertarSkim(int IdTurno, int IdTipoSkim, const QString& Concepto, const QString& ClaveMoneda,
    double Importe)
{
    // The concept and the rate are looked up before the insert, so an error in either lookup
    // leaves no row behind.
    const int idConcepto = IdConcepto(Concepto, IdTipoSkim);
    const double tasa
        = RedondearDecimalesEmpresa(LNTiposCambios::ObtenerValorTipoCambioPorClave(ClaveMoneda));
    TConsulta alta(DatosBrivalaVR(),
        "Insert Into IdsSkims (IdSkimServidor, IdTurno, IdTipoSkim, IdCaja, Fecha, Importe, Baja, "
        "IdConceptoSkim, IdEmpresa, ClaveMoneda, ValorTipoCambio) Values(:PIdSkimServidor, "
        ":PIdTurno, :PIdTipoSkim, :PIdCaja, :PFecha, :PImporte, :PBaja, :PIdConceptoSkim, "
        ":PIdEmpresa, :PClaveMoneda, :PValorTipoCambio)");
    // 0 marks the skim as not sent; AgregarIdSkimServidor replaces it once the service has
    // accepted it.
    alta.ParamByName("PIdSkimServidor").SetAsInteger(0);
    alta.ParamByName("PIdTurno").SetAsInteger(IdTurno);
    alta.ParamByName("PIdTipoSkim").SetAsInteger(IdTipoSkim);
    alta.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
    alta.ParamByName("PFecha").SetAsString(DateTimeToTexto(Ahora()));
    alta.ParamByName("PImporte").SetAsFloat(Importe);
    alta.ParamByName("PBaja").SetAsString("0");
    alta.ParamByName("PIdConceptoSkim").SetAsInteger(idConcepto);
    alta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    alta.ParamByName("PClaveMoneda").SetAsString(ClaveMoneda);
    // The rate is kept with the skim, so a later change of the currency's rate does not alter what
    // this withdrawal or deposit is worth at the cut.
    alta.ParamByName("PValorTipoCambio").SetAsFloat(tasa);
    alta.ExecSQL();
}

// Because errors are not caught here, a result of 0 means that the query ran and found no skims.
int ContarSkimsPorIdTurno(int IdTurno)
{
    TConsulta consulta(
        DatosBrivalaVR(), "Select count(*) as Cantidad From IdsSkims Where IdTurno = :PIdTurno");
    consulta.ParamByName("PIdTurno").SetAsInteger(IdTurno);
    consulta.Open();
    return consulta.FieldByName("Cantidad").AsInteger();
}

QString ObtenerConceptoSkimPorIdConcepto(int IdConcepto)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT ConceptoSkim FROM IdsConceptosSkims WHERE IdConceptoSkim = :PIdConcepto");
        consulta.ParamByName("PIdConcepto").SetAsInteger(IdConcepto);
        consulta.Open();
        return consulta.FieldByName("ConceptoSkim").AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener concepto skim LNSkims.ObtenerConceptoSkimPorIdConcepto: "
            + MensajeDe(e));
        return {};
    }
}

bool AgregarIdSkimServidor(const TSkim& Skim)
{
    try {
        // Both central ids go in one statement, so the row never holds the skim's id without its
        // shift's.
        TConsulta ids(DatosBrivalaVR(),
            "UPDATE IdsSkims SET IdSkimServidor = :PIdSkimServidor, IdTurnoServidor = :PIdTurno "
            "Where IdSkim = :PIdSkim");
        ids.ParamByName("PIdSkimServidor").SetAsInteger(Skim.IdSkimServidor);
        ids.ParamByName("PIdTurno").SetAsInteger(Skim.IdTurnoServidor);
        ids.ParamByName("PIdSkim").SetAsInteger(Skim.IdSkim);
        ids.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(MensajeDe(e));
        return false;
    }
}

// Works on a copy of the record: the central id set below does not reach the caller's record,
// which has to take it from the return value.
int SincronizarSkim(TSkim Skim)
{
    const QString prefijo = "Error al sincronizar skim CDSkims.SincronizarSkim: IdSkim:"
        + QString::number(Skim.IdSkim) + " ";
    try {
        // The amount travels in its own currency together with its rate, not converted.
        // IdTurnoServidor must already hold the central id of the shift, so the shift is sent
        // before its skims.
        const respuesta r = wsSkims::GetwsSkimsSoap().AgregarSkimConMultimoneda(
            Skim.IdTurnoServidor, Skim.IdTipoSkim, Skim.Fecha, Skim.IdConceptoSkim, Skim.IdCaja,
            soap::Decimal(Skim.Importe), Skim.ClaveMoneda, soap::Decimal(Skim.ValorTipoCambio));
        // Any code other than 0 is a refusal. The row is left as it was, so the skim still counts
        // as not sent.
        if (r.idRespuesta != 0) {
            EscribirLogExcepciones(
                prefijo + QString::number(r.idRespuesta) + " " + r.mensajeRespuesta);
            return 0;
        }
        Skim.IdSkimServidor = ValorComoId(r);
        // The check comes before the save, so an id that is 0, negative or held by another skim of
        // the shift is never written to the row.
        if (!IdSkimLibre(Skim)) {
            EscribirLogExcepciones(
                prefijo + "respuesta no clara: id " + TextoRedParaLog(r.valorRespuesta, 40));
            return 0;
        }
        AgregarIdSkimServidor(Skim);
        return Skim.IdSkimServidor;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(prefijo + MensajeDe(e));
        return 0;
    }
}

}
