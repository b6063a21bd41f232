/*
 * Loads number, RFC and name of the current company's customers whose Estatus is 'Activo'. A
 * standard exception is shown to the user and logged here instead of reaching the caller.
 */
#include "core/Sesion.h"
#include "masterdata/CDClientes.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace CDClientes {

std::vector<TClienteLista> CargarListaClientesActivos()
{
    // Declared outside the try so that a failure halfway still returns the rows read before it.
    // The result alone does not tell an error from a company without customers.
    std::vector<TClienteLista> clientes;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT NumeroCliente, RFCCliente, RazonSocial FROM IdsClientes WHERE Estatus = "
            "'Activo' and IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            clientes.push_back({ consulta.FieldByName("NumeroCliente").AsString(),
                consulta.FieldByName("RFCCliente").AsString(),
                consulta.FieldByName("RazonSocial").AsString() });
    } catch (const std::exception& e) {
        const QString mensaje = NombreClase(e) + " Error al obtener clientes : " + MensajeDe(e);
        ShowMessage(mensaje);
        EscribirLogExcepciones(mensaje);
    }
    return clientes;
}

}
