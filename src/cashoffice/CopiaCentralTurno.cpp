/*
 * Looks up in the central service the ids of a shift and its skims that the local side lacks.
 * IdTurnoCentral finds the shift by its cut, and BuscarSkimsCentrales then pairs local skims with
 * the central ones of a shift id. Both fetch the service's whole list and filter it here, and both
 * turn an exception into a logged "not known" result, so a caller must keep that apart from "none
 * found".
 */
#include "cashoffice/CopiaCentralTurno.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "services/wsSkims.h"
#include "services/wsTurnos.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

template <typename Lista> bool Clara(const Lista& lista, const QString& que)
{
    if (lista.Correcta())
        return true;
    EscribirLogExcepciones("Rechazo al consultar " + que + " : " + QString::number(lista.Estado())
        + u' ' + TextoRedParaLog(lista.Mensaje()));
    return false;
}

bool Igual(const wsSkims::clSkims& c, const TSkim& s)
{
    // Amounts match within half a cent, as one side is converted to double: 100.004 equals 100,
    // 100.01 does not. The other fields must be identical.
    return c.IdTipoSkim == s.IdTipoSkim && c.IdConceptoSkim == s.IdConceptoSkim
        && c.IdCaja == s.IdCaja && c.Fecha == s.Fecha
        && std::abs(c.Importe.ComoDouble() - s.Importe) < 0.005;
}

// Every skim of the shift under an id of its own.
bool SkimsClaros(std::span<const wsSkims::clSkims> skims, int idTurno)
{
    std::set<int> ids;
    return std::all_of(skims.begin(), skims.end(), [&](const wsSkims::clSkims& c) {
        // Skims of other shifts pass unchecked; for this shift, insert reports false on a repeated
        // id, which makes the whole answer unclear.
        return c.IdTurno != idTurno || (c.IdSkim > 0 && ids.insert(c.IdSkim).second);
    });
}

}

namespace CopiaCentralTurno {

std::optional<int> IdTurnoCentral(int IdCorteCajaServidor)
{
    try {
        const auto turnos = wsTurnos::GetwsTurnosSoap().ObtenerTurnos();
        if (!Clara(turnos, QStringLiteral("turnos")))
            return std::nullopt;
        int id = 0;
        for (const wsTurnos::clTurnos& t : turnos.Filas()) {
            if (t.IdCorteCaja != IdCorteCajaServidor)
                continue;
            // The loop runs on after a match so that a second shift of the same cut is noticed;
            // taking the first could attach the skims to the wrong one.
            if (t.IdTurno <= 0 || id != 0) {
                EscribirLogExcepciones("Respuesta no clara al consultar turnos del corte "
                    + QString::number(IdCorteCajaServidor));
                return std::nullopt;
            }
            id = t.IdTurno;
        }
        return id;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al consultar turnos: " + MensajeDe(e));
        return std::nullopt;
    }
}

bool BuscarSkimsCentrales(int IdTurnoServidor, ASkim& Skims)
{
    try {
        const auto skims = wsSkims::GetwsSkimsSoap().ObtenerSkims();
        if (!Clara(skims, QStringLiteral("skims")))
            return false;
        if (!SkimsClaros(skims.Filas(), IdTurnoServidor)) {
            EscribirLogExcepciones("Respuesta no clara al consultar skims del turno "
                + QString::number(IdTurnoServidor));
            return false;
        }
        // One mark per central skim, so that two identical local skims of 100 take two different
        // central ids. With a single central match, the second stays at 0 and counts as not sent.
        std::vector<bool> tomados(skims.Filas().size(), false);
        for (TSkim& s : Skims) {
            s.IdSkimServidor = 0;
            // An id of 0 doubles as "still searching"; this works because SkimsClaros has already
            // ruled out ids of 0 or below for this shift.
            for (std::size_t i = 0; i < tomados.size() && s.IdSkimServidor == 0; ++i) {
                const wsSkims::clSkims& c = skims.Filas()[i];
                if (!tomados[i] && c.IdTurno == IdTurnoServidor && Igual(c, s)) {
                    tomados[i] = true;
                    s.IdSkimServidor = c.IdSkim;
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al consultar skims: " + MensajeDe(e));
        return false;
    }
}

}
