/*
 * Checks two wsSeguridad calls by setting a reply on the fixture's central, making the call, then
 * comparing the request received and the value read back. The reply has to be set before the call,
 * and the request can be read only after it.
 */
#include "ConCentral.h"

#include "services/wsSeguridad.h"

using namespace wsSeguridad;

namespace {

TEST_F(ConCentral, ValidaCredencialesEnviaLasCajasTalCualYSinDispositivo)
{
    central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
        respuesta { 0, "Usuario no valido", "False" });

    const respuesta r = GetwsSeguridadSoap().ValidaCredencialesUsuario();

    const PeticionRecibida p = UnicaPeticion();
    EXPECT_EQ(p.Nombres(), QStringList({ "licencia", "usuario", "clave" }));
    EXPECT_EQ(Texto(p, "licencia"), " Cuenta1 ");
    EXPECT_EQ(Texto(p, "usuario"), "cajero\t");
    EXPECT_EQ(Texto(p, "clave"), " secreta ");
    // Status 0 makes the call a success even though its value is "False": a rejected user is a
    // normal answer, so a caller needs both checks.
    EXPECT_TRUE(Exitosa(r));
    EXPECT_FALSE(ValorComoBooleano(r));
    EXPECT_EQ(r.mensajeRespuesta, "Usuario no valido");
}

TEST_F(ConCentral, ConsultaDeActualizacionEnviaLaVersionYLeeElObjeto)
{
    EActualizaDesconectado actualizacion;
    actualizacion.Actualizar = true;
    actualizacion.UrlDescarga = "";
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", actualizacion);

    const EActualizaDesconectado r
        = GetwsSeguridadSoap().ConsultarActualizacionDesconectado("2.0.0.42");

    const PeticionRecibida p = UnicaPeticion();
    EXPECT_EQ(p.Nombres(), QStringList({ "Version" }));
    EXPECT_EQ(Texto(p, "Version"), "2.0.0.42");
    EXPECT_EQ(p.accionSoap, "http://tempuri.org/ConsultarActualizacionDesconectado");
    EXPECT_TRUE(r.Actualizar);
    EXPECT_TRUE(r.UrlDescarga.isEmpty());
    // Left unset in the reply above, so it must read as false.
    EXPECT_FALSE(r.ForzarActualizacion);
}

}
