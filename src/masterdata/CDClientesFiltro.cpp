/*
 * Searches the active customers of the current company by part of their name or number and returns
 * number and name pairs. ConsultaFiltro picks the statement and binds its values, Contiene
 * prepares the typed text, and ConsultarClientesPorFiltro opens the query and copies the rows out.
 * With both filters empty it returns the company's whole active list.
 */
#include "masterdata/CDClientes.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"

namespace {

// Escapes the LIKE wildcards so that the typed text is matched as it is.
QString Contiene(const QString& texto)
{
    QString escapado = texto;
    // The backslash goes first; later it would also double the backslashes just put before % and
    // _. So 5%_A ends as %5\%\_A%, which finds that literal text anywhere in the column.
    escapado.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return '%' + escapado + '%';
}

// A name wins over a number when both are given. The query comes back bound but still closed.
TConsulta ConsultaFiltro(const QString& nombre, const QString& numero)
{
    const QString base = "SELECT NumeroCliente, RazonSocial From IdsClientes WHERE "
                         "IdEstatusCliente = 1 and ";
    const QString empresa = " and IdEmpresa = :PIdEmpresa";
    QString sql;
    if (!nombre.isEmpty())
        sql = SQLSegunMotor(base + "RazonSocial LIKE :PFiltro ESCAPE '\\'" + empresa
                + " ORDER BY RazonSocial COLLATE NOCASE ASC",
            base + "RazonSocial LIKE :PFiltro ESCAPE '\\'" + empresa + " ORDER BY RazonSocial ASC");
    else if (!numero.isEmpty())
        sql = SQLSegunMotor(base + "NumeroCliente LIKE :PFiltro ESCAPE '\\' COLLATE NOCASE"
                + empresa
                + " ORDER BY NumeroCliente COLLATE NOCASE ASC, RazonSocial COLLATE NOCASE ASC",
            base + "NumeroCliente LIKE :PFiltro ESCAPE '\\'" + empresa
                + " ORDER BY NumeroCliente ASC, RazonSocial ASC");
    else
        sql = SQLSegunMotor("SELECT NumeroCliente, RazonSocial From IdsClientes WHERE "
                            "IdEstatusCliente = 1"
                + empresa + " ORDER BY RazonSocial COLLATE NOCASE ASC",
            "SELECT NumeroCliente, RazonSocial From IdsClientes WHERE IdEstatusCliente = 1"
                + empresa + " ORDER BY RazonSocial ASC");
    TConsulta consulta(DatosBrivalaVR(), sql);
    // Only the two filtered statements hold PFiltro, so it is bound under the same condition that
    // chose them.
    if (!nombre.isEmpty() || !numero.isEmpty())
        consulta.ParamByName("PFiltro").SetAsString(Contiene(nombre.isEmpty() ? numero : nombre));
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    return consulta;
}

}

namespace CDClientes {

std::vector<TClienteFiltrado> ConsultarClientesPorFiltro(
    const QString& Nombre, const QString& Numero)
{
    TConsulta consulta = ConsultaFiltro(Nombre, Numero);
    consulta.Open();
    std::vector<TClienteFiltrado> clientes;
    for (; !consulta.Eof(); consulta.Next())
        clientes.push_back({ consulta.FieldByName("NumeroCliente").AsString(),
            consulta.FieldByName("RazonSocial").AsString() });
    return clientes;
}

}
