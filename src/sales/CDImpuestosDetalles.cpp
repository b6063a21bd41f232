#include "sales/CDImpuestosDetalles.h"

#include "app/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"

namespace CDImpuestosDetalles {

void AgregarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into IdsImpuestosDetalles(IdPedido, Nombre, Impuesto) Values(:PIdPedido, "
        ":PNombre, :PImpuesto)");
    for (const TImpuestoDesglosado& impuesto : Impuestos) {
        insercion.ParamByName("PIdPedido").SetAsInteger(IdPedido);
        insercion.ParamByName("PNombre").SetAsString(impuesto.Nombre);
        insercion.ParamByName("PImpuesto").SetAsFloat(RedondearDecimalesEmpresa(impuesto.Importe));
        insercion.ExecSQL();
    }
}

void ReemplazarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos)
{
    TConsulta borrado(
        DatosBrivalaVR(), "Delete from IdsImpuestosDetalles where IdPedido = :PIdPedido");
    borrado.ParamByName("PIdPedido").SetAsInteger(IdPedido);
    borrado.ExecSQL();
    AgregarImpuestosVenta(IdPedido, Impuestos);
}

}
