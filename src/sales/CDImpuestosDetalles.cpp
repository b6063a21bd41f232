#include "sales/CDImpuestosDetalles.h"

#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "sales/RedondeoVenta.h"

namespace CDImpuestosDetalles {

void AgregarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into IdsImpuestosDetalles(IdPedido, Nombre, Impuesto) Values(:PIdPedido, "
        ":PNombre, :PImpuesto)");
    for (const TImpuestoDesglosado& impuesto : Impuestos) {
        insercion.ParamByName("PIdPedido").SetAsInteger(IdPedido);
        insercion.ParamByName("PNombre").SetAsString(impuesto.Nombre);
        insercion.ParamByName("PImpuesto").SetAsFloat(RedondearDecimalesVenta(impuesto.Importe));
        insercion.ExecSQL();
    }
}

}
