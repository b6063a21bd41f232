/*
 * Checks the repair of catalogues whose two counts differ, both with recording repairs and through
 * the LNUtilerias entry used with the differences grid. RepararCatalogos receives rows of name and
 * two counts, a table of repairs by name and the companies to run them for. The recording repairs
 * write rows to the test database instead of keeping a list in memory, so what a rollback undoes
 * disappears from the record too. The remaining tests cover a count that is not a number, the
 * products cached by the sale screen and the list of companies.
 */
#include "sync/ReparacionCatalogos.h"

#include "core/BaseDatosTemporal.h"
#include "core/utilities/LNUtilerias.h"
#include "platform/ui/Trabajadores.h"
#include "sales/AjustesCaptura.h"
#include "sales/CapturaVenta.h"
#include "support/SesionPrueba.h"
#include "sync/CatalogosConDiferencias.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Writes through the application's own connection, so the row shares the fate of the transaction
// open around the repair.
void Guardar(const QString& valor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "INSERT INTO Configuraciones (Configuracion, Valor) VALUES ('Reparado', :PValor)");
    consulta.ParamByName("PValor").SetAsString(valor);
    consulta.ExecSQL();
}

class ReparacionCatalogosTest : public ::testing::Test {
protected:
    // Sorting by ID gives the order in which the repairs wrote.
    QStringList Reparados() const
    {
        return bd.Filas("SELECT Valor FROM Configuraciones WHERE Configuracion = 'Reparado' "
                        "ORDER BY ID");
    }

    BaseDatosTemporal bd;
    // "Productos" has two repairs per company, which shows how they interleave.
    // "CategoriasPrecios" writes a row before it throws, so a missing "a medias" proves the
    // rollback and not merely that nothing was written.
    const TReparacionCatalogo reparaciones[4] = {
        { "Clientes", PorEmpresa([](int id) { Guardar("clientes " + QString::number(id)); }) },
        { "Productos",
            PorEmpresa([](int id) { Guardar("productos " + QString::number(id)); },
                [](int id) { Guardar("impuestos " + QString::number(id)); }) },
        { "CategoriasPrecios", UnaVez([] {
             Guardar("a medias");
             throw std::runtime_error("descarga fallida");
         }) },
        { "CategoriasClientes", UnaVez([] { Guardar("categorias"); }) },
    };
};

// "Clientes" has equal counts and "Otro" has no repair, so both are passed over. For "Productos"
// the first repair runs for companies 3 and 1 before the second one starts, and "categorias" is
// written once however many companies there are.
TEST_F(ReparacionCatalogosTest, SoloLasDiferenciasSeReparanPorEmpresaEnOrden)
{
    RepararCatalogos({ { "Clientes", "5", "5" }, { "Otro", "1", "2" }, { "Productos", "3", "4" },
                         { "CategoriasClientes", "0", "7" } },
        reparaciones, { 3, 1 });
    EXPECT_EQ(Reparados(),
        QStringList({ "productos 3", "productos 1", "impuestos 3", "impuestos 1", "categorias" }));
}

// "Clientes" was finished before the failure and keeps its row, "CategoriasPrecios" loses its
// half-written one, and "CategoriasClientes" never starts. The exception still reaches the caller.
TEST_F(ReparacionCatalogosTest, UnFalloDeshaceSuCatalogoYDetieneLosSiguientes)
{
    // On a worker, as the differences button runs it.
    IniciarTrabajador([this] {
        EXPECT_THROW(RepararCatalogos({ { "Clientes", "1", "2" }, { "CategoriasPrecios", "1", "2" },
                                          { "CategoriasClientes", "1", "2" } },
                         reparaciones, { 9 }),
            std::runtime_error);
    });
    // The rows are read after the worker has ended; reading earlier could find the repair half
    // done.
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(Reparados(), QStringList({ "clientes 9" }));
}

// The text "uno" fails the conversion to a number. The call does not throw; the failure is found
// in the exception log.
TEST_F(ReparacionCatalogosTest, ConteoQueNoEsEnteroSeRegistra)
{
    QTableWidget grid(2, 3);
    const char* celdas[2][3] = { { "Clientes", "uno", "2" }, { "Productos", "1", "1" } };
    for (int fila = 0; fila < 2; ++fila)
        for (int columna = 0; columna < 3; ++columna)
            grid.setItem(fila, columna, new QTableWidgetItem(celdas[fila][columna]));

    LNUtilerias::SincronizarCatalogosConDiferencias(LNUtilerias::FilasDiferencias(grid));

    EXPECT_TRUE(bd.LogExcepciones().contains("Error al Sincronizar Catalogos Con Diferencias. "
                                             "LNUtilerias.SincronizarCatalogosConDiferencias: "))
        << bd.LogExcepciones().toStdString();
}

// The counts are equal, so no repair is due, yet the cached products are still dropped. The first
// read puts the price 100 in the cache; without the drop the last read would give 100 again
// instead of 120.
TEST_F(ReparacionCatalogosTest, LaVentaLeeDeNuevoLosProductosTrasReparar)
{
    IniciarSesionPrueba(1);
    InvalidarCacheCaptura();
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Precio1, IdEmpresa) VALUES "
                "(11, 11, 'P11', 100, 1)");
    const double antes = ProductoCaptura(11).PrecioUnitario;
    bd.Ejecutar("UPDATE IdsArticulos SET Precio1 = 120 WHERE CIDProducto = 11");

    LNUtilerias::SincronizarCatalogosConDiferencias({ { "Productos", "1", "1" } });

    EXPECT_EQ(antes, 100);
    EXPECT_EQ(ProductoCaptura(11).PrecioUnitario, 120);
    // The cache outlives this test's database, so it is emptied again for the tests that follow.
    InvalidarCacheCaptura();
}

}

namespace {

// The ids are stored as 7 and then 2 and must come back that way, not sorted by id or by name.
TEST(EmpresasReparacion, LasEmpresasGuardadasEnSuOrden)
{
    BaseDatosTemporal bd;
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, RazonSocial) VALUES (7, 'B'), (2, 'A')");
    EXPECT_EQ(EmpresasReparacion(), QList<int>({ 7, 2 }));
}

}
