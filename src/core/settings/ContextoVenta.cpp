/*
 * Resolves the signed-in user's registers from the local tables. Each lookup takes two steps: the
 * user's row of IdsConfiguracion gives a register name, and that name selects a row of
 * IdsInformacionVendedor. The first two functions put the result in the session, the other two
 * hand it to the caller.
 */
#include "core/settings/ContextoVenta.h"

#include "core/AvisoErrores.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/CDCajas.h"
#include "core/registers/LNCajas.h"
#include "platform/rtl/Errores.h"

namespace {

// A column of the user's row of IdsConfiguracion; empty without a row.
QString ColumnaDelUsuario(const char* columna)
{
    // A column name cannot be bound as a parameter, so it is placed in the SQL text; callers pass
    // fixed literals. The user name is bound.
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsConfiguracion WHERE Usuario = :Usuario")
            .arg(QLatin1String(columna)));
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta.FieldByName(columna).AsString();
}
}

namespace CDConfiguracion {

void ObtenerSerieFolioVenta()
{
    // ElegirCaja comes last, so a failed read leaves the session's register as it was, whereas a
    // query without rows replaces it with the empty one.
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM IdsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = 1 AND "
            "IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("Caja").SetAsString(ColumnaDelUsuario("NumeroCaja"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        CambiarSesion().ElegirCaja(consulta.IsEmpty() ? TCaja() : CDCajas::LeerCaja(consulta));
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error Obtener Serie y Folio Venta : " + MensajeDe(e));
    }
}

void ObtenerCajaDevolucion()
{
    // Only the id is read here; LNCajas loads the full register from it. Errors are logged without
    // being shown, unlike those of the sale register.
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT IdCaja FROM IdsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = 2 AND "
            "IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("Caja").SetAsString(ColumnaDelUsuario("NumeroCajaDevolucion"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        CambiarSesion().ElegirCajaDevolucion(consulta.IsEmpty()
                ? TCaja()
                : LNCajas::ObtenerCajaPorIdCaja(
                    consulta.FieldByName("IdCaja").AsInteger(), Sesion().IdEmpresaActual()));
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " Error Obtener Caja Devolucion : " + MensajeDe(e));
    }
}

TConsulta RegistroCajaDelUsuario(int Tipo, const char* Columnas)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsInformacionVendedor WHERE Caja = :Caja")
            .arg(QLatin1String(Columnas)));
    consulta.ParamByName("Caja").SetAsString(
        ColumnaDelUsuario(Tipo == 1 ? "NumeroCaja" : "NumeroCajaDevolucion"));
    consulta.Open();
    return consulta;
}

bool ValidarUsaSerieFolio(int Tipo)
{
    // Without a register the field reads as empty text, which differs from "0" and so gives true.
    return RegistroCajaDelUsuario(Tipo, "UsaSerieFolio").FieldByName("UsaSerieFolio").AsString()
        != "0";
}

}
