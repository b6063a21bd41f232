/*
 * Checks how many local rows are counted for a catalogue given by name. The fixture stores rows
 * for three companies and signs in on a register of the first; each case then asks for one
 * catalogue, so that the expected number tells which companies were included. A separate test
 * passes the company list directly, without a session.
 */
#include "sync/CDConfiguracionesConteo.h"

#include "core/BaseDatosTemporal.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

struct CasoConteo : CasoTabla {
    const char* catalogo;
    int esperado;
};

// The session is on register 1 of seller user 7, whose registers belong to companies 1 and 2;
// company 3 to another user's.
const CasoConteo casosConteo[] = {
    { { "PorEmpresaSumaLasEmpresasDeLasCajas" }, "clientes", 3 },
    { { "NombreConBlancosYMayusculas" }, " \tClientes \n", 3 },
    { { "ImpuestosDeLosProductosDeLasEmpresas" }, "ProductosImpuestos", 2 },
    { { "TablaSinEmpresa" }, "PAISES", 4 },
    { { "ConfiguracionesTicketsPorEmpresa" }, "configuracionestickets", 1 },
    { { "NombreDesconocido" }, "Inventarios", 0 },
    { { "NombreVacio" }, "", 0 },
};

class ConteoRegistrosTest : public ::testing::TestWithParam<CasoConteo> {
protected:
    void SetUp() override
    {
        // These rows must exist before the session starts, because the sign-in helper looks up
        // 'Caja 1' of company 1 among them.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, TipoCaja, "
                    "IdUsuarioVendedor, IdEmpresa) VALUES (1, 1, 'Caja 1', 1, '7', 1), "
                    "(2, 2, 'Caja 2', 1, '7', 2), (3, 3, 'Caja 3', 1, '8', 3)");
        // Companies 1, 2 and 3 have two, one and two clients: the seller's companies give 2 + 1 =
        // 3 of the 5 rows.
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa) VALUES (1, 1, 1), "
                    "(2, 2, 1), (3, 3, 2), (4, 4, 3), (5, 5, 3)");
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa) VALUES (10, 1), (20, 3)");
        // The tax rows hold no company here; it comes from the article. Product 10 of company 1
        // counts twice and product 20 of company 3 is left out, which gives 2.
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto) VALUES (10), (10), (20)");
        bd.Ejecutar("INSERT INTO idsPaises (IdPais, Nombre) VALUES (1, 'a'), (2, 'b'), (3, 'c'), "
                    "(4, 'd')");
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (IdEmpresa) VALUES (2), (3)");
        IniciarSesionPrueba(1, "Caja 1");
    }

    BaseDatosTemporal bd;
};

TEST_P(ConteoRegistrosTest, CuentaLasFilasDelCatalogo)
{
    EXPECT_EQ(
        CDConfiguraciones::ObtenerConteoRegistrosTabla(GetParam().catalogo), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConteoRegistrosTest, ::testing::ValuesIn(casosConteo), NombreCaso);

TEST(ConteoRegistrosSinEmpresaTest, UnCatalogoPorEmpresaSinEmpresasCuentaCero)
{
    BaseDatosTemporal bd;
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa) VALUES (1, 1, 1)");
    EXPECT_EQ(CDConfiguraciones::ObtenerConteoRegistrosTablaEn("clientes", {}), 0);
    // The count is added up per listed company, so a repeated company counts its single client
    // twice. A caller that wants real totals must pass distinct companies.
    EXPECT_EQ(CDConfiguraciones::ObtenerConteoRegistrosTablaEn("clientes", { 1, 1 }), 2);
}

}
