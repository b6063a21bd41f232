/*
 * Runs a station against the fake central service loaded with the demo account. SetUp seeds the
 * central side, sets the credentials and then downloads the settings, so each test starts with
 * them already in the station's database. One test follows a downloaded setting into the check
 * made before a cash cut; the other calls the service directly and repeats a cut header.
 */
#include "VentasCorte.h"
#include "cashoffice/CDPedidosCorte.h"
#include "fakes/CuentaDemo.h"
#include "services/Credenciales.h"
#include "services/Respuesta.h"
#include "services/wsComercial.h"
#include "sync/LNConfiguracionesDescarga.h"

namespace {

// The demo account's settings as a station downloads them.
class CuentaDemoCajaTest : public VentasCorte {
protected:
    void SetUp() override
    {
        VentasCorte::SetUp();
        CuentaDemo::CargarCaja(central);
        EstablecerCredencialesServicio(
            { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
        LNConfiguraciones::InsertarDatosConfiguraciones(true);
    }
};

TEST_F(CuentaDemoCajaTest, LaDemostracionNoCortaConVentasAbiertas)
{
    ASSERT_EQ(QStringList { "0" },
        bd.Filas("SELECT Valor FROM Configuraciones WHERE IdEmpresa = 1 AND Configuracion = "
                 "'GenerarCorteCajaSiHayVentasAbiertas'"));
    EXPECT_FALSE(CDPedidos::ValidarVentasAbiertasCorte(Ventana()));
    // With the setting still at "0", taking the sales out of status 1 is enough for the same check
    // to pass.
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2' WHERE IdEstatus = '1'");
    EXPECT_TRUE(CDPedidos::ValidarVentasAbiertasCorte(Ventana()));
}

TEST_F(CuentaDemoCajaTest, LaDemostracionGuardaCadaCorteUnaVez)
{
    const wsComercial::wsComercialSoap ws = wsComercial::GetwsComercialSoap();
    const QDateTime corte(QDate(2024, 3, 15), QTime(18, 0));
    const auto encabezado = [&] {
        return ws.AgregarCorteCajaRetornaId2(1, 1, soap::Decimal(150.0), 2, soap::Decimal(0.0), 0,
            corte, 7, soap::Decimal(0.0), corte, 200, 210);
    };

    const respuesta primero = encabezado();
    // The same arguments again must succeed and give back the first cut's id, not an error or a
    // new id.
    const respuesta repetido = encabezado();

    ASSERT_EQ(primero.idRespuesta, 0);
    EXPECT_EQ(repetido.idRespuesta, 0);
    EXPECT_EQ(repetido.valorRespuesta, primero.valorRespuesta);
    EXPECT_EQ(ws.AgregarDetalleCorteCaja(ValorComoId(primero), 9001, 2).idRespuesta, 0);
    // Had the repeat stored a second cut under the next id, this detail would be accepted.
    EXPECT_NE(ws.AgregarDetalleCorteCaja(ValorComoId(primero) + 1, 9001, 2).idRespuesta, 0);
}

}
