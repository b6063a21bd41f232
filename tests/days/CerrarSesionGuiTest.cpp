#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaVentaAgil.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "support/Casos.h"

#include <QTableWidget>
#include <QTest>

namespace {

// Found by a day at the counter: after the cashier signed out, the returns page still held his
// confirmed return and the id "Reimprimir Ticket" reprints, and the agile page his open sale and
// its customer, for whoever signed in next on the register.
struct CasoSesion : CasoTabla {
    const char* siguiente; // the user who signs in after the sign-out
    bool recuperaVenta; // the agile sale comes back to him
};

const CasoSesion CasosSesion[] = {
    { { "OtroUsuario" }, "ana", false },
    // The same user, in other letters: his agile sale and its customer come back.
    { { "MismoUsuario" }, "JUAN", true },
};

class CerrarSesionGuiTest : public TiendaDia, public ::testing::WithParamInterface<CasoSesion> {
protected:
    // The agile sale A16 left open: the hammer (100.00 + 16 % IVA = 116.00) for C11, chosen in
    // the customer modal the register opens (it names no default customer).
    void AbrirVentaAgil()
    {
        ElegirMenu(ventana, QString::fromUtf8("Venta Ágil"));
        ASSERT_EQ(ventana.TabControl1->currentWidget(), static_cast<QWidget*>(agil));
        TModalSeleccionClientes* clientes = ventana.tbitemMainPos->trectSeleccionClientes;
        ASSERT_TRUE(clientes->isVisible());
        clientes->edtNumeroCliente->setText("C11");
        clientes->spdbtnConsultaClientesFiltro->click();
        ASSERT_EQ(clientes->strgrdClientes->rowCount(), 1);
        clientes->strgrdClientes->selectRow(0);
        clientes->spdbtnAceptarClienteLista->click();
        QTest::keyClicks(agil->edtProductoVentaAgil, "P11");
        QTest::keyClick(agil->edtProductoVentaAgil, Qt::Key_Return);
        ASSERT_EQ(agil->Lineas().Cantidad(), 1) << mensajes.Textos().join('|').toStdString();
        ASSERT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus, IdCliente FROM IdsPedidos ORDER BY ID"),
            QStringList({ "A15|2|7", "A16|1|11" }));
    }

    // The sign-in of `Usuario` on this station, as the session's own loaders leave it.
    void IniciarSesion(const QString& Usuario)
    {
        ventana.tbitemLoginPage->EditUsuario->setText(Usuario);
        IniciarSesionPrueba(1, "Caja 1", "Dev 1");
    }

    TPaginaVentaAgil* agil = ventana.tbiVentaAgil;
    TPaginaDevoluciones* devoluciones = ventana.tbDevoluciones;
};

TEST_P(CerrarSesionGuiTest, NingunaPaginaGuardaElTrabajoDeQuienSale)
{
    const CasoSesion& c = GetParam();
    IniciarSesion(QStringLiteral("juan"));
    CajeroDia cajero(ventana, mensajes);
    // Sale A15, a milk (13.50 + 2.16 = 15.66) paid exactly, opens the shift; the milk comes
    // back as return D-10, confirmed and printed.
    VentaLibro leche;
    leche.Lineas = { { &CatalogoDia()[2], 1 } };
    leche.Efectivo = 1566;
    ASSERT_EQ(cajero.VenderGeneral(leche, 10000).toStdString(), "");
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(leche, devolucion).toStdString(), "");
    ASSERT_EQ(devoluciones->edtEstatusDevolucion->text(), "TERMINADA");
    ASSERT_GT(devoluciones->Devolucion().IdUltimaDevolucion, 0);
    AbrirVentaAgil();
    ASSERT_FALSE(HasFatalFailure());

    // Leaving with the agile sale open asks first; the cashier leaves all the same.
    const QString pregunta
        = QString::fromUtf8("Sin terminar: la venta ágil A-16.\n¿Desea salir de todos modos?");
    mensajes.AgregarRespuesta(true);
    ElegirMenu(ventana, QString::fromUtf8("Cerrar Sesión"));

    ASSERT_EQ(ventana.TabControl1->currentWidget(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_EQ(mensajes.Textos(), QStringList({ pregunta }));
    EXPECT_EQ(devoluciones->edtEstatusDevolucion->text(), "No aplica");
    EXPECT_EQ(devoluciones->strgrddevoluciones->rowCount(), 0);
    EXPECT_EQ(devoluciones->lblClienteVentaDevolucion->text(), "");
    EXPECT_EQ(devoluciones->Devolucion().IdUltimaDevolucion, 0);
    EXPECT_EQ(agil->Lineas().Cantidad(), 0);
    EXPECT_EQ(agil->lblClienteVentaAgil->text(), "Publico en general");
    // The open sale stays stored open, to be found in the sales list.
    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus FROM IdsPedidos WHERE ID = 2"),
        QStringList { "A16|1" });

    IniciarSesion(QString::fromUtf8(c.siguiente));
    ElegirMenu(ventana, QString::fromUtf8("Venta Ágil"));

    ASSERT_EQ(ventana.TabControl1->currentWidget(), static_cast<QWidget*>(agil));
    TModalSeleccionClientes* clientes = ventana.tbitemMainPos->trectSeleccionClientes;
    if (c.recuperaVenta) {
        EXPECT_EQ(agil->Venta().PedidoVentaAgil.NumeroOrden, "A16");
        EXPECT_EQ(agil->Lineas().Cantidad(), 1);
        EXPECT_EQ(agil->lblClienteVentaAgil->text(), QString::fromUtf8("Ferretería Sol"));
        EXPECT_FALSE(clientes->isVisible());
    } else {
        EXPECT_EQ(agil->Venta().PedidoVentaAgil.IdPedido, 0);
        EXPECT_EQ(agil->Lineas().Cantidad(), 0);
        EXPECT_NE(agil->lblClienteVentaAgil->text(), QString::fromUtf8("Ferretería Sol"));
        // Without a customer of his own the register makes him choose one.
        EXPECT_TRUE(clientes->isVisible());
    }
    EXPECT_EQ(mensajes.Textos(), QStringList({ pregunta }));
}

INSTANTIATE_TEST_SUITE_P(Casos, CerrarSesionGuiTest, ::testing::ValuesIn(CasosSesion), NombreCaso);

}
