/*
 * Checks the local customer queries: lookups by id, number, name and tax id, the category
 * discount, the customer block printed on tickets and the combo of customers with sales. The
 * fixture loads three customers spread over two companies and opens a session in company 1, and
 * the tests show which queries filter by company or status and which do not. The ticket tests
 * reopen the session for the company of their case.
 */
#include "masterdata/LNClientes.h"

#include "core/BaseDatosTemporal.h"

#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Ana (7) in company 1 with category 4 (10.5 %), Luis (8) in company 2 without category, and
// Eva (9) in company 1, created here and never downloaded (NULL flags), status 2.
class ClientesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Ejecutar(
            "INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, RFCCliente, "
            "Ciudad, Calle, PrecioProducto, IdCatPrecio, IdEmpresa, DesglosarImpuestos, "
            "IdEstatusCliente, Referencia, ClaveUsoCFDI) VALUES "
            "(7, 7, 'C7', 'Ana Pérez', 'PEAA800101AAA', 'Monterrey', '', 3, 4, 1, '-1', 1, "
            "'Esquina', 'G03'), "
            "(8, 8, 'C8', 'Luis', 'LUIS800101AAA', '', 'Hidalgo', 1, NULL, 2, '0', 1, '', ''), "
            "(9, 9, 'C9', 'Eva Ana', 'EVAA800101AAA', '', '', 1, NULL, 1, NULL, 2, '', '')");
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', 10.5)");
        // Some queries take the company from the session instead of a parameter, so the tests
        // depend on company 1 being current.
        IniciarSesionPrueba(1);
    }

    BaseDatosTemporal bd;
};

TEST_F(ClientesTest, PorIdLeeElRegistroConSuDescuento)
{
    const TCliente c = LNClientes::ObtenerClientePorIdCliente(7);
    EXPECT_EQ(c.IdCliente, 7);
    EXPECT_EQ(c.NumeroCliente, "C7");
    EXPECT_EQ(c.RFC, "PEAA800101AAA");
    EXPECT_EQ(c.PrecioProducto, 3);
    EXPECT_EQ(c.IdCategoriaPrecio, 4);
    EXPECT_TRUE(c.DesglosarImpuestos);
    // The percentage is not in the customer row; it comes from price category 4 through
    // IdCatPrecio.
    EXPECT_EQ(c.DescuentoCliente, 10.5);
    EXPECT_EQ(c.ReferenciaDomicilio, "Esquina");
    EXPECT_EQ(c.ClaveUsoCFDI, "G03");
}

TEST_F(ClientesTest, PorIdNoFiltraLaEmpresaYElNumeroSi)
{
    // Customer 8 belongs to company 2. The lookup by id finds him from company 1, but the lookup
    // of his number is limited to the current company and returns an empty text.
    EXPECT_EQ(LNClientes::ObtenerClientePorIdCliente(8).RazonSocial, "Luis");
    EXPECT_EQ(LNClientes::ObtenerNumeroClientePorIdCliente(8), "");
    EXPECT_EQ(LNClientes::ObtenerNumeroClientePorIdCliente(7), "C7");
}

TEST_F(ClientesTest, SinDesgloseGuardadoNoDesglosaYSinCategoriaNoHayDescuento)
{
    const TCliente c = LNClientes::ObtenerClientePorIdCliente(9);
    // Eva's flag is NULL, which reads as false. A missing category and a missing customer both
    // give a discount of 0.
    EXPECT_FALSE(c.DesglosarImpuestos);
    EXPECT_EQ(c.DescuentoCliente, 0);
    EXPECT_EQ(LNClientes::ObtenerPorcDescuentoCategoriaPrecio(8), 0);
    EXPECT_EQ(LNClientes::ObtenerPorcDescuentoCategoriaPrecio(99), 0);
}

TEST_F(ClientesTest, UnClienteQueNoEstaEsElVacio)
{
    EXPECT_EQ(LNClientes::ObtenerClientePorIdCliente(99).IdCliente, 0);
    // An empty record with id 0 means not found. C8 exists only in company 2, and "c7" fails
    // because the number is compared case-sensitively.
    EXPECT_EQ(LNClientes::ObtenerClientePorNumeroCliente("C8", 1).IdCliente, 0);
    EXPECT_EQ(LNClientes::ObtenerClientePorNumeroCliente("c7", 1).IdCliente, 0);
    EXPECT_EQ(LNClientes::ObtenerClientePorNumeroCliente("C7", 1).IdCliente, 7);
}

TEST_F(ClientesTest, PorRazonSocialYRFCSoloActivos)
{
    EXPECT_EQ(
        LNClientes::ObtenerClientePorRazonSocialRFC("PEAA800101AAA", "Ana Pérez", 1).IdCliente, 7);
    // Name, tax id and company all match Eva; her status 2 is what rules her out.
    EXPECT_EQ(
        LNClientes::ObtenerClientePorRazonSocialRFC("EVAA800101AAA", "Eva Ana", 1).IdCliente, 0);
}

