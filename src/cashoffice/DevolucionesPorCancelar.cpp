/*
 * Keeps a persistent list of returns still to be cancelled at the central service, one IdsControl
 * row per return. Anotar adds a mark, Pendientes reads them back and Quitar drops one. Adding lets
 * a database error out, while reading and dropping log it and go on.
 */
#include "cashoffice/DevolucionesPorCancelar.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"

namespace {

// A mark row: this description, the local return id in Valor.
const QString DescripcionPorCancelar = QStringLiteral("DevolucionPorCancelarEnCentral");

}

namespace DevolucionesPorCancelar {

void Anotar(int IdDevolucionLocal)
{
    // The insert selects its own values under NOT EXISTS, so marking the same return twice leaves
    // one row and Pendientes gives its id once.
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO IdsControl (Descripcion, Valor) SELECT :PDescripcion, :PId WHERE NOT EXISTS "
        "(SELECT 1 FROM IdsControl WHERE Descripcion = :PDescripcion AND Valor = :PId)");
    c.ParamByName("PDescripcion").SetAsString(DescripcionPorCancelar);
    c.ParamByName("PId").SetAsInteger(IdDevolucionLocal);
    c.ExecSQL();
}

std::vector<int> Pendientes()
{
    std::vector<int> ids;
    try {
        TConsulta c(DatosBrivalaVR(),
            "SELECT Valor FROM IdsControl WHERE Descripcion = :PDescripcion ORDER BY IdControl");
        c.ParamByName("PDescripcion").SetAsString(DescripcionPorCancelar);
        for (c.Open(); !c.Eof(); c.Next())
            ids.push_back(c.FieldByName("Valor").AsInteger());
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al leer devoluciones por cancelar "
                               "DevolucionesPorCancelar.Pendientes: "
            + MensajeDe(e));
        // Ids read before the failure are dropped, so the caller gets the whole list or none of
        // it.
        ids.clear();
    }
    return ids;
}

void Quitar(int IdDevolucionLocal)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "DELETE FROM IdsControl WHERE Descripcion = :PDescripcion AND Valor = :PId");
        c.ParamByName("PDescripcion").SetAsString(DescripcionPorCancelar);
        c.ParamByName("PId").SetAsInteger(IdDevolucionLocal);
        c.ExecSQL();
    } catch (const std::exception& e) {
        // A mark that could not be deleted stays in the table, and a later Pendientes returns it
        // again.
        EscribirLogExcepciones("Error al quitar devolucion por cancelar "
                               "DevolucionesPorCancelar.Quitar: "
            + MensajeDe(e));
    }
}

}
