/*
 * Keeps shifts and skims in two vectors that the web service handlers fill and list. Instalar
 * creates the state and registers the handlers, which FakeCentral calls with each request.
 * Handlers and the test's own queries take the same mutex, so they may come from different
 * threads, and the test gets copies.
 */
#include "TurnosCentrales.h"

#include "services/Respuesta.h"
#include "services/wsSkims.h"
#include "services/wsTurnos.h"

#include <QDateTime>

std::shared_ptr<TurnosCentrales> TurnosCentrales::Instalar(
    FakeCentral& central, int primerTurno, int primerSkim)
{
    auto turnos = std::make_shared<TurnosCentrales>();
    turnos->siguienteTurno_ = primerTurno;
    turnos->siguienteSkim_ = primerSkim;
    // The shared pointer captured by each handler keeps the state alive; `auto metodo` accepts
    // const and non-const methods alike.
    const auto enlazar = [&](const char* endpoint, const char* operacion, auto metodo) {
        central.Manejar(QString::fromLatin1(endpoint), QString::fromLatin1(operacion),
            [turnos, metodo](const PeticionRecibida& p) { return ((*turnos).*metodo)(p); });
    };
    enlazar("wsTurnos.asmx", "AgregarTurno", &TurnosCentrales::AgregarTurno);
    enlazar("wsTurnos.asmx", "ObtenerTurnos", &TurnosCentrales::ObtenerTurnos);
    enlazar("wsSkims.asmx", "AgregarSkimConMultimoneda", &TurnosCentrales::AgregarSkim);
    enlazar("wsSkims.asmx", "ObtenerSkims", &TurnosCentrales::ObtenerSkims);
    return turnos;
}

// Returns a copy, so the caller can go through it while requests keep arriving.
std::vector<TurnosCentrales::Turno> TurnosCentrales::Turnos() const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return turnos_;
}

std::vector<TurnosCentrales::Skim> TurnosCentrales::Skims() const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return skims_;
}

RespuestaFake TurnosCentrales::AgregarTurno(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    // Ids follow the order of arrival: starting from 500, the first shift is 500 and the second
    // 501. The new id travels back as text in the answer.
    const Turno turno { siguienteTurno_++, p.Entero("IdCorteCaja"), p.Entero("IdCaja") };
    turnos_.push_back(turno);
    return RespuestaFake::Con(
        p.operacion, respuesta { 0, QStringLiteral("Exito"), QString::number(turno.id) });
}

RespuestaFake TurnosCentrales::ObtenerTurnos(const PeticionRecibida& p) const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    // Element 0 is the status element, left at its defaults, so the list is never empty and the
    // shifts start at index 1. The request's filters are not applied.
    std::vector<wsTurnos::clTurnos> lista(1);
    for (const Turno& t : turnos_) {
        wsTurnos::clTurnos c;
        c.IdTurno = t.id;
        c.IdCorteCaja = t.idCorteCaja;
        lista.push_back(c);
    }
    return RespuestaFake::Con(p.operacion, lista);
}

RespuestaFake TurnosCentrales::AgregarSkim(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    const Skim skim { siguienteSkim_++, p.Entero("idTurno"), p.Entero("IdTipoSkim"),
        p.Entero("IdConceptoSkim"), p.Entero("IdCaja"), p.Texto("Fecha"), p.Numero("Importe") };
    skims_.push_back(skim);
    return RespuestaFake::Con(
        p.operacion, respuesta { 0, QStringLiteral("Exito"), QString::number(skim.id) });
}

RespuestaFake TurnosCentrales::ObtenerSkims(const PeticionRecibida& p) const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    std::vector<wsSkims::clSkims> lista(1);
    for (const Skim& s : skims_) {
        wsSkims::clSkims c;
        c.IdSkim = s.id;
        c.IdTurno = s.idTurno;
        c.IdTipoSkim = s.idTipoSkim;
        c.IdConceptoSkim = s.idConceptoSkim;
        c.IdCaja = s.idCaja;
        // The date is stored as the text that arrived and is parsed just here; text that is not
        // ISO gives an invalid date in the list, while Skims() still shows the original.
        c.Fecha = QDateTime::fromString(s.fecha, Qt::ISODate);
        c.Importe = soap::Decimal(s.importe);
        lista.push_back(c);
    }
    return RespuestaFake::Con(p.operacion, lista);
}
