/*
 * Restores the user's seller in the session and fills the seller list on screen. The two are
 * independent: the session's seller comes from the user's configuration row, the highlighted one
 * from the sale register, so that register must already be in the session.
 */
#include "masterdata/VendedoresUsuario.h"

#include "core/GanchosVentana.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/login/UsuarioNormalizado.h"
#include "masterdata/CDVendedores.h"
#include "platform/db/Consulta.h"
#include "platform/ui/HiloPrincipal.h"

#include <QStringList>

namespace CDConfiguracion {

void CargarComboVendedores()
{
    // Cleared first, so a user without a row or a failed query ends with 0, not the previous
    // seller.
    CambiarSesion().ElegirVendedor(0);
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor(
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario COLLATE "
            "NOCASE",
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario"));
    consulta.ParamByName("PUsuario").SetAsString(UsuarioActual());
    consulta.Open();
    if (!consulta.IsEmpty())
        CambiarSesion().ElegirVendedor(consulta.FieldByName("IdVendedorAsociado").AsInteger());
    QStringList nombres;
    int seleccionado = -1;
    for (const TVendedor& v :
        CDVendedores::ObtenerVendedoresPorIdEmpresa(Sesion().IdEmpresaActual())) {
        if (v.IdVendedorWeb == Sesion().CajaVenta().IdInfoVendedor)
            seleccionado = int(nombres.size());
        nombres.append(v.NombreUsuario);
    }
    EjecutarEnHiloPrincipal([&] { GanchosVentana().MostrarVendedores(nombres, seleccionado); });
}

}
