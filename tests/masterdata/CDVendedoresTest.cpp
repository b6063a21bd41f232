/*
 * Covers choosing the sale's seller by company and name, listing a company's sellers and finding a
 * name by id. Choosing a seller changes the shared session, so those tests read the result from
 * Sesion() and compare it with the seller 99 that sign-in left there. The two lookups that return
 * data are checked through their return values.
 */
#include "core/Sesion.h"
#include "masterdata/LNVendedores.h"

#include "core/BaseDatosTemporal.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/VendedoresUsuario.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// "ana" sells for companies 1 and 2; company 1 has two rows named "luis". The user signed in on
// the register of seller 99, who becomes the sale's seller.
class VendedoresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa, "
                    "IdAlmacen) VALUES (10, 'ana', 1, 3), (11, 'luis', 1, 3), (12, 'luis', 1, 4), "
                    "(20, 'ana', 2, 5)");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, TipoCaja, "
                    "IdEmpresa) VALUES (99, 1, 'Caja 1', 1, 1)");
        IniciarSesionPrueba(1, "Caja 1");
        CDConfiguracion::CargarComboVendedores();
    }

    // Built anew with the fixture for each test, so a test may drop a table without affecting the
    // next one.
    BaseDatosTemporal bd;
};

TEST_F(VendedoresTest, ElegirUnVendedorTomaElPrimeroDeLaEmpresa)
{
    LNVendedores::ObtenerIdVendedorServidor(2, "ana");
    EXPECT_EQ(Sesion().IdVendedorActual(), 20);
    // Rows 11 and 12 both match company 1 and "luis"; the first one, 11, wins.
    LNVendedores::ObtenerIdVendedorServidor(1, "luis");
    EXPECT_EQ(Sesion().IdVendedorActual(), 11);
}

TEST_F(VendedoresTest, UnNombreQueNoEstaDejaElVendedor)
{
    // "luis" exists only in company 1, so company 2 finds no match and the session keeps 99.
    LNVendedores::ObtenerIdVendedorServidor(2, "luis");
    EXPECT_EQ(Sesion().IdVendedorActual(), 99);
}

TEST_F(VendedoresTest, ElegirConLaBaseRotaLlegaAlLlamador)
{
    // Dropping the table makes the query fail. The error must reach the caller, and the session
    // must not be left half changed.
    bd.Ejecutar("DROP TABLE IdsVendedores");
    EXPECT_THROW(LNVendedores::ObtenerIdVendedorServidor(1, "ana"), std::exception);
    EXPECT_EQ(Sesion().IdVendedorActual(), 99);
}

TEST_F(VendedoresTest, LosVendedoresDeUnaEmpresa)
{
    const AVendedor vendedores = LNVendedores::ObtenerVendedoresPorIdEmpresa(1);
    ASSERT_EQ(vendedores.size(), 3u);
    // The local id is the table's own numbering, 1 for the first row inserted, while the web id is
    // the server's 10.
    EXPECT_EQ(vendedores[0].IdVendedorLocal, 1);
    EXPECT_EQ(vendedores[0].IdVendedorWeb, 10);
    EXPECT_EQ(vendedores[0].IdEmpresa, 1);
    EXPECT_EQ(vendedores[2].IdAlmacen, 4);
    EXPECT_EQ(vendedores[2].NombreUsuario, "luis");
    EXPECT_TRUE(LNVendedores::ObtenerVendedoresPorIdEmpresa(7).empty());
}

TEST_F(VendedoresTest, UnErrorAlListarDaLaListaVaciaYSeRegistra)
{
    bd.Ejecutar("DROP TABLE IdsVendedores");
    // Unlike choosing a seller, listing swallows the database error: the caller gets an empty list
    // and the log gets the text.
    EXPECT_TRUE(LNVendedores::ObtenerVendedoresPorIdEmpresa(1).empty());
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al obtener Vendedores. LNVendedores.ObtenerVendedoresPorIdEmpresa: "));
}

TEST_F(VendedoresTest, ElNombrePorIdNoMiraLaEmpresa)
{
    EXPECT_EQ(LNVendedores::ObtenerNombreVendedorePorIdVendedor(20), "ana");
    EXPECT_EQ(LNVendedores::ObtenerNombreVendedorePorIdVendedor(77), "");
}

}
