/*
 * Writes a company answered by the service into IdsEmpresa. EnlazarEmpresa binds one set of
 * parameters for both the insert and the update, so a new column has to be added to the two SQL
 * texts and to the binding together. ExisteEmpresa tells a caller which of the two writes applies;
 * neither write checks it for itself.
 */
#include "masterdata/CDEmpresasAlta.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "services/wsEmpresas.h"

namespace {

// The company's columns, shared by the insert and the update.
void EnlazarEmpresa(TConsulta& c, const wsEmpresas::clEmpresa& Empresa)
{
    // A plain column value in the insert, but the row selector in the update, which leaves the
    // stored id as it is.
    c.ParamByName("PIdEmpresa").SetAsInteger(Empresa.IdEmpresa);
    c.ParamByName("PRazonSocial").SetAsString(Empresa.RazonSocial);
    c.ParamByName("PRFC").SetAsString(Empresa.Rfc);
    c.ParamByName("PCalle").SetAsString(Empresa.Calle);
    c.ParamByName("PNoExt").SetAsString(Empresa.NoExt);
    c.ParamByName("PColonia").SetAsString(Empresa.Colonia);
    c.ParamByName("PCiudad").SetAsString(Empresa.Ciudad);
    c.ParamByName("PMunicipio").SetAsString(Empresa.Municipio);
    // The service's Telefono1 is what fills the single Telefono column.
    c.ParamByName("PTelefono").SetAsString(Empresa.Telefono1);
    c.ParamByName("PRegimenFiscal").SetAsString(Empresa.RegimenFiscal);
    c.ParamByName("PCP").SetAsString(Empresa.CP);
    c.ParamByName("PCorreoContacto").SetAsString(Empresa.CorreoContacto);
    c.ParamByName("PEstado").SetAsString(Empresa.Estado);
    c.ParamByName("PNombre").SetAsString(Empresa.Nombre);
    c.ParamByName("PIdMoneda").SetAsInteger(Empresa.IdMoneda);
    c.ParamByName("PIdTipoLicencia").SetAsInteger(Empresa.IdTipoLicencia);
    c.ParamByName("PNumeroDecimales").SetAsInteger(Empresa.NumeroDecimales);
    // True is stored as -1. CDEmpresas reads the column back by comparing it with 0, so the sign
    // does not matter there.
    c.ParamByName("PFacturacionGlobal").SetAsInteger(Empresa.FacturacionGlobal ? -1 : 0);
    c.ParamByName("PClaveRegimenFiscal").SetAsString(Empresa.ClaveRegimenFiscal);
}

}

namespace CDEmpresas {

bool ExisteEmpresa(int IdEmpresa)
{
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT IdEmpresa FROM IdsEmpresa WHERE IdEmpresa = :PIdEmpresa");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.Open();
    // The row's presence is the answer; the selected value itself is not read.
    return !consulta.IsEmpty();
}

void InsertarEmpresa(const wsEmpresas::clEmpresa& Empresa)
{
    // IdEmpresaLocal is the engine's: two stations on one shared database never compute the same
    // key.
    TConsulta consulta(DatosBrivalaVR(),
        "INSERT INTO IdsEmpresa (IdEmpresa, RazonSocial, RFC, Calle, NoExt, Colonia, Ciudad, "
        "Municipio, Telefono, RegimenFiscal, CP, CorreoContacto, Estado, Nombre, IdMoneda, "
        "IdTipoLicencia, NumeroDecimales, FacturacionGlobal, ClaveRegimenFiscal) VALUES "
        "(:PIdEmpresa, :PRazonSocial, :PRFC, :PCalle, :PNoExt, :PColonia, :PCiudad, :PMunicipio, "
        ":PTelefono, :PRegimenFiscal, :PCP, :PCorreoContacto, :PEstado, :PNombre, :PIdMoneda, "
        ":PIdTipoLicencia, :PNumeroDecimales, :PFacturacionGlobal, :PClaveRegimenFiscal)");
    EnlazarEmpresa(consulta, Empresa);
    consulta.ExecSQL();
}

}

namespace CDEmpresas {

// An id that is not stored matches no row: the statement then changes nothing and raises no error,
// so the caller should know beforehand that the company exists.
void ActualizarEmpresa(const wsEmpresas::clEmpresa& Empresa)
{
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsEmpresa SET RazonSocial = :PRazonSocial, RFC = :PRFC, Calle = :PCalle, NoExt "
        "= :PNoExt, Colonia = :PColonia, Ciudad = :PCiudad, Municipio = :PMunicipio, Telefono = "
        ":PTelefono, RegimenFiscal = :PRegimenFiscal, CP = :PCP, CorreoContacto = "
        ":PCorreoContacto, Estado = :PEstado, Nombre = :PNombre, IdMoneda = :PIdMoneda, "
        "IdTipoLicencia = :PIdTipoLicencia, NumeroDecimales = :PNumeroDecimales, FacturacionGlobal "
        "= "
        ":PFacturacionGlobal, ClaveRegimenFiscal = :PClaveRegimenFiscal WHERE IdEmpresa = "
        ":PIdEmpresa");
    // Every column in the SET list is overwritten, including with empty texts and zeros from the
    // answer; nothing of the old row is merged in.
    EnlazarEmpresa(consulta, Empresa);
    consulta.ExecSQL();
}

}
