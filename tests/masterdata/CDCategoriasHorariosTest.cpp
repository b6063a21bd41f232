/*
 * Checks that downloading category schedules replaces local rows one server id at a time. A
 * builder makes one service record, the fake central server answers with it, and the table is read
 * back once the update has run.
 */
#include "masterdata/CDCategoriasHorarios.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsCategoriasHorarios.h"
#include "sync/RespuestasLista.h"

namespace {

using wsCategoriasHorarios::clCategoriaHorario;

clCategoriaHorario Horario(int id, const char* inicio3)
{
    clCategoriaHorario h;
    h.IdCategoriaHorario = id;
    h.IdCategoria = 40;
    h.Lun = true;
    h.Horario3 = true;
    h.Horario3HoraInicio = inicio3;
    h.Horario3HoraFin = "23:00";
    h.Categoria = "Vinos";
    return h;
}

class CDCategoriasHorariosTest : public EstacionPrueba { };

TEST_F(CDCategoriasHorariosTest, CadaFilaReemplazaLaDeSuIdYGuardaLaTerceraVentana)
{
    // Row 7 comes back in the answer and is rewritten whole. Row 8 does not, so it keeps its text
    // and its NULL columns. Booleans are stored as -1 and 0.
    bd.Ejecutar("INSERT INTO IdsCategoriasHorarios (IdCategoriaHorarioServidor, Categoria) VALUES "
                "(7, 'vieja'), (8, 'otra')");
    central.Responder("wsCategoriasHorarios.asmx", "ObtenerCategoriasHorarios",
        RespuestaCon(std::vector { Horario(7, "20:00") }));

    CDCategoriasHorarios::ActualizarCategoriasHorarios();

    EXPECT_EQ(bd.Filas("SELECT IdCategoriaHorarioServidor, IdCategoria, Lun, Mar, Horario3, "
                       "Horario3HoraInicio, Horario3HoraFin, Categoria FROM IdsCategoriasHorarios "
                       "ORDER BY 1"),
        QStringList({ "7|40|-1|0|-1|20:00|23:00|Vinos", "8|||||||otra" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

}
