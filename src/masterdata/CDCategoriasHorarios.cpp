/*
 * Downloads the sale hours of the product categories by describing the table as a list of columns,
 * each tied to the field of the received row that fills it. The mapping and the request go to the
 * shared download code, so a new column needs one more entry here and no SQL.
 */
#include "masterdata/CDCategoriasHorarios.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsCategoriasHorarios.h"

using wsCategoriasHorarios::clCategoriaHorario;

namespace CDCategoriasHorarios {

void ActualizarCategoriasHorarios()
{
    using H = clCategoriaHorario;
    // The second value names the key, the server's id. It decides which stored row a received one
    // replaces, so it must also stay among the columns written.
    const TMapeoTabla<H> mapeo { "IdsCategoriasHorarios", { "IdCategoriaHorarioServidor" },
        { Columna("IdCategoriaHorarioServidor", &H::IdCategoriaHorario),
            Columna("IdCategoria", &H::IdCategoria), Columna("Lun", &H::Lun),
            Columna("Mar", &H::Mar), Columna("Mie", &H::Mie), Columna("Jue", &H::Jue),
            Columna("Vie", &H::Vie), Columna("Sab", &H::Sab), Columna("Dom", &H::Dom),
            Columna("Horario1", &H::Horario1),
            Columna("Horario1HoraInicio", &H::Horario1HoraInicio),
            Columna("Horario1HoraFin", &H::Horario1HoraFin), Columna("Horario2", &H::Horario2),
            Columna("Horario2HoraInicio", &H::Horario2HoraInicio),
            Columna("Horario2HoraFin", &H::Horario2HoraFin), Columna("Horario3", &H::Horario3),
            Columna("Horario3HoraInicio", &H::Horario3HoraInicio),
            Columna("Horario3HoraFin", &H::Horario3HoraFin), Columna("Mensaje", &H::Mensaje),
            Columna("Baja", &H::Baja), Columna("Categoria", &H::Categoria),
            Columna("DescripcionCategoria", &H::DescripcionCategoria) } };
    DescargarMiembro<H>(
        TMiembroDescarga::CategoriasHorarios,
        [] {
            return wsCategoriasHorarios::GetwsCategoriasHorariosSoap().ObtenerCategoriasHorarios();
        },
        AlmacenDe(TMiembroDescarga::CategoriasHorarios, mapeo));
}

}
