/*
 * Reads single settings of a company from the Configuraciones table of the local database.
 * ValorConfiguracion runs the query, and the other functions turn its optional answer into a bool,
 * each deciding what a missing row means.
 */
#include "core/settings/ValorConfiguracion.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

std::optional<TValor> ValorConfiguracion(const QString& Clave, int IdEmpresa)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select Valor from Configuraciones Where Configuracion = :PConfiguracion and IdEmpresa = "
        ":PIdEmpresa");
    consulta.ParamByName("PConfiguracion").SetAsString(Clave);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.Open();
    // A missing row gives nullopt, which callers can tell from a row whose Valor is empty.
    if (consulta.IsEmpty())
        return std::nullopt;
    return consulta.FieldByName("Valor");
}

bool BanderaConfiguracion(const QString& Clave, int IdEmpresa)
{
    const std::optional<TValor> valor = ValorConfiguracion(Clave, IdEmpresa);
    return valor && valor->AsBoolean();
}

bool ValidarExistenciaConfigurada(int IdEmpresa, bool SinFila)
{
    const std::optional<TValor> valor = ValorConfiguracion("ValidarExistencia", IdEmpresa);
    // SinFila stands in only for a missing row; a stored false wins over a SinFila of true.
    return valor ? valor->AsBoolean() : SinFila;
}

bool UnoConfiguracion(const QString& Clave, int IdEmpresa)
{
    const std::optional<TValor> valor = ValorConfiguracion(Clave, IdEmpresa);
    return valor && valor->AsInteger() == 1;
}
