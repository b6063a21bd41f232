/*
 * Checks how the switches for automatic synchronisation on the settings page travel to and from
 * the IdsTablasAActualizar table. Loading an empty table fills it from the page; loading a table
 * with rows sets the switches those rows name, and saving writes the switches back to existing
 * rows. Rows and switches are matched by caption, so the tests compare both sides as lists of
 * captions with their values.
 */
#include "sync/CDTablasASincronizar.h"
#include "sync/LNTablasASincronizar.h"

#include "core/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"

#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

// The captions in page order, which is also the order in which an empty table is filled. Both
// expected lists are built from it, so a switch that is added, renamed or moved has to be changed
// here too.
const QStringList titulos = { "Artículos", "Clientes", "Formas de Pago", "Ventas",
    "Categoría Clientes", "Categoría Precios", "Estatus Clientes", "Estatus Venta", "Paises",
    "Impuesto Producto", "Zonas", "Métodos Pago" };

class TablasASincronizarTest : public ::testing::Test {
protected:
    void SetUp() override { bd.Abrir(); }

    // "caption=1" for a ticked switch, "caption=0" otherwise, in page order.
    QStringList Casillas() const
    {
        QStringList estados;
        for (const QCheckBox* c : ventana.tbitemConfPrincipal->TablasSincronizacionAutomatica())
            estados.append(c->text() + (c->isChecked() ? "=1" : "=0"));
        return estados;
    }

    QStringList Filas() const
    {
        return bd.Filas("SELECT Nombre, Valor FROM IdsTablasAActualizar ORDER BY "
                        "IdTablaAActualizar");
    }

    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    ContestadorMensajes mensajes;
};

TEST_F(TablasASincronizarTest, TablaVaciaSeSiembraConLasDoceCasillasMarcadas)
{
    LNTablasASincronizar::CargarInfoTablasParaSincronizar();
    QStringList esperadas;
    for (const QString& titulo : titulos)
        esperadas.append(titulo + "|-1");
    // A ticked switch is stored as -1, and the twelve start ticked.
    EXPECT_EQ(Filas(), esperadas);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(TablasASincronizarTest, FilasPresentesSeCarganSoloEnSusCasillas)
{
    // 'False' unticks like '0'. 'Inventarios' names no switch, and 'paises' does not match
    // "Paises" because the comparison minds the case, so that switch stays ticked.
    bd.Ejecutar("INSERT INTO IdsTablasAActualizar (Nombre, Valor) VALUES ('Clientes', '0'), "
                "('Zonas', 'False'), ('Ventas', 'True'), ('Inventarios', '0'), ('paises', '0')");
    // Unticked beforehand, as otherwise the 'True' row would change nothing that the test could
    // see.
    ventana.tbitemConfPrincipal->chbxVentas->setChecked(false);

    LNTablasASincronizar::CargarInfoTablasParaSincronizar();
    QStringList esperadas;
    for (const QString& titulo : titulos)
        esperadas.append(titulo + (titulo == "Clientes" || titulo == "Zonas" ? "=0" : "=1"));
    EXPECT_EQ(Casillas(), esperadas);
    // A table that already holds rows is not completed with the missing captions.
    EXPECT_EQ(Filas().size(), 5);

    // Saving touches only the rows that exist.
    ventana.tbitemConfPrincipal->chbxClientes->setChecked(true);
    ventana.tbitemConfPrincipal->chbxVentas->setChecked(false);
    LNTablasASincronizar::GuardarTablasASincronizar();
    // Saving turns the words into numbers: Zonas goes from 'False' to 0 and Ventas from 'True' to
    // 0. The two rows without a matching switch keep their value.
    EXPECT_EQ(Filas(),
        QStringList({ "Clientes|-1", "Zonas|0", "Ventas|0", "Inventarios|0", "paises|0" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(TablasASincronizarTest, ErroresSeMuestranYRegistran)
{
    // 'quizá' is no truth value, so the load fails on the conversion. The database is closed only
    // afterwards, so that the save fails for a different reason and each gives its own message.
    bd.Ejecutar("INSERT INTO IdsTablasAActualizar (Nombre, Valor) VALUES ('Clientes', 'quizá')");
    LNTablasASincronizar::CargarInfoTablasParaSincronizar();
    DatosBrivalaVR().Cerrar();
    LNTablasASincronizar::GuardarTablasASincronizar();

    ASSERT_EQ(mensajes.Textos().size(), 2);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith(
        "EConvertError Error al insertar/actualizar tablas para sinc. automático : "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(
        mensajes.Textos()[1].startsWith("EDatabaseError Error al guardar tablas a actualizar : "))
        << mensajes.Textos()[1].toStdString();
    for (const QString& texto : mensajes.Textos())
        EXPECT_TRUE(bd.LogExcepciones().contains(texto)) << texto.toStdString();
}

}
