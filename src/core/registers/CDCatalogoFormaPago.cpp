/*
 * Empties the payment-form catalogue and fills it again from a list of names, looking up each name
 * in IdsFormasPago for its id and reference flag. Emptying and filling are separate calls, and the
 * caller must empty first, because the insert does not look for rows already there.
 */
#include "core/registers/CDCatalogoFormaPago.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"

namespace CDCatalogoFormaPago {

void EliminarCatalogoFormaPago()
{
    TConsulta(DatosBrivalaVR(), "DELETE FROM IdsCatalogoFormaPago").ExecSQL();
}

void InsertarCatalogoFormaPago(const QStringList& MetodosPago)
{
    // Must live until the loop ends: the inserts give the id explicitly, which SQL Server refuses
    // for an identity column unless IDENTITY_INSERT is on.
    const TIdentityInsert identidad("IdsCatalogoFormaPago");
    TConsulta forma(DatosBrivalaVR(),
        "Select ID, UsaReferencia FROM IdsFormasPago WHERE Descripcion = :Descripcion");
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into IdsCatalogoFormaPago(IdCatalogoFormaPago, Nombre, UsaReferencia)  "
        "VALUES(:IdCatalogoFormaPago, :Nombre, :UsaReferencia)");
    for (const QString& metodo : MetodosPago) {
        forma.ParamByName("Descripcion").SetAsString(metodo);
        forma.Open();
        if (forma.IsEmpty())
            continue;
        insercion.ParamByName("IdCatalogoFormaPago") = forma.FieldByName("ID");
        insercion.ParamByName("Nombre").SetAsString(metodo);
        insercion.ParamByName("UsaReferencia") = forma.FieldByName("UsaReferencia");
        insercion.ExecSQL();
    }
}

}
