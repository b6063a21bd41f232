/*
 * Checks how a customer's credit days and refusal message are derived from the central service's
 * reply, and that the customer and amount are sent as plain text. The table covers replies that
 * arrive, and a separate test covers a call that fails outright.
 */
#include "sales/CreditoCliente.h"

#include "core/EstacionPrueba.h"
#include "services/wsClientes.h"

namespace {

struct CasoCredito {
    const char* nombre;
    wsClientes::clDiasCreditoCliente respuesta;
    int dias;
    QString mensaje;
};

class CreditoClienteTest : public EstacionPrueba,
                           public ::testing::WithParamInterface<CasoCredito> { };

TEST_P(CreditoClienteTest, DiasYMensajeDeLaRespuesta)
{
    const CasoCredito& c = GetParam();
    central.Responder("wsClientes.asmx", "ObtenerDiasDeCreditoClienteDesdeComercial", c.respuesta);

    const TCreditoCliente credito = ObtenerDiasCreditoCliente(15, 1500.5);

    EXPECT_EQ(credito.DiasCredito, c.dias);
    EXPECT_EQ(credito.Mensaje, c.mensaje);
    ASSERT_EQ(central.Peticiones().size(), 1u);
    EXPECT_EQ(central.Peticiones()[0].Parametro("IdCliente")->texto, "15");
    EXPECT_EQ(central.Peticiones()[0].Parametro("importe")->texto, "1500.5");
}

// Zero days with "1:" still counts as authorised and becomes 1 day. In a refusal the "0:" prefixes
// are dropped and the texts joined, giving "Crédito: Excedido". A non-zero first field yields 0
// days even beside a "1:" text.
const CasoCredito Casos[] = {
    { "ConDias", { 0, "Exito", 15, "1:" }, 15, "" },
    { "SinDiasPeroAutorizado", { 0, "Exito", 0, "1:" }, 1, "" },
    { "SinMensaje", { 0, "Exito", 0, "" }, 0,
        "No se pudo obtener los datos de crédito del cliente" },
    { "Rechazado", { 0, "0:Crédito", 0, "0:Excedido" }, 0, "Crédito: Excedido" },
    { "ErrorDelServicio", { 3, "0:Sin conexión", 0, "1:Comercial" }, 0,
        "Sin conexión: Comercial.\r\nPara realizar una venta a crédito es necesario tener "
        "conexión con comercial para validar el crédito del cliente." },
};

INSTANTIATE_TEST_SUITE_P(Casos, CreditoClienteTest, ::testing::ValuesIn(Casos),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CreditoClienteFalloTest, UnaLlamadaFallidaRechazaElCredito)
{
    FakeCentral central;
    central.Apuntar();
    // An HTTP 500 must end like a reply without a message: 0 days and a refusal text, so a failed
    // call never grants credit.
    central.Fallar("wsClientes.asmx", "ObtenerDiasDeCreditoClienteDesdeComercial", Fallo::Http500);

    const TCreditoCliente credito = ObtenerDiasCreditoCliente(15, 10);

    EXPECT_EQ(credito.DiasCredito, 0);
    EXPECT_EQ(credito.Mensaje, "No se pudo obtener los datos de crédito del cliente");
}

}
