/*
 * Counts the sale registers stored for a user and, when there are none, returns the text that
 * tells him what to ask for.
 */
#include "core/registers/CajaAsignada.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"

QString AvisoSinCajaAsignada(const QString& Usuario)
{
    // As the settings page lists them: sale registers (type 1) named for the user.
    const QString filtro = QStringLiteral(
        "SELECT COUNT(*) AS Cajas FROM idsInformacionVendedor WHERE TipoCaja = 1 AND Usuario = "
        ":PUsuario");
    // The collation works on the user comparison because that condition ends the query; on SQLite
    // it ignores case for ASCII letters only.
    TConsulta cajas(DatosBrivalaVR(), SQLSegunMotor(filtro + " COLLATE NOCASE", filtro));
    cajas.ParamByName("PUsuario").SetAsString(Usuario);
    cajas.Open();
    // COUNT gives one row even when nothing matches, so the field can be read without testing for
    // an empty result.
    if (cajas.FieldByName("Cajas").AsInteger() > 0)
        return {};
    return "El usuario " + Usuario
        + " no tiene caja de venta asignada, por eso no hay caja que elegir. Pida al "
          "administrador que le asigne una caja en la oficina central y vuelva a iniciar sesión.";
}
