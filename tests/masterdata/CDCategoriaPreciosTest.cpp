/*
 * Covers price categories from their download to the discount a customer gets in the current sale.
 * The download tests answer through the fake central service, with a status element ahead of the
 * categories, and compare the table after a full, an incremental or a replacing load. The discount
 * tests link customers to categories with SQL and call ObtenerPorcDescCliente, which returns the
 * text to show and also leaves the number in the sale. That sale belongs to the window's sales
 * page, so a value set by one call is still there for the next.
 */
#include "masterdata/LNCategoriaPrecios.h"

#include "core/EstacionPrueba.h"
#include "core/Sesion.h"
#include "core/database/TransaccionBD.h"
#include "platform/ui/Mensajes.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentas.h"
#include "services/wsCategoriasPrecios.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

using wsCategoriasPrecios::clCategoriaPrecio;

namespace {

// The discount comes as text and goes straight to a decimal, so "12.25" isn't passed through a
// double here. A nonzero estado in the first element makes the answer an error.
clCategoriaPrecio Categoria(int id, const char* nombre, const char* descuento, int estado = 0)
{
    clCategoriaPrecio c;
    c.IdRespuesta = estado;
    c.IdCategoriaPrecio = id;
    c.CategoriaPrecio = nombre;
    c.PorcDescuento = soap::Decimal::DesdeTexto(QString(descuento));
    return c;
}

const QString Endpoint = "wsCategoriasPrecios.asmx";
const QString Operacion = "ObtenerCategoriasPrecios";

class CategoriaPreciosTest : public EstacionPrueba {
protected:
    // The sale of the main window's page, by reference: what the discount call writes is what the
    // tests read back.
    TVentaEnCurso& Venta() const { return ventana.tbitemMainPos->Venta(); }