TEST_F(ClientesTest, PorFragmentoDeNombreConNumeroVacioOConNumero)
{
    // The fragment "Ana" fits both 7 and 9. An empty number does not restrict the search and gives
    // 7, while "C9" narrows it to 9. Luis is not found because he belongs to company 2.
    EXPECT_EQ(LNClientes::ObtenerClientePorNumeroPorRazonSocialLike("", "Ana").IdCliente, 7);
    EXPECT_EQ(LNClientes::ObtenerClientePorNumeroPorRazonSocialLike("C9", "Ana").IdCliente, 9);
    EXPECT_EQ(LNClientes::ObtenerClientePorNumeroPorRazonSocialLike("", "Luis").IdCliente, 0);
}

TEST_F(ClientesTest, RazonSocialPorIdDeLaEmpresaDada)
{
    EXPECT_EQ(LNClientes::ObtenerRazonSocialClientePorIdCliente(8, 2), "Luis");
    EXPECT_EQ(LNClientes::ObtenerRazonSocialClientePorIdCliente(8, 1), "");
}

struct CasoTicket : CasoTabla {
    int cliente;
    int empresa; // the current company
    // Comma-separated field names, matched exactly and printed in the order given; spaces around
    // them are ignored.
    const char* claves;
    // Discount as text. It is printed only when PorcDescuento is among the names and the text
    // reads as a number above zero.
    const char* descuento;
    const char* datos;
};

// Empty values, unknown names and unreadable discounts are dropped along with their separator. For
// customer 8, "RazonSocial,NombreCiudad,Calle" has no city and gives "Luis, Hidalgo", with no
// double comma. A customer who is missing or belongs to another company gives an empty block.
const CasoTicket casosTicket[] = {
    { { "SinClaves" }, 7, 1, "", "12.00", "" },
    { { "SinCalleNoDejaSeparadorFinal" }, 7, 1, "RazonSocial, RFC, Calle", "0.00",
        "Ana Pérez, PEAA800101AAA" },
    { { "SinCiudadQuitaElSeparador" }, 8, 2, "RFC,NombreCiudad", "0.00", "LUIS800101AAA" },
    { { "ValorVacioEnMedio" }, 8, 2, "RazonSocial,NombreCiudad,Calle", "0.00", "Luis, Hidalgo" },
    { { "PrecioComoNumero" }, 7, 1, "NumeroCliente,PrecioProducto", "", "C7, 3" },
    { { "DescuentoMayorACero" }, 7, 1, "RazonSocial,PorcDescuento", "10.50", "Ana Pérez, 10.50" },
    { { "DescuentoEnCero" }, 7, 1, "RazonSocial,PorcDescuento", "0.00", "Ana Pérez" },
    { { "DescuentoIlegible" }, 7, 1, "PorcDescuento,RFC", "abc", "PEAA800101AAA" },
    { { "ClaveDesconocidaOEnMinusculas" }, 7, 1, "Desconocida,rfc,RFC", "", "PEAA800101AAA" },
    { { "ClienteDeOtraEmpresa" }, 8, 1, "RFC", "", "" },
    { { "ClienteQueNoEsta" }, 99, 1, "RFC", "", "" },
};

class ClientesTicketTest : public ClientesTest, public ::testing::WithParamInterface<CasoTicket> {
};

TEST_P(ClientesTicketTest, ArmaElBloqueDelCliente)
{
    // Replaces the company 1 session opened by the fixture, because the ticket block depends on
    // the current company.
    IniciarSesionPrueba(GetParam().empresa);
    EXPECT_EQ(LNClientes::ObtenerDatosClienteParaTicket(
                  GetParam().cliente, GetParam().claves, GetParam().descuento),
        GetParam().datos);
}

INSTANTIATE_TEST_SUITE_P(Casos, ClientesTicketTest, ::testing::ValuesIn(casosTicket), NombreCaso);

TEST_F(ClientesTest, ClientesConVentasDeLaEmpresaActual)
{
    // Customer 7 has two orders but must be listed once, and customer 8 only has sales in company
    // 2, so he is left out.
    bd.Ejecutar("INSERT INTO IdsPedidos (IDCliente, IdEmpresa) VALUES (7, 1), (7, 1), (9, 1), "
                "(8, 2)");
    QComboBox combo;
    // A leftover item shows that loading clears the combo before filling it.
    combo.addItem("viejo");

    LNClientes::CargarClientesConVentas(&combo);

    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    EXPECT_EQ(items, QStringList({ "Seleccione...", "C7/Ana Pérez", "C9/Eva Ana" }));
    EXPECT_EQ(combo.currentIndex(), 0);
}

}
