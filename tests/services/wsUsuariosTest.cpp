/*
 * Checks the list calls of wsUsuarios, whose replies carry a status in the first row and the data
 * in the rows after it. Rows are set on the fixture's central, the client reads them into a
 * RespuestaLista, and the tests look at its status, message and remaining rows.
 */
#include "ConCentral.h"

#include "services/wsUsuarios.h"

using namespace wsUsuarios;

namespace {

TEST_F(ConCentral, PermisosDeAccesoConCredencialesRecortadasYElEstadoPrimero)
{
    clPermiso estado;
    estado.MensajeRespuesta = "Exito";
    clPermiso ventas;
    ventas.IdPermiso = 12;
    ventas.Permiso = "Ventas";
    ventas.TienePermiso = 1;
    ventas.Visible = true;
    central.Responder(
        "wsUsuarios.asmx", "ObtenerPermisosDeAccesoApp", std::vector<clPermiso> { estado, ventas });

    const soap::RespuestaLista<clPermiso> r = GetwsUsuariosSoap().ObtenerPermisosDeAccesoApp();

    const PeticionRecibida p = UnicaPeticion();
    EXPECT_EQ(p.Nombres(), QStringList({ "licencia", "usuario", "clave" }));
    // The blanks around the credentials are gone here, while ValidaCredencialesUsuario sends them:
    // "cajero" here against "cajero\t" there.
    EXPECT_EQ(Texto(p, "licencia"), "Cuenta1");
    EXPECT_EQ(Texto(p, "usuario"), "cajero");
    EXPECT_EQ(Texto(p, "clave"), "secreta");
    ASSERT_TRUE(r.ConFilas());
    EXPECT_EQ(r.Filas()[0].Permiso, "Ventas");
    EXPECT_TRUE(r.Filas()[0].Visible);
}

TEST_F(ConCentral, PermisosDeOperacionYGerentesUsanSuPropioTipo)
{
    // A failure is a list with just the status row, here -1 and its message.
    clPermisoOperacion fallo;
    fallo.IdRespuesta = -1;
    fallo.MensajeRespuesta = "Licencia vencida";
    central.Responder("wsUsuarios.asmx", "ObtenerPermisosOperacionApp",
        std::vector<clPermisoOperacion> { fallo });
    clUsuario estado;
    clUsuario gerente;
    gerente.IdUsuario = 3;
    gerente.Usuario = "gerente";
    gerente.ClaveGerente = "abc=";
    central.Responder(
        "wsUsuarios.asmx", "ObtenerUsuariosGerentes", std::vector<clUsuario> { estado, gerente });

    const wsUsuariosSoap ws = GetwsUsuariosSoap();
    const soap::RespuestaLista<clPermisoOperacion> operacion = ws.ObtenerPermisosOperacionApp();
    const soap::RespuestaLista<clUsuario> gerentes = ws.ObtenerUsuariosGerentes();

    EXPECT_EQ(operacion.Estado(), -1);
    EXPECT_EQ(operacion.Mensaje(), "Licencia vencida");
    ASSERT_TRUE(gerentes.ConFilas());
    EXPECT_EQ(gerentes.Filas()[0].ClaveGerente, "abc=");
    // Requests are kept in call order, so index 1 depends on the order of the two calls above.
    EXPECT_EQ(central.Peticiones()[1].operacion, "ObtenerUsuariosGerentes");
}

}
