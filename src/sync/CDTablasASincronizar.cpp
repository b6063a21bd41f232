/*
 * Moves the ticks of the settings page's switches to and from IdsTablasAActualizar, matching them
 * by caption. The page is reached only through two replaceable functions, one that lists the
 * switches and one that sets them. Loading seeds an empty table from the page and otherwise
 * applies the rows to it; saving only updates, so it depends on the rows that seeding created.
 */
#include "sync/CDTablasASincronizar.h"

#include "core/AvisoErrores.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

namespace {

std::vector<TCasillaSincronizacion> Casillas()
{
    return GanchosTablasSincronizacion().Casillas();
}

void Sembrar()
{
    // All rows or none: a half-seeded table would no longer be empty, so the next load would apply
    // it instead of adding the captions left out.
    EnTransaccion([] {
        TConsulta consulta(DatosBrivalaVR(),
            "INSERT INTO IdsTablasAActualizar (Nombre, Valor) values (:PNombre, :PValor)");
        for (const TCasillaSincronizacion& casilla : Casillas()) {
            consulta.ParamByName("PNombre").SetAsString(casilla.Nombre);
            consulta.ParamByName("PValor").SetAsString(BoolToStr(casilla.Marcada));
            consulta.ExecSQL();
        }
    });
}

void Cargar(TConsulta& filas)
{
    // A switch that no row names is not touched and keeps the state it had.
    for (; !filas.Eof(); filas.Next()) {
        GanchosTablasSincronizacion().Marcar(
            filas.FieldByName("Nombre").AsString(), filas.FieldByName("Valor").AsBoolean());
    }
}

}

TGanchosTablasSincronizacion& GanchosTablasSincronizacion()
{
    // The defaults list no switches and ignore ticks, so both operations can be called without a
    // page; seeding then inserts nothing and the table stays empty for a later load.
    static TGanchosTablasSincronizacion ganchos {
        [] { return std::vector<TCasillaSincronizacion>(); },
        [](const QString&, bool) {},
    };
    return ganchos;
}

namespace CDTablasASincronizar {

void CargarInfoTablasParaSincronizar()
{
    EjecutarEnHiloPrincipal([] {
        try {
            TConsulta filas(DatosBrivalaVR(), "SELECT Nombre, Valor FROM IdsTablasAActualizar");
            filas.Open();
            if (filas.IsEmpty())
                Sembrar();
            else
                Cargar(filas);
        } catch (const std::exception& e) {
            Informar(NombreClase(e)
                + " Error al insertar/actualizar tablas para sinc. automático : " + MensajeDe(e));
        }
    });
}

void GuardarTablasASincronizar()
{
    EjecutarEnHiloPrincipal([] {
        try {
            TConsulta consulta(DatosBrivalaVR(),
                "UPDATE IdsTablasAActualizar SET Valor = :PValor WHERE Nombre = :PNombre");
            for (const TCasillaSincronizacion& casilla : Casillas()) {
                consulta.ParamByName("PValor").SetAsString(BoolToStr(casilla.Marcada));
                consulta.ParamByName("PNombre").SetAsString(casilla.Nombre);
                consulta.ExecSQL();
            }
        } catch (const std::exception& e) {
            Informar(NombreClase(e) + " Error al guardar tablas a actualizar : " + MensajeDe(e));
        }
    });
}

}