    QStringList Categorias() const
    {
        return bd.Filas("SELECT IdCategoriaPrecios, CategoriaPrecio, PorcentajeDescuento FROM "
                        "idsCategoriaPrecios ORDER BY 1");
    }
};

// The status element, with id 0, leaves no row; "Mayo'reo" loses its quote and the accent in
// "Público" is kept.
TEST_F(CategoriaPreciosTest, LaCompletaInsertaSinComillas)
{
    central.Responder(Endpoint, Operacion,
        std::vector { Categoria(0, "", "0"), Categoria(4, "Mayo'reo", "10.5"),
            Categoria(5, "Público", "0") });

    EnTransaccion([] { LNCategoriaPrecios::InsertarDatosCategoriaPrecios(true); });

    EXPECT_EQ(Categorias(), QStringList({ "4|Mayoreo|10.5", "5|Público|0" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// Category 4 goes from 10 to 12.25, 6 is added, and 3 stays although the answer doesn't bring it.
TEST_F(CategoriaPreciosTest, LaIncrementalActualizaAgregaYConservaLasQueYaNoVienen)
{
    bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (3, 'Vieja', 1), (4, 'Mayoreo', 10)");
    central.Responder(Endpoint, Operacion,
        std::vector {
            Categoria(0, "", "0"), Categoria(4, "Mayoreo", "12.25"), Categoria(6, "Nueva", "3") });

    EnTransaccion([] { LNCategoriaPrecios::InsertarDatosCategoriaPrecios(false); });

    EXPECT_EQ(Categorias(), QStringList({ "3|Vieja|1", "4|Mayoreo|12.25", "6|Nueva|3" }));
}

// The old rows may go only once the status is known to be good: here status 1 comes with a usable
// category, and neither the deletion nor the insertion happens.
TEST_F(CategoriaPreciosTest, ActualizarConEstadoDeErrorNoBorraNada)
{
    bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (3, 'Vieja', 1)");
    central.Responder(Endpoint, Operacion,
        std::vector { Categoria(0, "", "0", 1), Categoria(4, "Mayoreo", "10") });

    LNCategoriaPrecios::ActualizarCategoriasPrecios();

    EXPECT_EQ(Categorias(), QStringList({ "3|Vieja|1" }));
}

// Unlike the incremental load, this one removes category 3 because it isn't in the answer.
TEST_F(CategoriaPreciosTest, ActualizarReemplazaLaTabla)
{
    bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (3, 'Vieja', 1)");
    central.Responder(
        Endpoint, Operacion, std::vector { Categoria(0, "", "0"), Categoria(4, "Mayoreo", "10") });

    LNCategoriaPrecios::ActualizarCategoriasPrecios();

    EXPECT_EQ(Categorias(), QStringList({ "4|Mayoreo|10" }));
}

// One customer with the discount expected in both forms: the number kept in the sale and the text
// returned, which has two decimals even for 7.5 ("7.50").
struct CasoDescuento : CasoTabla {
    int cliente;
    double descuento;
    const char* texto;
};

// Customers 20 to 26 of the category named in their CategoriaPrecio text, each of the category
// id beside it: the id counts, the name does not (26 still names "Alto" but is of "Medio").
const CasoDescuento casosDescuento[] = {
    { { "CuatroDecimalesSeRedondean" }, 21, 12.35, "12.35" },
    { { "UnDecimalSeMuestraConDos" }, 22, 7.5, "7.50" },
    { { "MitadSeAlejaDeCero" }, 23, 2.68, "2.68" },
    { { "SinCategoriaEsCero" }, 24, 0, "0.00" },
    { { "CategoriaQueNoEstaEsCero" }, 25, 0, "0.00" },
    { { "ElNombreGuardadoNoCuenta" }, 26, 7.5, "7.50" },
    { { "ClienteQueNoEstaEsCero" }, 99, 0, "0.00" },
};

class DescuentoClienteTest : public CategoriaPreciosTest,
                             public ::testing::WithParamInterface<CasoDescuento> { };

// 12.3456 becomes 12.35. The 2.675 case is the delicate one: the nearest double lies slightly
// below it, so plain binary rounding to two decimals would give 2.67 instead of the 2.68 expected.
TEST_P(DescuentoClienteTest, TomaElDescuentoConDosDecimales)
{
    bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (3, 'Alto', 33), (4, 'Mayoreo', 12.3456), "
                "(5, 'Medio', 7.5), (6, 'Mitad', 2.675)");
    // The single argument fills each %1, so all the customers belong to the session's company.
    // Customer 24 has a NULL category id, and 25 points to category 9, which has no row.
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, CategoriaPrecio, "
                               "IdCatPrecio) VALUES (20, %1, 'Alto', 3), (21, %1, 'Mayoreo', 4), "
                               "(22, %1, 'Medio', 5), (23, %1, 'Mitad', 6), (24, %1, '', NULL), "
                               "(25, %1, 'Otra', 9), (26, %1, 'Alto', 5)")
                    .arg(Sesion().IdEmpresaActual()));
    // The customer before had a discount of its own.
    ASSERT_EQ(MonedaVenta::ObtenerPorcDescCliente(Venta(), 20), "33.00");

    // The sale still holds the 33 of customer 20, so the cases that expect 0 show that a customer
    // without a discount clears the earlier one.
    EXPECT_EQ(MonedaVenta::ObtenerPorcDescCliente(Venta(), GetParam().cliente), GetParam().texto);
    // The sale must hold the rounded number itself: 12.3456 merely shown as "12.35" would fail
    // here.
    EXPECT_EQ(Venta().PorcDescuentoCliente, GetParam().descuento);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescuentoClienteTest, ::testing::ValuesIn(casosDescuento), NombreCaso);

// When the query fails, the call returns the discount the sale already had, shows one message and
// writes to the exception log, instead of throwing or resetting the discount to 0.
TEST_F(CategoriaPreciosTest, UnErrorSeMuestraYDejaElDescuento)
{
    // Created before the failing call so that the message it shows is collected for the count
    // below.
    ContestadorMensajes mensajes;
    bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (5, 'Medio', 5)");
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, IdCatPrecio) "
                               "VALUES (22, %1, 5)")
                    .arg(Sesion().IdEmpresaActual()));
    ASSERT_EQ(MonedaVenta::ObtenerPorcDescCliente(Venta(), 22), "5.00");
    // With the table gone the next lookup must fail, although the same customer was answered just
    // before.
    bd.Ejecutar("DROP TABLE idsCategoriaPrecios");

    EXPECT_EQ(MonedaVenta::ObtenerPorcDescCliente(Venta(), 22), "5.00");
    EXPECT_EQ(Venta().PorcDescuentoCliente, 5);
    EXPECT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(bd.LogExcepciones().contains("Error ")) << bd.LogExcepciones().toStdString();
}

}
