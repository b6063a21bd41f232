#include "EstacionVentas.h"

#include "fakes/VentasCentrales.h"
#include "platform/ui/Trabajadores.h"
#include "sales/VentaEnCurso.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "services/Respuesta.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/Escaner.h"
#include "support/Esperar.h"
#include "support/PresupuestoLectura.h"
#include "support/SesionPrueba.h"

#include "platform/ui/RetencionTeclas.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The sale page of EstacionVentas with the cash payment form of register 1, the sale upload on
// after each sale, online (the internet check reaches the fake) and a central service that keeps
// sales, with a shift open. P14 (barcode 7504) costs 50.00 without taxes.
class EnvioAutomaticoVentaGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        TDatosConfiguracion configuracion;
        configuracion.CajaVenta = "Caja 1";
        configuracion.SincVentaAuto = true;
        IniciarSesionPrueba(1, configuracion);
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (14, 14, 'P14', "
                    "'7504', 'Tornillos', 'PZA', 50, 0, 1)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago) VALUES (1, 1, 1, 'Caja 1', 'Efectivo')");
        // A shift is open: the cash modal stays closed after a sale.
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
        EnLinea();
    }

    void EnLinea() const { EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto())); }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstacionVentas::TearDown();
    }

    TModalCatalogoDinamico* Modal() const { return Pagina()->trectCatalogoDinamico; }

    // The cashier takes customer C7, scans the codes and pays the total in that payment form
    // (cash unless told); the notice of sales still waiting for the upload, when it shows, is
    // answered "Aceptar" (upload them now) or "Cancelar".
    void Vender(std::initializer_list<const char*> codigos, const QString& importe,
        bool subirPendientes = false, const QString& forma = QStringLiteral("Efectivo")) const
    {
        TomarCliente("C7");
        for (const char* codigo : codigos)
            Escanear(codigo);
        Pagar(importe, subirPendientes, forma);
    }

    void Pagar(const QString& importe, bool subirPendientes,
        const QString& forma = QStringLiteral("Efectivo")) const
    {
        Pagina()->spdbtnConfirmarVenta->click();
        Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
        const qsizetype fila = Modal()->ComponentesFormaPago().NombresFormaPago.indexOf(forma);
        ASSERT_GE(fila, 0) << forma.toStdString();
        Modal()->ComponentesFormaPago().Importes.at(fila)->setText(importe);
        Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
        if (!Modal()->recVentasPendientes->isVisible())
            return;
        if (subirPendientes)
            Modal()->spdbtnAceptarModalVentasPendientes->click();
        else
            Modal()->spdbtnCancelarModalVentasPendientes->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    // The page is ready for the next sale: no lines, nothing to pay, the scanner open.
    void ListaParaVender() const
    {
        EXPECT_EQ(Pagina()->strgrdDatosVenta->model()->rowCount(), 0);
        EXPECT_EQ(Pagina()->lblDatoTotal->text(), "$0");
        EXPECT_TRUE(Pagina()->edtCodigoEscaner->isEnabled());
        EXPECT_FALSE(Pagina()->Venta().VentaEjecutada);
        EXPECT_TRUE(Modal()->isHidden());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
    }

    // The page's "Sincronizar Ventas", run to its end.
    void SincronizarVentas() const
    {
        Pagina()->SincronizarVentas.Boton->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    // A new sale starts with customer C7, as the register names it.
    void ClienteDeLaCaja()
    {
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdClienteDefault = 7 WHERE Caja = 'Caja 1'");
    }

    // The code scanned while a notice showed is the next sale's one line: one P14 at 50.00, no
    // taxes, 50.00 in all.
    void P14EnLaVentaSiguiente() const
    {
        ASSERT_TRUE(EsperarHasta([this] { return Columna(0) == QStringList { "P14" }; }, 5000))
            << Pagina()->edtCodigoEscaner->text().toStdString() << " "
            << Columna(0).join(',').toStdString();
        EXPECT_EQ(Columna(2), QStringList { "1.00" });
        EXPECT_EQ(Columna(6), QStringList { "$50.00" });
        EXPECT_EQ(Pagina()->lblDatoTotal->text(), "50.00");
        EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
    }

    const PedidoCentral* Central(const char* folio) const
    {
        pedidos = ventas->Pedidos();
        for (const PedidoCentral& p : pedidos)
            if (p.referencia == folio)
                return &p;
        return nullptr;
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    mutable std::vector<PedidoCentral> pedidos;
};

struct CasoPagoPerdido : CasoTabla {
    bool subirPendientes; // the cashier answers the notice of waiting sales "Aceptar"
};

const CasoPagoPerdido CasosPagoPerdido[] = {
    { { "AvisoCancelado" }, false },
    { { "AvisoAceptado" }, true },
};

class PagoPerdidoGuiTest : public EnvioAutomaticoVentaGuiTest,
                           public ::testing::WithParamInterface<CasoPagoPerdido> { };

TEST_P(PagoPerdidoGuiTest, LaPantallaQuedaListaYElPagoLlegaUnaVez)
{
    const bool subir = GetParam().subirPendientes;
    // Sale A15 goes up, but the reply to its payment never arrives (the central service keeps
    // the payment).
    central.PerderRespuestas("wsComercial.asmx", "AgregarPagoPorPedidoRetId");
    Vender({ "7504" }, "50", subir);
    ListaParaVender();

    // Sale A16: one P14 and one P11, 50.00 + 100.00 + 16 % of 100.00 = 166.00.
    Vender({ "7504", "7501" }, "166", subir);
    ListaParaVender();

    // Sale A17 is its own sale: one line of 2 x P14 = 100.00.
    TomarCliente("C7");
    Escanear("2*7504");
    ASSERT_EQ(Pagina()->strgrdDatosVenta->model()->rowCount(), 1);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "100.00");
    EXPECT_TRUE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    Pagar("100", subir);
    ListaParaVender();

    // The next upload finds A15's payment already there and sends nothing twice.
    SincronizarVentas();
    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, Pendiente, Enviado FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A15|0|1", "A16|0|1", "A17|0|1" }));
    struct Esperado {
        const char* folio;
        double importe; // the amount paid in cash
    };
    for (const Esperado& e :
        { Esperado { "A15", 50 }, Esperado { "A16", 166 }, Esperado { "A17", 100 } }) {
        SCOPED_TRACE(e.folio);
        const PedidoCentral* p = Central(e.folio);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->pagos.size(), 1u);
        EXPECT_DOUBLE_EQ(p->pagos[0].importe, e.importe);
    }
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsMovtosVentas WHERE Referencia = 'PAGO' AND "
                       "EnviadoWeb = 1"),
        QStringList { "3" });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoPerdidoGuiTest, ::testing::ValuesIn(CasosPagoPerdido), NombreCaso);

