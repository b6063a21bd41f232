/*
 * Plants the permission rows of two users and checks the menu built from them: the plain entries,
 * the rows of the tree widget, the key labels beside them and the result when the database is
 * closed. The tree tests call ObtenerGenerarBotonesMenu, which refills the window's treViewMenu,
 * and then read that tree back. The expected lists make sense only next to the insert in SetUp.
 */
#include "shell/login/MenuPermisos.h"

#include "core/EstacionPrueba.h"
#include "core/login/LNConfiguracion.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "shell/login/CajonMenu.h"

#include "support/ImpresionQt.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

// Stays outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup and
// prints a failed comparison as text, such as "Ventas [Venta Ágil, Nueva Venta]".
void PrintTo(const TEntradaMenu& entrada, std::ostream* os)
{
    *os << entrada.Texto.toStdString() << " [" << entrada.Hijos.join(", ").toStdString() << "]";
}

namespace {

class MenuTest : public EstacionPrueba {
protected:
    // For user 7, Clientes is dropped although granted, Caja (0) goes with its child Corte, and
    // entry 40 is dropped because its TienePermiso is 2, not 1. Venta Ágil stays despite its 0, so
    // a child follows its parent's permission. Children follow Orden, but Ventas (9) still comes
    // before Utilerías (1).
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        JuanConVendedor();
        // IdUsuario, IdPermiso, Nombre, Descripcion, IdPermisoBase, TienePermiso, Orden.
        bd.Ejecutar("INSERT INTO IdsPermisosAcceso (IdUsuario, IdPermiso, Nombre, Descripcion, "
                    "IdPermisoBase, TienePermiso, Orden) VALUES "
                    "(7, 30, 'Utilerías', 'Utilerías', 0, 1, 1), "
                    "(7, 10, 'Ventas', 'Ventas', 0, 1, 9), "
                    "(7, 11, 'Nueva Venta', 'Nueva Venta', 10, 1, 2), "
                    "(7, 12, 'Venta Ágil', 'Venta Ágil', 10, 0, 1), "
                    "(7, 20, 'Caja', 'Caja', 0, 0, 2), "
                    "(7, 21, 'Corte', 'Corte de Caja', 20, 1, 1), "
                    "(7, 5, 'Clientes', 'Clientes', 0, 1, 1), "
                    "(7, 6, 'Alta', 'Alta Clientes', 5, 1, 1), "
                    "(7, 31, 'Dif', 'Diferencias Local vs Web', 30, 1, 2), "
                    "(7, 32, 'Correo', 'Enviar Logs', 30, 1, 1), "
                    "(7, 40, 'Concedido con dos', 'Otro', 0, 2, 1), "
                    "(8, 50, 'Otro usuario', 'Otro', 0, 1, 1)");
    }

    // Flattens two levels into lines, children indented by two spaces. A collapsed parent gets "
    // (cerrado)", so comparing with plain names also proves that the tree is expanded.
    QStringList Arbol() const
    {
        QStringList lineas;
        for (int i = 0; i < ventana.treViewMenu->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = ventana.treViewMenu->topLevelItem(i);
            lineas.append(item->text(0) + (item->isExpanded() ? "" : " (cerrado)"));
            for (int h = 0; h < item->childCount(); ++h)
                lineas.append("  " + item->child(h)->text(0));
        }
        return lineas;
    }
};

TEST_F(MenuTest, EntradasConcedidasSinClientesEnSuOrdenConHijosRenombrados)
{
    EXPECT_EQ(ObtenerEntradasMenu(7),
        AEntradaMenu({ { "Ventas", { "Venta Ágil", "Nueva Venta" } },
            { "Utilerías", { "Enviar Logs", "Resumen de sincronización" } } }));
    EXPECT_EQ(ObtenerEntradasMenu(9), AEntradaMenu());
}

TEST_F(MenuTest, GenerarBotonesLlenaElArbolExpandido)
{
    LNConfiguracion::ObtenerGenerarBotonesMenu();
    EXPECT_EQ(Arbol(),
        QStringList({ "Ventas", "  Venta Ágil", "  Nueva Venta", "Utilerías", "  Enviar Logs",
            "  Resumen de sincronización" }));

    // A user without a seller gets an empty menu.
    bd.Ejecutar("UPDATE IdsConfiguracion SET IdVendedorAsociado = 99");
    // The second call must replace the six rows of the first, and the empty log below shows that
    // finding no seller is not treated as an error.
    LNConfiguracion::ObtenerGenerarBotonesMenu();
    EXPECT_EQ(Arbol(), QStringList());
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// Each entry that has a Ctrl key shows it beside it, inside the opened drawer; groups and entries
// without a key show none.
TEST_F(MenuTest, CadaEntradaMuestraSuTeclaAlLado)
{
    LNConfiguracion::ObtenerGenerarBotonesMenu();
    QTreeWidget* menu = ventana.treViewMenu;
    QStringList teclas;
    for (QTreeWidgetItemIterator i(menu); *i; ++i)
        teclas.append((*i)->text(0) + "=" + (*i)->text(1));
    EXPECT_EQ(teclas,
        QStringList({ "Ventas=", "Venta Ágil=Ctrl + G", "Nueva Venta=Ctrl + N",
            "Utilerías=Ctrl + U", "Enviar Logs=", "Resumen de sincronización=Ctrl + R" }));

    ventana.show();
    ventana.CajonMenu->btnMuestraMenuClick();
    ASSERT_TRUE(EsperarTrabajadores(20000));
    // Delivers the pending layout events, since the column positions measured below are settled
    // only after them.
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    const int inicio = menu->columnViewportPosition(1);
    EXPECT_GE(menu->columnWidth(1), menu->fontMetrics().horizontalAdvance("Ctrl + R"));
    EXPECT_GT(inicio, menu->fontMetrics().horizontalAdvance("Nueva Venta"));
    EXPECT_LE(inicio + menu->columnWidth(1), menu->viewport()->width());
}

TEST_F(MenuTest, ErrorSeMuestraYRegistraConElMenuVacio)
{
    // Fills the tree first, so that finding it empty later proves that the failed call cleared it.
    LNConfiguracion::ObtenerGenerarBotonesMenu();
    DatosBrivalaVR().Cerrar();
    ContestadorMensajes mensajes;

    LNConfiguracion::ObtenerGenerarBotonesMenu();

    EXPECT_EQ(Arbol(), QStringList());
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith("EDatabaseError Error generar menú : "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "EDatabaseError Error generar menú CDConfiguracion.ObtenerGenerarBotonesMenu: "));
}

}
