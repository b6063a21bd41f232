#include "masterdata/CDEmpresas.h"

#include "app/database/BaseDatosLocal.h"
#include "app/database/BaseDatosSQLServer.h"
#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace CDEmpresas {

void ObtenerCantidadDecimales(int IdEmpresa)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT NumeroDecimales FROM IdsEmpresa WHERE IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        int decimales = 2;
        if (!consulta.IsEmpty() && !consulta.FieldByName("NumeroDecimales").AsString().isEmpty())
            decimales = consulta.FieldByName("NumeroDecimales").AsInteger();
        const QString ceros(qMax(decimales, 0), u'0');
        MascaraNumero = "#,##0." + ceros;
        MascaraMoneda = "$ #,##0." + ceros;
    } catch (const std::exception& e) {
        MascaraNumero = "#,##0.00";
        MascaraMoneda = "$ #,##0.00";
        EscribirLogExcepciones("Error al obtener Cantidad Decimales: " + MensajeDe(e));
    }
}

void MostrarLeyendaEmpresa(int)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            SQLSegunMotor("Select Nombre,IdMoneda, IfNull(IdTipoLicencia, 1) as IdTipoLicencia "
                          "From IdsEmpresa Where IdEmpresa = :PIdEmpresa",
                "SELECT Nombre,IdMoneda, ISNULL(IdTipoLicencia, 1) AS IdTipoLicencia FROM "
                "IdsEmpresa WHERE IdEmpresa = :PIdEmpresa"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
        consulta.Open();
        if (consulta.IsEmpty())
            return;
        MonedaBase.IdMoneda = consulta.FieldByName("IdMoneda").AsInteger();
        TipoEmpresa = consulta.FieldByName("IdTipoLicencia").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error: " + MensajeDe(e));
        ShowMessage(MensajeDe(e));
    }
}

TEmpresa ObtenerEmpresaPorIdEmpresa(int IdEmpresa)
{
    TEmpresa empresa;
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT * FROM IdsEmpresa WHERE IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        if (consulta.IsEmpty())
            return empresa;
        const auto texto
            = [&](const char* campo) { return consulta.FieldByName(campo).AsString(); };
        const auto entero = [&](const char* campo) {
            return texto(campo).isEmpty() ? 0 : consulta.FieldByName(campo).AsInteger();
        };
        empresa = { entero("IdEmpresa"), texto("RazonSocial"), texto("RFC"), texto("Calle"),
            texto("NoExt"), texto("Colonia"), texto("Ciudad"), texto("Municipio"),
            texto("Telefono"), texto("RegimenFiscal"), texto("CP"), texto("CorreoContacto"),
            texto("Estado"), texto("Nombre"), entero("IdMoneda"), entero("IdTipoLicencia"),
            entero("NumeroDecimales"), entero("FacturacionGlobal") != 0,
            texto("ClaveRegimenFiscal") };
        if (empresa.TipoLicencia == 1)
            empresa.FacturacionGlobal = true;
    } catch (const std::exception& e) {
        empresa = {};
        EscribirLogExcepciones(
            "Error al obtener la empresa LNEmpresas.ObtenerEmpresaPorIdEmpresa: " + MensajeDe(e));
    }
    return empresa;
}

}
