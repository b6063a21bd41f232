#include "VentasCorte.h"
#include "cashoffice/CDPedidosCorte.h"
#include "fakes/CuentaDemo.h"
#include "services/Credenciales.h"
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
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2' WHERE IdEstatus = '1'");
    EXPECT_TRUE(CDPedidos::ValidarVentasAbiertasCorte(Ventana()));
}

}
