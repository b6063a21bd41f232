#include "masterdata/CDEmpresasAlta.h"

#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "services/wsEmpresas.h"

namespace CDEmpresas {

bool ExisteEmpresa(int IdEmpresa)
{
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT IdEmpresa FROM IdsEmpresa WHERE IdEmpresa = :PIdEmpresa");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.Open();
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
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Empresa.IdEmpresa);
    consulta.ParamByName("PRazonSocial").SetAsString(Empresa.RazonSocial);
    consulta.ParamByName("PRFC").SetAsString(Empresa.Rfc);
    consulta.ParamByName("PCalle").SetAsString(Empresa.Calle);
    consulta.ParamByName("PNoExt").SetAsString(Empresa.NoExt);
    consulta.ParamByName("PColonia").SetAsString(Empresa.Colonia);
    consulta.ParamByName("PCiudad").SetAsString(Empresa.Ciudad);
    consulta.ParamByName("PMunicipio").SetAsString(Empresa.Municipio);
    consulta.ParamByName("PTelefono").SetAsString(Empresa.Telefono1);
    consulta.ParamByName("PRegimenFiscal").SetAsString(Empresa.RegimenFiscal);
    consulta.ParamByName("PCP").SetAsString(Empresa.CP);
    consulta.ParamByName("PCorreoContacto").SetAsString(Empresa.CorreoContacto);
    consulta.ParamByName("PEstado").SetAsString(Empresa.Estado);
    consulta.ParamByName("PNombre").SetAsString(Empresa.Nombre);
    consulta.ParamByName("PIdMoneda").SetAsInteger(Empresa.IdMoneda);
    consulta.ParamByName("PIdTipoLicencia").SetAsInteger(Empresa.IdTipoLicencia);
    consulta.ParamByName("PNumeroDecimales").SetAsInteger(Empresa.NumeroDecimales);
    consulta.ParamByName("PFacturacionGlobal").SetAsInteger(Empresa.FacturacionGlobal ? -1 : 0);
    consulta.ParamByName("PClaveRegimenFiscal").SetAsString(Empresa.ClaveRegimenFiscal);
    consulta.ExecSQL();
}

}

namespace CDEmpresas {

void ActualizarEmpresa(const wsEmpresas::clEmpresa& Empresa)
{
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsEmpresa SET RazonSocial = :PRazonSocial, RFC = :PRFC, Calle = :PCalle, NoExt "
        "= :PNoExt, Colonia = :PColonia, Ciudad = :PCiudad, Municipio = :PMunicipio, Telefono = "
        ":PTelefono, RegimenFiscal = :PRegimenFiscal, CP = :PCP, CorreoContacto = "
        ":PCorreoContacto, Estado = :PEstado, Nombre = :PNombre, IdMoneda = :PIdMoneda, "
        "IdTipoLicencia = :PIdTipoLicencia, NumeroDecimales = :PDecimales, FacturacionGlobal = "
        ":PFacturacion, ClaveRegimenFiscal = :PClaveRegimenFiscal WHERE IdEmpresa = :PIdEmpresa");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Empresa.IdEmpresa);
    consulta.ParamByName("PRazonSocial").SetAsString(Empresa.RazonSocial);
    consulta.ParamByName("PRFC").SetAsString(Empresa.Rfc);
    consulta.ParamByName("PCalle").SetAsString(Empresa.Calle);
    consulta.ParamByName("PNoExt").SetAsString(Empresa.NoExt);
    consulta.ParamByName("PColonia").SetAsString(Empresa.Colonia);
    consulta.ParamByName("PCiudad").SetAsString(Empresa.Ciudad);
    consulta.ParamByName("PMunicipio").SetAsString(Empresa.Municipio);
    consulta.ParamByName("PTelefono").SetAsString(Empresa.Telefono1);
    consulta.ParamByName("PRegimenFiscal").SetAsString(Empresa.RegimenFiscal);
    consulta.ParamByName("PCP").SetAsString(Empresa.CP);
    consulta.ParamByName("PCorreoContacto").SetAsString(Empresa.CorreoContacto);
    consulta.ParamByName("PEstado").SetAsString(Empresa.Estado);
    consulta.ParamByName("PNombre").SetAsString(Empresa.Nombre);
    consulta.ParamByName("PIdMoneda").SetAsInteger(Empresa.IdMoneda);
    consulta.ParamByName("PIdTipoLicencia").SetAsInteger(Empresa.IdTipoLicencia);
    consulta.ParamByName("PDecimales").SetAsInteger(Empresa.NumeroDecimales);
    consulta.ParamByName("PFacturacion").SetAsInteger(Empresa.FacturacionGlobal ? -1 : 0);
    consulta.ParamByName("PClaveRegimenFiscal").SetAsString(Empresa.ClaveRegimenFiscal);
    consulta.ExecSQL();
}

}
