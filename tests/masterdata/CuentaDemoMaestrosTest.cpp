/*
 * Downloads the demo account's master data into an empty station and reads it back through the
 * same classes the program uses. The downloads run inside one transaction, and their outcome is
 * read from the sync state and the local tables once it has ended. A second test repeats the
 * customer download with a wrong password.
 */
#include "masterdata/LNAlmacenes.h"
#include "masterdata/LNCategoriaPrecios.h"
#include "masterdata/LNCategoriasProductos.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNEstatusDevolucion.h"
#include "masterdata/LNRazonDevoluciones.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/CuentaDemo.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// The demo central service serves the master data a new station downloads.
class CuentaDemoMaestrosTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        CuentaDemo::Cargar(central);
        EstablecerCredencialesServicio(
            { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
        // The station starts with its company row only; the catalogues come from the downloads.
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    }
};

TEST_F(CuentaDemoMaestrosTest, LaPrimeraSincronizacionTraeLosCatalogos)
{
    EnTransaccion([] {
        LNClientes::InsertarDatosClientes(true, QDateTime());
        LNCategoriaPrecios::InsertarDatosCategoriaPrecios(true);
        LNAlmacenes::InsertarDatosAlmacenes(true);
        LNCategoriasProductos::ActualizarCategoriasProductos();
        LNEstatusDevolucion::InsertarDatosEstatusDevolucion(true);
        LNRazonDevoluciones::InsertarDatosRazonDevoluciones(true);
    });

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // The demo customers use ten different price lists between them.
    EXPECT_EQ(
        bd.Filas("SELECT COUNT(DISTINCT PrecioProducto) FROM IdsClientes"), QStringList({ "10" }));
    EXPECT_EQ(LNClientes::ObtenerPorcDescuentoCategoriaPrecio(11), 10);
    // The session starts only after the downloads here. The register row names warehouse 1, and
    // the manager password check below is given no warehouse of its own.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, IdEmpresa) "
                "VALUES (1, 'Caja 1', 1, 1, 1)");
    IniciarSesionPrueba(1, "Caja 1");
    EXPECT_TRUE(LNAlmacenes::ValidarClaveGerenteAlmacen("Gerente1"));
    EXPECT_FALSE(LNCategoriasProductos::ObtenerValorProductoInventariable(2));
    EXPECT_EQ(LNEstatusDevolucion::ObtenerEstatusDevolucionPorId(1), "ABIERTA");
    EXPECT_EQ(LNRazonDevoluciones::ObtenerIdPorDescripcion("Producto dañado"), 1);
}

TEST_F(CuentaDemoMaestrosTest, OtrasCredencialesSeRechazan)
{
    EstablecerCredencialesServicio({ CuentaDemo::Licencia, CuentaDemo::Usuario, "otra" });

    EnTransaccion([] { LNClientes::InsertarDatosClientes(true, QDateTime()); });

    // A refused login shows up as a download error in the sync state, and no customer row is
    // written.
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsClientes"), QStringList({ "0" }));
}

}
