/*
 * Asks the central service for the payment-form totals of one cut and counts them per form. The
 * answer is checked as a whole before counting, and a refusal, an unclear answer or an exception
 * is logged and ends in an empty optional.
 */
#include "cashoffice/FormasPagoCorteCentrales.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "services/wsComercial.h"

#include <set>

namespace {

QString TextoConsultaFormas(int idCorte)
{
    return " formas pago corte " + QString::number(idCorte) + " : ";
}

// Every row names a form of that cut under an id of its own.
bool FormasCentralesClaras(std::span<const wsComercial::clFormaPagoCorteCaja> filas, int idCorte)
{
    std::set<int> ids;
    // A failed insert means the row id was already seen. One bad row rejects the whole answer,
    // because a count with rows left out could make a total that arrived look missing.
    for (const wsComercial::clFormaPagoCorteCaja& f : filas)
        if (f.IdFormaPagoCorteCaja <= 0 || !ids.insert(f.IdFormaPagoCorteCaja).second
            || f.IdCorteCaja != idCorte || f.IdFormaPago <= 0)
            return false;
    return true;
}

}

namespace FormasPagoCorteCentrales {

std::optional<std::map<int, int>> TotalesPorForma(int IdCorteCajaServidor)
{
    try {
        const auto lista
            = wsComercial::GetwsComercialSoap().ObtenerFormasPagoCorteCajaPorIdCorteCaja(
                IdCorteCajaServidor);
        if (!lista.Correcta()) {
            EscribirLogExcepciones("Rechazo al consultar" + TextoConsultaFormas(IdCorteCajaServidor)
                + QString::number(lista.Estado()) + u' ' + TextoRedParaLog(lista.Mensaje()));
            return std::nullopt;
        }
        if (!FormasCentralesClaras(lista.Filas(), IdCorteCajaServidor)) {
            EscribirLogExcepciones("Respuesta no clara al consultar"
                + TextoConsultaFormas(IdCorteCajaServidor) + QString::number(lista.Filas().size())
                + " filas");
            return std::nullopt;
        }
        std::map<int, int> porForma;
        // Rows with forms 1, 1 and 3 give {1: 2, 3: 1}. A form without totals has no key, and a
        // cut without rows gives an empty map, which unlike nullopt is a valid answer.
        for (const wsComercial::clFormaPagoCorteCaja& f : lista.Filas())
            ++porForma[f.IdFormaPago];
        return porForma;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " Error al consultar"
            + TextoConsultaFormas(IdCorteCajaServidor) + MensajeDe(e));
        return std::nullopt;
    }
}

}
