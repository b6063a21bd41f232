/*
 * Runs the customer and geography service clients against the demo account loaded into the fake
 * central service. SetUp loads that account and then sets the matching credentials, which the
 * service checks on the calls made here. The account keeps state within a test: a customer created
 * by one call is seen by the next.
 */
#include "masterdata/FormaCliente.h"

#include "core/EstacionPrueba.h"
#include "fakes/CuentaDemo.h"
#include "services/Respuesta.h"
#include "services/wsClientes.h"

#include <gtest/gtest.h>

namespace {

// The demo central service creates customers with numbers it does not know yet and serves
// México's states and municipalities.
class CuentaDemoClientesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        CuentaDemo::Cargar(central);
        EstablecerCredencialesServicio(
            { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
    }

    // Only the number varies between calls, so differences in the answers come from the number or
    // from the credentials in force.
    static respuesta Agregar(const QString& numero)
    {
        return wsClientes::GetwsClientesSoap().AgregarClienteRetornaIdCliente(numero, 1, "Nuevo",
            "XAXX010101000", 1, 1901, "", "", "", "", "Monterrey", "", "", "", "", "",
            "nuevo@correo.mx", 1, 1, "", "Nuevo", "", 1, 0, 0);
    }
};

TEST_F(CuentaDemoClientesTest, UnNumeroNuevoRecibeIdYDespuesQuedaTomado)
{
    EXPECT_FALSE(ExisteNumeroCliente("N1", false, ""));
    const respuesta primera = Agregar("N1");
    EXPECT_EQ(primera.idRespuesta, 0);
    // New customers get ids from 100 upwards.
    EXPECT_EQ(ValorComoId(primera), 100);
    EXPECT_TRUE(ExisteNumeroCliente("N1", false, ""));
    EXPECT_TRUE(ExisteNumeroCliente("C001", false, ""));
    // C001 comes with the demo account, so adding it again is refused with response 1. The refusal
    // uses up no id: N2 below gets 101, right after N1's 100.
    EXPECT_EQ(Agregar("C001").idRespuesta, 1);
    EXPECT_EQ(ValorComoId(Agregar("N2")), 101);
}

TEST_F(CuentaDemoClientesTest, EstadosYMunicipiosPorSuPadre)
{
    const auto estados = wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(1);
    ASSERT_TRUE(estados.ConFilas());
    EXPECT_EQ(estados.Filas()[0].Nombre, "Nuevo León");
    const auto ciudades = wsCiudades::GetwsCiudadesSoap().ObtenerCiudadesPorEstado(14);
    ASSERT_EQ(ciudades.Filas().size(), 2u);
    EXPECT_EQ(ciudades.Filas()[1].Nombre, "Zapopan");
    EXPECT_EQ(ciudades.Filas()[1].IdCiudad, 1402);
    // A country without states is a correct answer with zero rows, not an error.
    const auto otroPais = wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(2);
    EXPECT_TRUE(otroPais.Correcta());
    EXPECT_EQ(otroPais.Filas().size(), 0u);
}

TEST_F(CuentaDemoClientesTest, OtrasCredencialesSeRechazan)
{
    // Only the password differs. Calls that create, modify and merely read must all answer 1.
    EstablecerCredencialesServicio({ CuentaDemo::Licencia, CuentaDemo::Usuario, "otra" });
    EXPECT_EQ(Agregar("N1").idRespuesta, 1);
    EXPECT_EQ(wsClientes::GetwsClientesSoap().ModificarEstatusCliente(7, 2).idRespuesta, 1);
    EXPECT_EQ(wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(1).Estado(), 1);
}

}
