#include "sales/CDImpuestosDetalles.h"

#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"

namespace {

double RedondeadoEmpresa(double valor)
{
    return StrToFloat(FormatFloat(QString(MascaraNumero).remove(u','), valor));
}

}

namespace CDImpuestosDetalles {

void AgregarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into IdsImpuestosDetalles(IdPedido, Nombre, Impuesto) Values(:PIdPedido, "
        ":PNombre, :PImpuesto)");
    for (const TImpuestoDesglosado& impuesto : Impuestos) {
        insercion.ParamByName("PIdPedido").SetAsInteger(IdPedido);
        insercion.ParamByName("PNombre").SetAsString(impuesto.Nombre);
        insercion.ParamByName("PImpuesto").SetAsFloat(RedondeadoEmpresa(impuesto.Importe));
        insercion.ExecSQL();
    }
}

}
