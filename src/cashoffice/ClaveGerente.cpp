/*
 * Turns a captured manager key into the text of an error label, where an empty text means
 * accepted. ValidarClaveGerente takes one of two paths by ConUsuarios: the chosen user's key
 * through LNUsuariosGerente, or the warehouse key through CoincideClaveAlmacen. Both paths reject
 * empty input before any key is compared, and both word a wrong key through ClaveIncorrecta.
 */
#include "cashoffice/ClaveGerente.h"

#include "cashoffice/LNUsuariosGerente.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/manager/ModoGerente.h"
#include "masterdata/CDAlmacenes.h"
#include "platform/db/Consulta.h"

namespace {

QString ClaveIncorrecta(TDialogoGerente dialogo)
{
    return dialogo == TDialogoGerente::Venta ? QStringLiteral("La clave gerente no es correcta")
                                             : QStringLiteral("¡La Clave gerente no es correcta!");
}

QString ValidarConUsuarios(TDialogoGerente dialogo, const TCapturaClaveGerente& captura)
{
    // Both fields empty must be tested first, or the next test would answer and ask for the user
    // alone.
    if (captura.Usuario.isEmpty() && captura.Clave.isEmpty())
        return QStringLiteral("Seleccione un usuario e ingrese su clave");
    if (captura.Usuario.isEmpty())
        return QStringLiteral("Seleccione un Usuario");
    if (captura.Clave.isEmpty())
        return QStringLiteral("Ingrese una clave");
    switch (LNUsuariosGerente::ValidarClaveUsuarioGerente(captura.Usuario, captura.Clave)) {
    case CDUsuariosGerente::TClaveUsuarioGerente::Valida:
        return {};
    case CDUsuariosGerente::TClaveUsuarioGerente::SinUsuario:
        return QStringLiteral("Error al validar los datos");
    case CDUsuariosGerente::TClaveUsuarioGerente::Incorrecta:
        // Leaves the switch for the wrong-key text below, the one result whose wording depends on
        // the dialog.
        break;
    }
    return ClaveIncorrecta(dialogo);
}

bool CoincideClaveAlmacen(TDialogoGerente dialogo, const QString& clave)
{
    // Venta and EliminarDetalle both take this branch; only Pantalla goes on to the key of the
    // signed-in user's register.
    if (dialogo != TDialogoGerente::Pantalla)
        return CDAlmacenes::ValidarClaveGerenteAlmacen(clave);
    const QString guardada = ObtenerClaveGerenteAlmacenUsuario(UsuarioActual());
    const QString calculada = CifrarTexto(clave);
    return !guardada.isEmpty() && !calculada.isEmpty() && calculada == guardada;
}

}

QString ValidarClaveGerente(TDialogoGerente Dialogo, const TCapturaClaveGerente& Captura)
{
    if (Captura.ConUsuarios)
        return ValidarConUsuarios(Dialogo, Captura);
    if (Captura.Clave.isEmpty())
        return Dialogo == TDialogoGerente::Pantalla ? QStringLiteral("Ingrese una clave válida")
                                                    : QStringLiteral("Ingrese una clave");
    return CoincideClaveAlmacen(Dialogo, Captura.Clave) ? QString() : ClaveIncorrecta(Dialogo);
}

// Follows three lookups, each fed by the one before: the user's NumeroCaja, the IdAlmacen of the
// seller row with that Caja, and that warehouse's ClaveGerente. The value is returned as stored,
// so a typed key has to pass through CifrarTexto before it is compared.
QString ObtenerClaveGerenteAlmacenUsuario(const QString& Usuario)
{
    TConsulta caja(
        DatosBrivalaVR(), "SELECT NumeroCaja FROM IdsConfiguracion WHERE Usuario = :Usuario");
    caja.ParamByName("Usuario").SetAsString(NormalizarUsuario(Usuario));
    caja.Open();
    TConsulta almacen(
        DatosBrivalaVR(), "SELECT IdAlmacen FROM IdsInformacionVendedor WHERE Caja = :Caja");
    almacen.ParamByName("Caja").SetAsString(caja.FieldByName("NumeroCaja").AsString());
    almacen.Open();
    TConsulta clave(
        DatosBrivalaVR(), "SELECT ClaveGerente FROM IdsAlmacenes WHERE IdAlmacen = :IdAlmacen");
    clave.ParamByName("IdAlmacen").SetAsInteger(almacen.FieldByName("IdAlmacen").AsInteger());
    clave.Open();
    return clave.FieldByName("ClaveGerente").AsString();
}
