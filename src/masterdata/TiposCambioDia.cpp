/*
 * Keeps one rate per company, currency and day, and supplies the earlier rates a new one is
 * compared with. De remembers its first answer for each company and currency, so a later Tomar
 * does not change what the same object returns. Tomar replaces today's row and prunes the days
 * before the reference.
 */
#include "masterdata/TiposCambioDia.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

using CifrasDescarga::TReferenciaTipoCambio;

namespace {

// ISO text sorts in date order, so the SQL can compare days as plain strings: zero padding puts
// 02-09 before 02-10.
QString TextoDia(QDate Dia)
{
    return Dia.toString(Qt::ISODate);
}

TReferenciaTipoCambio ReferenciaDel(double Valor, QDate Dia, QDate Hoy)
{
    // The age is at least 1 day: a rate captured today gives 0, one dated tomorrow gives -1, and
    // both become 1. The upper bound keeps the cast to int in range.
    return { Valor, Dia,
        int(std::clamp<qint64>(Dia.daysTo(Hoy), 1, std::numeric_limits<int>::max())) };
}

std::optional<TReferenciaTipoCambio> TomadaAntesDe(int IdEmpresa, const QString& Clave, QDate Hoy)
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("SELECT Dia, Valor FROM IdsTiposCambioDia WHERE IdEmpresa = :PIdEmpresa AND "
                      "ClaveMoneda = :PClaveMoneda AND Dia < :PHoy ORDER BY Dia DESC LIMIT 1",
            "SELECT TOP 1 Dia, Valor FROM IdsTiposCambioDia WHERE IdEmpresa = :PIdEmpresa AND "
            "ClaveMoneda = :PClaveMoneda AND Dia < :PHoy ORDER BY Dia DESC"));
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.ParamByName("PClaveMoneda").SetAsString(Clave);
    consulta.ParamByName("PHoy").SetAsString(TextoDia(Hoy));
    consulta.Open();
    if (consulta.Eof())
        return std::nullopt;
    const QDate dia = QDate::fromString(consulta.FieldByName("Dia").AsString(), Qt::ISODate);
    // A row whose day cannot be read counts as no earlier rate.
    if (!dia.isValid())
        return std::nullopt;
    return ReferenciaDel(consulta.FieldByName("Valor").AsFloat(), dia, Hoy);
}

// The last rate a cashier captured (dated by the station's clock), among those in range; ids
// set aside below zero while a download stores its rows count too.
std::optional<TReferenciaTipoCambio> Capturada(int IdEmpresa, const QString& Clave, QDate Hoy)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Valor, FechaAplica FROM IdsTiposCambio WHERE IdEmpresa = :PIdEmpresa AND "
        "ClaveMoneda = :PClaveMoneda AND IdTipoCambioWeb = 0 AND IdTipoCambio <> 0 AND Valor > 0 "
        "AND Valor < :PTope");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.ParamByName("PClaveMoneda").SetAsString(Clave);
    consulta.ParamByName("PTope").SetAsFloat(CifrasDescarga::TipoCambioMaximo);
    consulta.Open();
    std::optional<QDateTime> ultima;
    double valor = 0;
    for (; !consulta.Eof(); consulta.Next()) {
        QDateTime fecha;
        try {
            fecha = StrToDateTimeSqlLite(consulta.FieldByName("FechaAplica").AsString());
        } catch (const EConvertError&) {
            // A row with an unreadable date is passed over, so it cannot hide a readable one.
            continue;
        }
        if (!ultima || fecha > *ultima) {
            ultima = fecha;
            valor = consulta.FieldByName("Valor").AsFloat();
        }
    }
    if (!ultima)
        return std::nullopt;
    return ReferenciaDel(valor, ultima->date(), Hoy);
}

}

namespace TiposCambioDia {

const CifrasDescarga::TReferenciasTipoCambio& TReferenciasDia::De(
    int IdEmpresa, const QString& Clave)
{
    const auto clave = std::make_pair(IdEmpresa, Clave);
    const auto leida = leidas_.find(clave);
    if (leida != leidas_.end())
        return leida->second;
    CifrasDescarga::TReferenciasTipoCambio referencias;
    referencias.AntesDeHoy = TomadaAntesDe(IdEmpresa, Clave, hoy_);
    // Without an earlier office rate no capture is looked up. Against an office rate of the 8th, a
    // capture of the 7th is ignored and one of the 8th is kept.
    if (referencias.AntesDeHoy) {
        const std::optional<TReferenciaTipoCambio> capturada = Capturada(IdEmpresa, Clave, hoy_);
        if (capturada && capturada->Dia >= referencias.AntesDeHoy->Dia)
            referencias.Capturada = capturada;
    }
    // A map keeps its elements in place when others are added, so the returned reference stays
    // valid while this object lives.
    return leidas_.emplace(clave, referencias).first->second;
}

void Tomar(int IdEmpresa, const QString& Clave, QDate Hoy, double Valor,
    const std::optional<QDate>& DiaReferencia)
{
    // Today's row goes first, so the insert leaves a single one for the day. With a reference of
    // the 8th, the 8th stays and older days go; without a reference the limit is today, which
    // clears every earlier day.
    TConsulta borrado(DatosBrivalaVR(),
        "DELETE FROM IdsTiposCambioDia WHERE IdEmpresa = :PIdEmpresa AND ClaveMoneda = "
        ":PClaveMoneda AND (Dia = :PHoy OR Dia < :PDesde)");
    borrado.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    borrado.ParamByName("PClaveMoneda").SetAsString(Clave);
    borrado.ParamByName("PHoy").SetAsString(TextoDia(Hoy));
    borrado.ParamByName("PDesde").SetAsString(TextoDia(DiaReferencia.value_or(Hoy)));
    borrado.ExecSQL();
    TConsulta insercion(DatosBrivalaVR(),
        "INSERT INTO IdsTiposCambioDia (IdEmpresa, ClaveMoneda, Dia, Valor) VALUES (:PIdEmpresa, "
        ":PClaveMoneda, :PHoy, :PValor)");
    insercion.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    insercion.ParamByName("PClaveMoneda").SetAsString(Clave);
    insercion.ParamByName("PHoy").SetAsString(TextoDia(Hoy));
    insercion.ParamByName("PValor").SetAsFloat(Valor);
    insercion.ExecSQL();
}

}
