#include "cashoffice/CopiaCentralTurno.h"

#include "app/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "services/wsSkims.h"
#include "services/wsTurnos.h"

#include <cmath>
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
    return c.IdTipoSkim == s.IdTipoSkim && c.IdConceptoSkim == s.IdConceptoSkim
        && c.IdCaja == s.IdCaja && c.Fecha == s.Fecha
        && std::abs(c.Importe.ComoDouble() - s.Importe) < 0.005;
}

}

namespace CopiaCentralTurno {

std::optional<int> IdTurnoCentral(int IdCorteCajaServidor)
{
    try {
        const auto turnos = wsTurnos::GetwsTurnosSoap().ObtenerTurnos();
        if (!Clara(turnos, QStringLiteral("turnos")))
            return std::nullopt;
        for (const wsTurnos::clTurnos& t : turnos.Filas())
            if (t.IdCorteCaja == IdCorteCajaServidor)
                return t.IdTurno;
        return 0;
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
        std::vector<bool> tomados(skims.Filas().size(), false);
        for (TSkim& s : Skims) {
            s.IdSkimServidor = 0;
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
