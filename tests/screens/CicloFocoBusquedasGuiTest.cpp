#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalSeleccionClientes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A search dialog over a window that has a control of its own behind it.
struct CasoBusqueda {
    const char* nombre;
    std::function<QWidget*(QWidget*)> crear;
    const char* primero;
    const char* ultimo;
};

const CasoBusqueda Busquedas[] = {
    { "Clientes", [](QWidget* padre) { return new TModalSeleccionClientes(padre); },
        "edtNumeroCliente", "btnFocusCancelarModalClientes" },
    { "Productos", [](QWidget* padre) { return new TModalBusquedaArticulo(padre); },
        "edtNoProductoBusqueda", "btnFocusCancelarModalProductos" },
};

// Tab from the last control of the search dialogs comes back to their first input; Backtab from
// the first goes to the last, never to the window behind.
TEST(CicloFocoBusquedasTest, ElTabuladorNoSaleDelDialogoDeBusqueda)
{
    for (const CasoBusqueda& caso : Busquedas) {
        SCOPED_TRACE(caso.nombre);
        QWidget ventana;
        auto* detras = new QLineEdit(&ventana);
        QWidget* dialogo = caso.crear(&ventana);
        ventana.resize(900, 700);
        dialogo->show();
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        auto* primero = dialogo->findChild<QWidget*>(caso.primero);
        auto* ultimo = dialogo->findChild<QWidget*>(caso.ultimo);
        ASSERT_NE(primero, nullptr);
        ASSERT_NE(ultimo, nullptr);
        ultimo->setFocus();

        QTest::keyClick(ultimo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), primero);
        QTest::keyClick(primero, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), ultimo);
        EXPECT_FALSE(detras->hasFocus());
    }
}

}
