/*
 * Splits scale addresses into host and port, then builds the connection from the same text, one
 * table row per case. The two steps are judged apart: an address can split well and still give no
 * connection when its port is not usable.
 */
#include "printing/DireccionBascula.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoDireccion : CasoTabla {
    const char* url;
    bool valida;
    const char* host;
    const char* puerto;
    int numero; // 0: no usable port, no connection
};

// "h:abc", "h:0" and "h:70000" split but do not connect, since a port must be a number from 1 to
// 65535. With "h:40:50" the pieces after the host are joined, giving 4050.
const CasoDireccion Direcciones[] = {
    { { "HostYPuerto" }, "https://h:4050", true, "h", "4050", 4050 },
    { { "IpYPuerto" }, "https://192.168.1.20:211", true, "192.168.1.20", "211", 211 },
    { { "SinProtocolo" }, "h:4050", false, "", "", 0 },
    { { "HttpSinS" }, "http://h:4050", false, "", "", 0 },
    { { "SinPuerto" }, "https://h", false, "", "", 0 },
    { { "Vacia" }, "", false, "", "", 0 },
    { { "PuertoNoNumerico" }, "https://h:abc", true, "h", "abc", 0 },
    { { "PuertoCero" }, "https://h:0", true, "h", "0", 0 },
    { { "PuertoFueraDeRango" }, "https://h:70000", true, "h", "70000", 0 },
    { { "PuertoMaximo" }, "https://h:65535", true, "h", "65535", 65535 },
    { { "VariosDosPuntos" }, "https://h:40:50", true, "h", "4050", 4050 },
};

class DireccionBasculaTest : public testing::TestWithParam<CasoDireccion> { };

TEST_P(DireccionBasculaTest, SeparaHostYPuerto)
{
    const std::optional<TDireccionBascula> d = SepararDireccionBascula(GetParam().url);
    ASSERT_EQ(d.has_value(), GetParam().valida);
    if (d) {
        EXPECT_EQ(d->Host, GetParam().host);
        EXPECT_EQ(d->Puerto, GetParam().puerto);
    }
    const std::optional<ConexionRest> c = ConexionBascula(GetParam().url, "c.pem");
    // The row's number doubles as the expectation: 0 means that no connection may come back.
    ASSERT_EQ(c.has_value(), GetParam().numero != 0);
    if (c) {
        EXPECT_EQ(c->protocolo, "https");
        EXPECT_EQ(c->host, GetParam().host);
        EXPECT_EQ(c->puerto, GetParam().numero);
        EXPECT_EQ(c->conectarMs, 1500);
        EXPECT_EQ(c->leerMs, 1500);
        EXPECT_EQ(c->certificado, "c.pem");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, DireccionBasculaTest, testing::ValuesIn(Direcciones), NombreCaso);

}