// The office cancels an uploaded sale: the next upload names it to the cashier, once.
TEST_F(EnvioAutomaticoVentaGuiTest, LaVentaCanceladaEnLaOficinaSeAvisaUnaVez)
{
    Vender({ "7504" }, "50");
    Vender({ "7501" }, "116");
    const PedidoCentral* a16 = Central("A16");
    ASSERT_NE(a16, nullptr);
    ventas->CancelarEnWeb(a16->id);
    const qsizetype antes = mensajes.Textos().size();

    SincronizarVentas();
    SincronizarVentas();

    EXPECT_EQ(mensajes.Textos().mid(antes),
        QStringList({ "Ventas canceladas por la oficina central: A16\nQueda por deshacer:\nA16: "
                      "devolver al cliente el efectivo de $116.00",
            "Sincronización Terminada", "Sincronización Terminada" }));
    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A15|2", "A16|3" }));
}

// The office cancels A15, and its listing also carries three orders of another register with
// remarks of 300,000 characters. With a reading budget of 1 MiB each order reads (3 x 300,000 =
// 900,000 bytes of reading, under 1,048,576), but two of them kept hold 2 x 2 x 300,000 =
// 1,200,000 bytes of UTF-16: the listing is refused whole, after the sale and by "Sincronizar
// Ventas" alike, with its reason in the log. The sale goes up all the same, the page is ready for
// the next one and A15 stays as it was; once the remarks are gone, the next listing cancels it.
TEST_F(EnvioAutomaticoVentaGuiTest, UnListadoQuePasaElPresupuestoSeRechazaYLaVentaSeEnvia)
{
    Vender({ "7504" }, "50");
    const PedidoCentral* a15 = Central("A15");
    ASSERT_NE(a15, nullptr);
    ventas->CancelarEnWeb(a15->id);
    ventas->RetocarListado([](std::vector<wsComercial::clPedidoComercial>& lista) {
        for (int i = 1; i <= 3; ++i) {
            wsComercial::clPedidoComercial ajena;
            ajena.IdPedido = 9000 + i;
            ajena.IdCaja = 99;
            ajena.Serie = QStringLiteral("Z");
            ajena.Folio = i;
            ajena.observaciones = QString(300000, u'o');
            lista.push_back(ajena);
        }
    });
    const qsizetype antes = mensajes.Textos().size();
    {
        const TPresupuestoLecturaPrueba presupuesto(1024 * 1024);

        // One P11: 100.00 + 16 % of 100.00 = 116.00.
        Vender({ "7501" }, "116");
        ListaParaVender();
        SincronizarVentas();
    }

    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, Enviado, Pendiente, IdEstatus FROM IdsPedidos ORDER "
                       "BY ID"),
        QStringList({ "A15|1|0|2", "A16|1|0|2" }));
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsMovtosVentas WHERE Referencia = 'CANCELACION'"),
        QStringList { "0" });
    EXPECT_EQ(mensajes.Textos().mid(antes), QStringList({ "Sincronización Terminada" }));
    const QStringList rechazos
        = bd.LogExcepciones()
              .split(QStringLiteral("\r\n"))
              .filter("Ocurrió una excepción en el proceso de obtención de ventas: "
                      "soap::ERespuestaExcesiva : ")
              .filter("La lista <clPedidoComercial> es demasiado grande para leerla");
    EXPECT_EQ(rechazos.size(), 2) << bd.LogExcepciones().toStdString();
    const PedidoCentral* a16 = Central("A16");
    ASSERT_NE(a16, nullptr);
    EXPECT_EQ(a16->pagos.size(), 1u);

    ventas->RetocarListado({});
    SincronizarVentas();
    EXPECT_EQ(mensajes.Textos().mid(antes + 1),
        QStringList({ "Ventas canceladas por la oficina central: A15\nQueda por deshacer:\nA15: "
                      "devolver al cliente el efectivo de $50.00",
            "Sincronización Terminada" }));
    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A15|3", "A16|2" }));
}

