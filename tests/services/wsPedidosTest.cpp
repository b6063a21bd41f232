/*
 * Checks two sides of the wsPedidos client: what a discount update sends, and how an order row is
 * read from XML. Each entry of Casos pairs the expected request with a lambda that makes the call,
 * and the parameterised test hands both to ComprobarLlamada with the fixture's central. The row
 * test parses a literal and needs no service.
 */
#include "LlamadasServicio.h"

#include "services/wsPedidos.h"

namespace {

using namespace wsPedidos;

// The doubles are expected in their shortest form: 12.5 goes out as "12.5" and 0.0 as "0", not
// "0.0".
const CasoLlamada Casos[] = {
    { { "ActualizarPorcDescuento" }, "wsPedidos.asmx", Operaciones, 6,
        ConCredenciales({ "idPedido=9001", "porcDescuento=12.5" }, "Vur Uduverededar"),
        UnaRespuesta([] { return GetwsPedidosSoap().ActualizarPorcDescuento(9001, 12.5); }) },
    { { "ActualizarPorcDescuentoSinDescuento" }, "wsPedidos.asmx", Operaciones, 6,
        ConCredenciales({ "idPedido=9002", "porcDescuento=0" }, "Vur Uduverededar"),
        UnaRespuesta([] { return GetwsPedidosSoap().ActualizarPorcDescuento(9002, 0.0); }) },
};

class PedidosTest : public ConCentral, public testing::WithParamInterface<CasoLlamada> { };

// A sale without a global discount still sends 0.
TEST_P(PedidosTest, EnviaElDescuentoGlobalConSuDispositivo)
{
    ComprobarLlamada(central, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Llamadas, PedidosTest, testing::ValuesIn(Casos), NombreCaso);

// The order rows of the reading operations have their status pair first.
TEST(PedidosFilaTest, LeeUnPedidoPorSusElementos)
{
    clPedido pedido;
    soap::LeerXml("<clPedido><IdRespuesta>0</IdRespuesta><IdPedido>9001</IdPedido>"
                  "<PorcDescuento>12.5</PorcDescuento><UUIDFactura>ABC-1</UUIDFactura>"
                  "<Serie>A</Serie><Folio>12</Folio><CorteCaja>true</CorteCaja></clPedido>",
        pedido);

    EXPECT_EQ(pedido.IdPedido, 9001);
    // Compared as text, so the digits must come through as written in the XML.
    EXPECT_EQ(pedido.PorcDescuento.Texto(), "12.5");
    EXPECT_EQ(pedido.UUIDFactura, "ABC-1");
    EXPECT_EQ(pedido.Folio, 12);
    EXPECT_TRUE(pedido.CorteCaja);
    EXPECT_EQ(soap::DescriptorDe<clPedido>().estado, 0);
}

}
