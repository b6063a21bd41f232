#include "shell/unidadTovanel.h"

#include "platform/db/Conexion.h"
#include "screens/CajaClienteVenta.h"
#include "screens/EstacionVentas.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

using ExcepcionVentanaTest = EstacionVentas;

// A handler that lets an exception through (the customer search over a closed database) does
// not end the program: the exception is logged with its class, its message shown, the screen
// freed of the busy marks, and the sale stays as it was.
TEST_F(ExcepcionVentanaTest, UnaExcepcionDeUnManejadorSeRegistraSeMuestraYLaVentaSigue)
{
    Escanear("7501");
    ASSERT_EQ(Columna(0).size(), 1);
    ventana.Ocupado(true);
    DatosBrivalaVR().Cerrar();

    QTest::mouseClick(Pagina()->CajaClienteVenta->spdbtnBuscaClientesModal, Qt::LeftButton);

    const QStringList textos = mensajes.Textos();
    ASSERT_EQ(textos.size(), 1) << textos.join("\n").toStdString();
    EXPECT_FALSE(textos[0].isEmpty());
    const QString log = bd.LogExcepciones();
    EXPECT_TRUE(log.contains("EDatabaseError " + textos[0])) << log.toStdString();
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(ventana.TabControl1->currentWidget(), Pagina());
    EXPECT_EQ(Columna(0), QStringList { "P11" });

    // The event loop goes on: the next click is delivered and fails the same way.
    QTest::mouseClick(Pagina()->CajaClienteVenta->spdbtnBuscaClientesModal, Qt::LeftButton);
    EXPECT_EQ(mensajes.Textos().size(), 2);
    bd.Abrir();
}

}