// The office cancels a sale the cashier charged by card: the next upload names it and tells the
// cashier to refund the charge.
TEST_F(EnvioAutomaticoVentaGuiTest, LaVentaConTarjetaCanceladaEnLaOficinaPideDevolverElCobro)
{
    bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                "UsaReferencia) VALUES (2, 'Tarjeta', -1, 0)");
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                "NombreCaja, FormaPago) VALUES (2, 1, 2, 'Caja 1', 'Tarjeta')");
    Vender({ "7504" }, "50");
    // One P11: 100.00 + 16 % of 100.00 = 116.00, all of it by card.
    Vender({ "7501" }, "116", false, QStringLiteral("Tarjeta"));
    const PedidoCentral* a16 = Central("A16");
    ASSERT_NE(a16, nullptr);
    ventas->CancelarEnWeb(a16->id);
    const qsizetype antes = mensajes.Textos().size();

    SincronizarVentas();

    EXPECT_EQ(mensajes.Textos().mid(antes),
        QStringList({ "Ventas canceladas por la oficina central: A16\nQueda por deshacer:\nA16: "
                      "devolver al cliente el cobro con tarjeta de $116.00",
            "Sincronización Terminada" }));
    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A15|2", "A16|3" }));
}

// The window closes while an upload waits for the reply to a payment the central service has
// already stored: the call is stopped, the window closes, and the next upload leaves one
// payment of the sale centrally.
// The office cancelled A15; paying A16 (P11, 116.00) brings its notice. The scanner types 7504
// and Enter 4 ms apart while the notice shows: the notice stays, and A15 still keeps it to be
// told, until an Enter pressed on purpose closes it (before: the scanned Enter closed it and it
// was marked as told). 7504 is then rung up on the next sale, which starts with the register's
// customer.
TEST_F(EnvioAutomaticoVentaGuiTest, ElAvisoDeLaOficinaEsperaAlEscaner)
{
    ClienteDeLaCaja();
    Vender({ "7504" }, "50");
    const PedidoCentral* a15 = Central("A15");
    ASSERT_NE(a15, nullptr);
    ventas->CancelarEnWeb(a15->id);
    const QString aviso
        = QStringLiteral("Ventas canceladas por la oficina central: A15\nQueda por "
                         "deshacer:\nA15: devolver al cliente el efectivo de $50.00");
    const auto porDecir = [this] {
        return bd.Filas("SELECT COALESCE(AvisoOficina, '') <> '' FROM IdsPedidos ORDER BY ID");
    };
    mensajes.MostrarCajas();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    TomarCliente("C7");
    Escanear("7501");
    const auto cajaAbierta = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                return true;
        return false;
    };
    // As the notice shows, the scanner types; a while later the cashier presses Enter.
    QStringList porDecirConElAviso;
    CuandoListo(
        cajaAbierta, 0,
        [&] {
            EncolarTeclas(&ventana, QStringLiteral("7504\r"), TRitmoTeclas::Seguidas, 4);
            CuandoListo(
                cajaAbierta, PausaEntreTeclasMs + 300,
                [&] {
                    porDecirConElAviso = porDecir();
                    PulsarTecla(Qt::Key_Return);
                },
                &ventana);
        },
        &ventana);
    Pagina()->spdbtnConfirmarVenta->click();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    Modal()->ComponentesFormaPago().Importes.at(0)->setText("116");
    Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
    ASSERT_TRUE(EsperarTrabajadores(15000));

    EXPECT_EQ(porDecirConElAviso, QStringList({ "1", "0" }));
    EXPECT_EQ(mensajes.Textos().filter("Ventas canceladas"), QStringList({ aviso }));
    EXPECT_EQ(porDecir(), QStringList({ "0", "0" }));
    P14EnLaVentaSiguiente();
}

