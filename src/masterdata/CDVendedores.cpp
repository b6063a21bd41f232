/*
 * Reads the sellers stored in IdsVendedores for the session, for lists and for showing a name. A
 * row carries a local IdVendedor and the server's IdVendedorServidor; the session and the name
 * look-up work with the server's id. The two functions that return data log a database error and
 * give an empty result, while the one that changes the session lets it through.
 */
#include "masterdata/CDVendedores.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"

namespace CDVendedores {

void ObtenerIdVendedorServidor(int IdEmpresa, const QString& Usuario)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select IdVendedorServidor from IdsVendedores where IdEmpresa = :PIdEmpresa and "
        "NombreUsuario = :PUsuario");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.ParamByName("PUsuario").SetAsString(Usuario);
    consulta.Open();
    // The session is touched only when a row was found, so an unknown user keeps the seller chosen
    // before.
    if (!consulta.IsEmpty())
        CambiarSesion().ElegirVendedor(consulta.FieldByName("IdVendedorServidor").AsInteger());
}

AVendedor ObtenerVendedoresPorIdEmpresa(int IdEmpresa)
{
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "Select * from IdsVendedores Where IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        AVendedor vendedores;
        // The values are matched to the seller's members by position, so their order here must
        // follow the entity. No ORDER BY is given, so the database decides the row order.
        for (; !consulta.Eof(); consulta.Next())
            vendedores.push_back({ consulta.FieldByName("IdVendedor").AsInteger(),
                consulta.FieldByName("IdVendedorServidor").AsInteger(),
                consulta.FieldByName("IdEmpresa").AsInteger(),
                consulta.FieldByName("IdAlmacen").AsInteger(),
                consulta.FieldByName("NombreUsuario").AsString() });
        return vendedores;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Vendedores. LNVendedores.ObtenerVendedoresPorIdEmpresa: "
            + MensajeDe(e));
        return {};
    }
}

// Despite the parameter's name, the value is compared with IdVendedorServidor; passing a local
// IdVendedor could find another seller.
QString ObtenerNombreVendedorePorIdVendedor(int IdVendedor)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select NombreUsuario from IdsVendedores Where IdVendedorServidor = :PIdVendedor");
        consulta.ParamByName("PIdVendedor").SetAsInteger(IdVendedor);
        consulta.Open();
        return consulta.FieldByName("NombreUsuario").AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener nombre vendedor. "
                               "LNVendedores.ObtenerNombreVendedorePorIdVendedor: "
            + MensajeDe(e));
        return {};
    }
}

}
