/*
 * Writes, reads and replaces the tax breakdown rows of a sale, one row per tax, linked by
 * IdPedido.
 */
#include "sales/CDImpuestosDetalles.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"

namespace CDImpuestosDetalles {

// One statement is bound again for each tax, so all four parameters are set on every turn. An
// empty list writes nothing.
void AgregarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into IdsImpuestosDetalles(IdPedido, Nombre, Impuesto, Clave) Values(:PIdPedido, "
        ":PNombre, :PImpuesto, :PClave)");
    for (const TImpuestoDesglosado& impuesto : Impuestos) {
        insercion.ParamByName("PIdPedido").SetAsInteger(IdPedido);
        insercion.ParamByName("PNombre").SetAsString(impuesto.Nombre);
        // Each amount is rounded on its own, so a sum of the stored rows is a sum of rounded
        // values.
        insercion.ParamByName("PImpuesto").SetAsFloat(RedondearDecimalesEmpresa(impuesto.Importe));
        insercion.ParamByName("PClave").SetAsString(impuesto.Clave);
        insercion.ExecSQL();
    }
}

AImpuestoDesglosado ObtenerImpuestosVenta(int IdPedido)
{
    // Sorted by the row id, which the insert does not supply, so that the order does not depend on
    // the engine.
    TConsulta c(DatosBrivalaVR(),
        "Select Nombre, Impuesto, Clave from IdsImpuestosDetalles where IdPedido = :PIdPedido "
        "order by IdImpuestoDetalle");
    c.ParamByName("PIdPedido").SetAsInteger(IdPedido);
    c.Open();
    AImpuestoDesglosado impuestos;
    for (; !c.Eof(); c.Next())
        impuestos.push_back({ c.FieldByName("Nombre").AsString(),
            c.FieldByName("Impuesto").AsFloat(), c.FieldByName("Clave").AsString() });
    return impuestos;
}

// Deletes first so that old rows do not add to the new ones; an empty list leaves the sale without
// any. It opens no transaction, so the two steps stand or fall together only inside one held by
// the caller.
void ReemplazarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos)
{
    TConsulta borrado(
        DatosBrivalaVR(), "Delete from IdsImpuestosDetalles where IdPedido = :PIdPedido");
    borrado.ParamByName("PIdPedido").SetAsInteger(IdPedido);
    borrado.ExecSQL();
    AgregarImpuestosVenta(IdPedido, Impuestos);
}

}