// A15's payment reply is lost, so paying A16 (P11, 116.00) shows "Existen ventas pendientes por
// sincronizar". 7504 and Enter, typed 4 ms apart while it shows, leave it open (before: they went
// on behind it); Space pressed on purpose answers it, and 7504 is rung up on the next sale, which
// starts with the register's customer.
TEST_F(EnvioAutomaticoVentaGuiTest, ElAvisoDeVentasPendientesEsperaAlEscaner)
{
    ClienteDeLaCaja();
    central.PerderRespuestas("wsComercial.asmx", "AgregarPagoPorPedidoRetId");
    Vender({ "7504" }, "50");
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    TomarCliente("C7");
    Escanear("7501");
    Pagina()->spdbtnConfirmarVenta->click();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    Modal()->ComponentesFormaPago().Importes.at(0)->setText("116");
    Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    QWidget* panel = Modal()->recVentasPendientes;
    ASSERT_TRUE(panel->isVisible());

    EncolarTeclas(&ventana, QStringLiteral("7504\r"), TRitmoTeclas::Seguidas, 4);
    EsperarCola(&ventana);
    QTest::qWait(PausaEntreTeclasMs + 100);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Modal()->spdbtnAceptarModalVentasPendientes);

    TeclaDeliberada(Qt::Key_Space);
    ASSERT_TRUE(EsperarTrabajadores(30000));

    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, Pendiente, Enviado FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A15|0|1", "A16|0|1" }));
    P14EnLaVentaSiguiente();
}

TEST_F(EnvioAutomaticoVentaGuiTest, CerrarDuranteElEnvioNoDejaNadaAMediasNiDoble)
{
    EstablecerDestinoInternet("127.0.0.1", 1);
    Vender({ "7504" }, "50"); // stored offline: nothing went up
    ASSERT_TRUE(ventas->Pedidos().empty());
    EnLinea();
    central.DemorarRespuestas("wsComercial.asmx", "AgregarPagoPorPedidoRetId", 60000);

    Pagina()->SincronizarVentas.Boton->click();
    ASSERT_TRUE(EsperarHasta(
        [this] {
            const PedidoCentral* p = Central("A15");
            return p && !p->pagos.empty();
        },
        20000));
    EXPECT_TRUE(ventana.close());
    EXPECT_TRUE(EsperarTrabajadores(1000));
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());

    SincronizarVentas();

    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, Pendiente, Enviado FROM IdsPedidos"),
        QStringList { "A15|0|1" });
    EXPECT_EQ(bd.Filas("SELECT EnviadoWeb FROM idsMovtosVentas WHERE Referencia = 'PAGO'"),
        QStringList { "1" });
    ASSERT_EQ(ventas->Pedidos().size(), 1u);
    const PedidoCentral* a15 = Central("A15");
    ASSERT_NE(a15, nullptr);
    EXPECT_EQ(a15->lineas.size(), 1u);
    ASSERT_EQ(a15->pagos.size(), 1u);
    EXPECT_DOUBLE_EQ(a15->pagos[0].importe, 50);
}

}
