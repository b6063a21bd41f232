/*
 * Checks that confirming a payment stores and sends one sale, however many more keys are pressed
 * while it is being stored. The fixture puts a gate in front of the modal's store step: a worker
 * thread raises guardando and then waits for soltar, while the test's thread goes on sending Enter
 * and Space to two buttons. When the test sets soltar and the worker ends, the store calls, the
 * local orders and the central orders must each number one. Both fields are atomic because the two
 * threads share them.
 */
#include "core/Sesion.h"
#include "screens/ModalCatalogoDinamico.h"

#include "fakes/VentasCentrales.h"
#include "platform/ui/Trabajadores.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPagadaPrueba.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/PaginaVentas.h"
#include "screens/ServiciosPagoVenta.h"

#include "support/Esperar.h"
#include "support/SesionPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A sale to customer 9 (typed in the customer box) of product 11 once and product 12 twice,
// scanned on the sale page, paid in cash through the modal, stored and uploaded to the fake
// central service. Storing waits until the test lets it go, so that the keys of an impatient
// cashier arrive while the execution runs.
class EjecucionUnicaVentaTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET PagoDefault = '1', IdAlmacen = 3");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, NumeroCliente, RazonSocial, "
                    "IdMoneda, PrecioProducto) VALUES (9, 1, '9', 'Ferretería Sol', 1, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7501', "
                    "'Martillo', 'PZA', 200, 0, 1), (12, 12, 'P12', '7502', 'Clavos', 'PZA', "
                    "116.05, 0, 1)");
        CambiarSesion().ElegirConexion(false);
        Modal()->Servicios = ServiciosPagoVenta(ventana.tbitemMainPos->Venta());
        Modal()->Servicios.HayInternet = [] { return true; };
        Modal()->Servicios.SincronizarAlVender = [](int) { return true; };
        // Copied before the member is replaced, so that the gate ends in the former store function
        // instead of calling itself.
        const auto guardar = Modal()->Servicios.GuardarVenta;
        Modal()->Servicios.GuardarVenta = [this, guardar](const TCapturaPago& c, double saldo) {
            // Counted before the wait: the test learns that a worker has reached the store, and a
            // second call would show even while held here.
            ++guardando;
            while (!soltar)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return guardar(c, saldo);
        };
        TPaginaVentas* pagina = ventana.tbitemMainPos;
        ventana.TabControl1->setCurrentWidget(pagina);
        ventana.show();
        QLineEdit* cliente = pagina->CajaClienteVenta->edtClienteSeleccionado;
        cliente->setFocus();
        cliente->setText("9");
        QTest::keyClick(cliente, Qt::Key_Return);
        for (const char* codigo : { "7501", "7502", "7502" }) {
            pagina->edtCodigoEscaner->setFocus();
            pagina->edtCodigoEscaner->setText(codigo);
            pagina->edtCodigoEscanerExit();
        }
        // 200.00 + 2 x 116.05 = 432.10. A fatal failure in SetUp skips the test body, so no
        // payment is tried on a wrong total.
        ASSERT_EQ(pagina->lblDatoTotal->text(), "432.10");
    }

    void TearDown() override
    {
        // Opened before the wait, since a test that stopped at a failed ASSERT may have left the
        // worker looping on soltar, a field of this fixture.
        soltar = true;
        EsperarTrabajadores(10000);
    }

    TModalCatalogoDinamico* Modal() const { return ventana.tbitemMainPos->trectCatalogoDinamico; }

    // Sends a press without its release, and repeticion sets the auto-repeat flag, as when a key
    // is held down.
    static void Enter(QWidget* control, bool repeticion)
    {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeticion);
        QApplication::sendEvent(control, &tecla);
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    std::atomic<int> guardando = 0;
    std::atomic<bool> soltar = false;
};

TEST_F(EjecucionUnicaVentaTest, EnterSostenidoYEspacioEnLosGemelosGuardanYEnvianUnaSolaVenta)
{
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    ASSERT_GE(Modal()->ComponentesFormaPago().IndiceFormaPagoDefault, 0);
    Modal()->btnFocusPagoAutomatico->setFocus();

    Enter(Modal()->btnFocusPagoAutomatico, false);
    // The repeated keys must fall inside the execution, so they wait until the worker is held in
    // the store.
    ASSERT_TRUE(EsperarHasta([this] { return guardando > 0; }));
    for (int i = 0; i < 20; ++i)
        Enter(Modal()->btnFocusPagoAutomatico, true);
    for (QPushButton* gemelo :
        { Modal()->btnFocusPagoAutomatico, Modal()->btnFocusAceptarEfectuarVenta }) {
        gemelo->setFocus();
        // Space clicks a focused QPushButton by itself, a different route from the Enter events
        // above.
        QTest::keyClick(gemelo, Qt::Key_Space);
    }
    // A second worker, had one started, would be waiting at the store by now.
    EXPECT_EQ(TrabajadoresEnCurso(), 1);
    soltar = true;
    ASSERT_TRUE(EsperarTrabajadores(10000));

    EXPECT_EQ(guardando, 1);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { "1" });
    EXPECT_EQ(ventas->Pedidos().size(), 1u);
    EXPECT_TRUE(Modal()->isHidden());
}

}
