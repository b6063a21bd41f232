/*
 * Tests the user validation call of the servicios client, using the ConCentral fixture to answer
 * with prepared XML and to record the request. The first test follows the whole trip, from the
 * arguments sent and the base address chosen to the parsed result. The second covers a response
 * element without a result inside.
 */
#include "ConCentral.h"

#include "services/servicios.h"

using namespace servicios;

namespace {

TEST_F(ConCentral, ValidaUsuarioVaASuPropiaBaseSinCredencialesDeCuenta)
{
    central.ResponderXml("Servicios.asmx", "validaUsuarioRetLicencias",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<validaUsuarioRetLicenciasResponse "
        "xmlns=\"http://tempuri.org/\"><validaUsuarioRetLicenciasResult>"
        "<Info><Estado>Error</Estado><Mensaje>x</Mensaje></Info><Exito>false</Exito><Mensaje />"
        "<AccessToken><Token>abc</Token><Expira>2030-01-01T00:00:00</Expira></AccessToken>"
        "<Aplicaciones><App><Licencia>Cuenta1</Licencia><Nombre>Tienda Centro</Nombre>"
        "<Version>2</Version></App><App><Nombre>Sin clave</Nombre></App></Aplicaciones>"
        "</validaUsuarioRetLicenciasResult></validaUsuarioRetLicenciasResponse></soap:Body></"
        "soap:Envelope>");

    const Resultado r = GetServiciosSoap().validaUsuarioRetLicencias(
        "Cajero ", "clave", true, "Tovanel Desconectado");

    const PeticionRecibida p = UnicaPeticion();
    EXPECT_EQ(p.base, soap::Base::WSDLIdentidades);
    EXPECT_EQ(p.endpoint, "Servicios.asmx");
    EXPECT_EQ(
        p.Nombres(), QStringList({ "usuario", "password", "soloLicenciasKarvo", "hostName" }));
    // The trailing space arrives unchanged: this call sends the user name as the caller gave it,
    // without the trimming that the wsComercial calls apply.
    EXPECT_EQ(Texto(p, "usuario"), "Cajero ");
    EXPECT_EQ(Texto(p, "soloLicenciasKarvo"), "true");
    EXPECT_EQ(Texto(p, "hostName"), "Tovanel Desconectado");
    // A reported failure is not an exception here. The call returns normally, and the caller has
    // to look at Exito and Info.
    EXPECT_FALSE(r.Exito);
    EXPECT_TRUE(r.Mensaje.isEmpty());
    ASSERT_TRUE(r.Info.has_value());
    EXPECT_EQ(r.Info->Estado, EstadoEntidad::Error);
    EXPECT_TRUE(r.AccessToken.xml.contains("<Token>abc</Token>"));
    ASSERT_EQ(r.Aplicaciones.size(), 2u);
    EXPECT_EQ(r.Aplicaciones[0].Licencia, "Cuenta1");
    EXPECT_EQ(r.Aplicaciones[0].Nombre, "Tienda Centro");
    // The second App has no Licencia element, which reads as empty text; the entry is kept and not
    // dropped.
    EXPECT_EQ(r.Aplicaciones[1].Licencia, "");
    EXPECT_EQ(r.Aplicaciones[1].Nombre, "Sin clave");
}

TEST_F(ConCentral, ValidaUsuarioSinResultadoEsError)
{
    central.ResponderXml("Servicios.asmx", "validaUsuarioRetLicencias",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<validaUsuarioRetLicenciasResponse "
        "xmlns=\"http://tempuri.org/\"/></soap:Body></soap:Envelope>");
    // A well-formed envelope without the result element throws, so a caller never mistakes it for
    // a default-filled Resultado.
    EXPECT_THROW(
        GetServiciosSoap().validaUsuarioRetLicencias("u", "p", true, "h"), soap::EConversion);
}

}
