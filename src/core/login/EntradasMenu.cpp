/*
 * Builds the two-level side menu from the stored access rows of a seller user. One query gives the
 * top-level rows, and each row that is kept starts a second query for its children. Levels below
 * the children are not followed.
 */
#include "core/login/EntradasMenu.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

namespace {

QStringList Hijos(int idUsuario, int idPermisoBase)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Descripcion FROM IdsPermisosAcceso WHERE IdUsuario = :IdUsuario and "
        "IdPermisoBase = :IdPermisoBase order by orden");
    consulta.ParamByName("IdUsuario").SetAsInteger(idUsuario);
    consulta.ParamByName("IdPermisoBase").SetAsInteger(idPermisoBase);
    consulta.Open();
    QStringList hijos;
    for (; !consulta.Eof(); consulta.Next()) {
        const QString descripcion = consulta.FieldByName("Descripcion").AsString();
        // Only the shown text changes, not the stored row; code that recognises an entry by its
        // text must expect the replaced one.
        hijos.append(
            descripcion == "Diferencias Local vs Web" ? "Resumen de sincronización" : descripcion);
    }
    return hijos;
}

}

AEntradaMenu ObtenerEntradasMenu(int IdUsuarioVendedor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdPermiso, Nombre, TienePermiso FROM IdsPermisosAcceso WHERE IdUsuario = "
        ":IdUsuario AND IdPermisoBase = :IdPermisoBase order by IdPermiso, Orden");
    consulta.ParamByName("IdUsuario").SetAsInteger(IdUsuarioVendedor);
    // Base 0 marks a top-level row. Any other base is the IdPermiso of the parent: a row with base
    // 7 becomes a child of the entry whose IdPermiso is 7.
    consulta.ParamByName("IdPermisoBase").SetAsInteger(0);
    consulta.Open();
    AEntradaMenu entradas;
    for (; !consulta.Eof(); consulta.Next()) {
        const QString nombre = consulta.FieldByName("Nombre").AsString();
        // Skipped before Hijos is called, so the children of a refused entry disappear with it.
        // Only the value 1 passes here, not -1.
        if (consulta.FieldByName("TienePermiso").AsInteger() != 1 || nombre == "Clientes")
            continue;
        entradas.push_back(
            { nombre, Hijos(IdUsuarioVendedor, consulta.FieldByName("IdPermiso").AsInteger()) });
    }
    return entradas;
}
