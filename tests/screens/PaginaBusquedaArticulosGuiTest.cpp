/*
 * Drives the sales history page inside the application's main window: listing, cancelling,
 * resending and fetching sales from the web. The tests click the page's own widgets, then check
 * the grid, the texts of the messages and the database rows. The base fixture seeds four sales,
 * and two fixtures built on it add a table of cancel cases and a fake central service. List first
 * and select a row second, because the buttons act on the grid's current row. Web calls run on
 * workers, so a test waits for EsperarTrabajadores before it looks at their outcome.
 */
#include "screens/PaginaBusquedaArticulos.h"

#include "core/EstacionPrueba.h"
#include "core/settings/ContextoVenta.h"
#include "documents/CDFacturacion.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "sales/ListadoVentas.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalReenviarVentas.h"
#include "screens/PaginaBusquedaArticulosWeb.h"
#include "screens/PaginaVentas.h"
#include "services/wsComercial.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Aceleradores.h"
#include "support/Casos.h"
#include "support/Escaner.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The history page over sales of 05/03/2024 on register 1, warehouse 3: 1 paid, 2 paid and in a
// cash cut, 3 cancelled, 4 uploaded (web id 7001), each paid 100 cash.
class PaginaBusquedaArticulosGuiTest : public EstacionPrueba {
protected:
    // The order counts: the rows go in before the page is prepared, since preparing loads the
    // customer combo, and the dates are set last so that they stand whatever the preparation
    // leaves in them.
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        JuanConVendedor();
        // Company 1 and warehouse 3 are the ones carried by the sales inserted below.
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdEmpresa = 1, IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        // Sales store the status id alone; the grid and the cancel checks work with these texts.
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        // A sale names its customer by the central id (CIDCliente), not the local row id.
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa) VALUES (5, 55, 'C5', 'Abarrotes Ana', 1)");
        // Sale 1 is the plain case, and the others depart from it by a cash cut (2), a cancelled
        // status (3) or an upload with its web id (4). The row a test selects therefore decides
        // which rule of the page it meets. A NULL IDPedido is listed as an empty cell.
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, Fecha, IdEstatus, IDCliente, Enviado, Pendiente, "
                    "NumeroOrden, ImporteTotal, Serie, FolioVenta, IdCaja, IdAlmacen, IdEmpresa, "
                    "CorteCajaRealizado, ClaveMoneda, IDPedido) VALUES "
                    "(1, '2024-03-05 09:00:00', '2', 55, 0, '0', 'N1', 100, 'A', '1', 1, 3, 1, 0, "
                    "'MXN', NULL), "
                    "(2, '2024-03-05 10:00:00', '2', 55, 0, '0', 'N2', 100, 'A', '2', 1, 3, 1, 1, "
                    "'MXN', NULL), "
                    "(3, '2024-03-05 11:00:00', '3', 55, 0, '0', 'N3', 100, 'A', '3', 1, 3, 1, 0, "
                    "'MXN', NULL), "
                    "(4, '2024-03-05 12:00:00', '2', 55, 1, '0', 'N4', 100, 'A', '4', 1, 3, 1, 0, "
                    "'MXN', 7001)");
        // The number replaces both marks, so payment 1 points to sale 1 and to its order number
        // 'N1'.
        for (int id = 1; id <= 4; ++id)
            bd.Ejecutar(QStringLiteral("INSERT INTO idsMovtosVentas (TipoMovimiento, "
                                       "ImporteMovimiento, IdVenta, TipoPago, Referencia, "
                                       "NumeroOrdenPedido, CambioVenta) VALUES ('A', 100, %1, "
                                       "'Efectivo', 'PAGO', 'N%1', 0)")
                            .arg(id));
        pagina()->PrepararPantallaHistorialVentas();
        pagina()->deFechaInicialHistorialVentas->setDate(QDate(2024, 3, 5));
        pagina()->deFechaFinalHistorialVentas->setDate(QDate(2024, 3, 5));
    }

    TPaginaBusquedaArticulos* pagina() const { return ventana.tbitemBusquedaArticulos; }

    // Cell texts of one column from top to bottom. Every listed row needs an item in that column,
    // as item() gives null for a cell that was never filled.
    QStringList Columna(int columna) const
    {
        QStringList textos;
        QTableWidget* grid = pagina()->strgrdDetalleVentaHistorial;
        for (int r = 0; r < grid->rowCount(); ++r)
            textos.append(grid->item(r, columna)->text());
        return textos;
    }

    // Whether each row's check cell of the column is checked.
    QList<bool> Marcas(int columna) const
    {
        // A cell without any check state also reads as unchecked, so a false here does not prove
        // that the column shows check boxes.
        QList<bool> marcas;
        QTableWidget* grid = pagina()->strgrdDetalleVentaHistorial;
        for (int r = 0; r < grid->rowCount(); ++r)
            marcas.append(grid->item(r, columna)->checkState() == Qt::Checked);
        return marcas;
    }

    // click() runs the page's handler before it returns, which is why tests read the grid straight
    // afterwards without waiting.
    void Consultar() const { pagina()->btnConsultarHisorialVentas->click(); }

    // Rows count from 0 and the list comes in id order, so row 0 is sale 1 and row 3 is the
    // uploaded sale 4. Call it after Consultar, when the rows exist.
    void Seleccionar(int fila) const
    {
        pagina()->strgrdDetalleVentaHistorial->setCurrentCell(fila, 1);
    }

    // Holds the queued yes/no answers and gathers the texts shown. The texts pile up during a
    // test, so checks compare the whole list, its size or its last entry.
    ContestadorMensajes mensajes;
    // Being a member, the fixed clock is in place before SetUp prepares the page. It stands at
    // 18:00 on the day of the seeded sales, later than the last of them at 12:00.
    const TRelojFijo reloj { QDateTime(QDate(2024, 3, 5), QTime(18, 0, 0)) };
};

TEST_F(PaginaBusquedaArticulosGuiTest, PrepararDejaHoyClientesYRejillaVacia)
{
    // Four rows are listed first, so the zero count below has to come from the new preparation.
    Consultar();
    ASSERT_EQ(pagina()->strgrdDetalleVentaHistorial->rowCount(), 4);

    pagina()->PrepararPantallaHistorialVentas();

    EXPECT_EQ(pagina()->deFechaInicialHistorialVentas->date(), QDate(2024, 3, 5));
    EXPECT_EQ(pagina()->deFechaFinalHistorialVentas->date(), QDate(2024, 3, 5));
    EXPECT_EQ(pagina()->strgrdDetalleVentaHistorial->rowCount(), 0);
    QComboBox* clientes = pagina()->cbcomboclientesHistorial;
    // Entry 0 is the prompt, which makes the seeded customer index 1. Its text joins NumeroCliente
    // and RazonSocial with a slash.
    ASSERT_EQ(clientes->count(), 2);
    EXPECT_EQ(clientes->itemText(0), "Seleccione...");
    EXPECT_EQ(clientes->itemText(1), "C5/Abarrotes Ana");
}

TEST_F(PaginaBusquedaArticulosGuiTest, ListaPorClienteYRechazaUnRangoInvertido)
{
    // The chosen customer has central id 55, which all four sales carry, so the filter keeps them
    // all.
    pagina()->cbcomboclientesHistorial->setCurrentIndex(1);
    Consultar();
    EXPECT_EQ(Columna(CDPedidos::HvFolio), QStringList({ "A-1", "A-2", "A-3", "A-4" }));
    // "En Web" is a check column: only the uploaded sale 4 is checked, no "True"/"False" text.
    EXPECT_EQ(Marcas(CDPedidos::HvEnWeb), QList<bool>({ false, false, false, true }));
    EXPECT_EQ(Columna(CDPedidos::HvEnWeb), QStringList({ "", "", "", "" }));
    EXPECT_EQ(Marcas(CDPedidos::HvPendiente), QList<bool>({ false, false, false, false }));
    EXPECT_EQ(Columna(CDPedidos::HvIdPedidoWeb), QStringList({ "", "", "", "7001" }));

    // Moving the start to the 6th while the end stays on the 5th inverts the range.
    pagina()->deFechaInicialHistorialVentas->setDate(QDate(2024, 3, 6));
    Consultar();

    EXPECT_EQ(
        mensajes.Textos(), QStringList({ "La fecha final no puede ser menor a la fecha inicial" }));
    // A refused query leaves the earlier rows in place instead of emptying the grid.
    EXPECT_EQ(pagina()->strgrdDetalleVentaHistorial->rowCount(), 4);
}

// In manager mode with delivery notes, "Reimprimir Remisión" shows beside the operations: each
// Alt letter of the page belongs to one button only.
TEST_F(PaginaBusquedaArticulosGuiTest, EnModoGerenteCadaAceleradorEsDeUnSoloBoton)
{
    ventana.tbitemConfPrincipal->chbxTicketConf->setChecked(false);
    ventana.tbitemConfPrincipal->chbxRemisionConf->setChecked(true);
    // isVisible() is true only when all the ancestors are shown as well, so the window must be on
    // screen with this page as the current tab.
    ventana.show();
    ventana.TabControl1->setCurrentWidget(pagina());
    ventana.DialogosGerente->Pantallas[TDialogosGerente::HistorialVentas].Desbloquear();
    ASSERT_TRUE(pagina()->trectbtnImprimirRemisionHistorial->isVisible());

    QStringList letras = Aceleradores(pagina());

    // Finding "r" also guards the next check, which an empty list of letters would pass.
    EXPECT_TRUE(letras.contains("r")) << letras.join(' ').toStdString();
    // removeDuplicates() returns how many entries it took out, so 0 means that no letter is
    // repeated.
    EXPECT_EQ(letras.removeDuplicates(), 0) << letras.join(' ').toStdString();
    ventana.hide();
}

// Leaving the invoicing reloads the history while the page lives; once a page is gone, the
// reload it installed does nothing.
TEST_F(PaginaBusquedaArticulosGuiTest, LaFacturacionRecargaElHistorialSoloMientrasVive)
{
    // The inverted range makes a reload leave a trace: its message tells that the query was
    // attempted.
    pagina()->deFechaInicialHistorialVentas->setDate(QDate(2024, 3, 6));
    pagina()->deFechaFinalHistorialVentas->setDate(QDate(2024, 3, 5));
    CDFacturacion::GanchosFacturacion().ConsultarHistorialVentas();
    EXPECT_EQ(
        mensajes.Textos(), QStringList({ "La fecha final no puede ser menor a la fecha inicial" }));

    // The second page takes over the hook when it is built, and is then destroyed with an inverted
    // range of its own.
    auto otra = std::make_unique<TPaginaBusquedaArticulos>(ventana.tbitemMainPos->Venta());
    otra->deFechaInicialHistorialVentas->setDate(QDate(2024, 3, 6));
    otra->deFechaFinalHistorialVentas->setDate(QDate(2024, 3, 5));
    otra.reset();
    CDFacturacion::GanchosFacturacion().ConsultarHistorialVentas();
    // The count stays at 1. A query by the fixture's page would have added a message too, as its
    // range is still inverted, so the hook does not fall back to that page.
    EXPECT_EQ(mensajes.Textos().size(), 1);
}

// One cancel attempt: the row selected, the answers given, the messages expected and the state
// left in the database.
struct CasoCancelar : CasoTabla {
    int fila; // -1: none selected
    // Taken in the order in which the questions appear; empty where the page refuses before
    // asking.
    std::vector<bool> respuestas;
    QStringList mensajes;
    const char* estatus; // of sale 2 afterwards
    // Rows expected in idsPedidosCancelados, whichever sale was cancelled.
    int cancelados;
};

// The fixture is built anew for each case, so a sale cancelled in one case is paid again in the
// next.
class CancelarVentaGuiTest : public PaginaBusquedaArticulosGuiTest,
                             public ::testing::WithParamInterface<CasoCancelar> { };

// Both questions must stay above CasosCancelar: objects at this level are initialised in the order
// they are written, and that array copies them.
const QString PreguntaCancelar = QStringLiteral("¿Está seguro que desea cancelar la venta?");
const QString PreguntaCorte = QStringLiteral("La venta ya tiene corte de caja aplicado, la "
                                             "cancelación afectará el corte en futuras consultas, "
                                             "¿Desea continuar?");

TEST_P(CancelarVentaGuiTest, RevisaPreguntaYCancela)
{
    const CasoCancelar& c = GetParam();
    // The answers are queued before the click, because the click does not return until its
    // questions have been answered.
    for (const bool si : c.respuestas)
        mensajes.AgregarRespuesta(si);
    // The case without a row lists as well, so its message is due to the missing selection and not
    // to an empty grid.
    Consultar();
    if (c.fila >= 0)
        Seleccionar(c.fila);

    pagina()->spdbtnCancelarPedido->click();

    EXPECT_EQ(mensajes.Textos(), c.mensajes);
    // Sale 2 is read whatever row was chosen. In "SinCorte" row 0 cancels sale 1, so sale 2 must
    // still be PAGADO while the count of cancelled sales is 1.
    EXPECT_EQ(bd.Filas("SELECT e.Estatus FROM IdsPedidos p JOIN idsEstatusPedido e ON "
                       "e.IdEstatusPedido = p.IdEstatus WHERE p.ID = 2"),
        QStringList({ c.estatus }));
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsPedidosCancelados"),
        QStringList({ QString::number(c.cancelados) }));
    // The button is usable again whether the attempt was refused, declined or carried out.
    EXPECT_TRUE(pagina()->spdbtnCancelarPedido->isEnabled());
}

// "CorteSi" selects row 1, sale 2 with its cut: yes to the first question brings the second, yes
// to that cancels, and a third message tells so. "CorteNo" stops at the second question with
// nothing written. Texts are compared whole, down to the final full stop that only the
// cancellation after a cut has.
const CasoCancelar CasosCancelar[] = {
    { { "SinFila" }, -1, {}, { "Indique un registro de venta a cancelar" }, "PAGADO", 0 },
    { { "EnWeb" }, 3, {}, { "Sólo se pueden cancelar las ventas que no se han sincronizado a web" },
        "PAGADO", 0 },
    { { "YaCancelada" }, 2, {}, { "La venta ya se encuentra cancelada" }, "PAGADO", 0 },
    // A paid sale is cancelled only once the cashier says so.
    { { "PreguntaNo" }, 0, { false }, { PreguntaCancelar }, "PAGADO", 0 },
    { { "CorteNo" }, 1, { true, false }, { PreguntaCancelar, PreguntaCorte }, "PAGADO", 0 },
    { { "CorteSi" }, 1, { true, true },
        { PreguntaCancelar, PreguntaCorte, "Se ha cancelado la venta." }, "CANCELADO", 1 },
    { { "SinCorte" }, 0, { true }, { PreguntaCancelar, "Se ha cancelado la venta" }, "PAGADO", 1 },
};
INSTANTIATE_TEST_SUITE_P(
    Casos, CancelarVentaGuiTest, ::testing::ValuesIn(CasosCancelar), NombreCaso);

TEST_F(PaginaBusquedaArticulosGuiTest, LaListaSeRefrescaTrasCancelar)
{
    Consultar();
    Seleccionar(0);
    mensajes.AgregarRespuesta(true);
    pagina()->spdbtnCancelarPedido->click();
    // Nothing is queried again here, so the new status in row 0 comes from the cancellation
    // refreshing the grid. Row 2 was cancelled from the start.
    EXPECT_EQ(Columna(CDPedidos::HvEstatus),
        QStringList({ "CANCELADO", "PAGADO", "CANCELADO", "PAGADO" }));
    // Cancelling writes a movement of its own for the amount paid, next to the original payment
    // whose reference is 'PAGO'.
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE Referencia = "
                       "'CANCELACION' AND NumeroOrdenPedido = 'N1'"),
        QStringList({ "100" }));
}

// "Cancelar Venta" on a paid sale asks first, on "No": an Enter, even one pressed on purpose,
// leaves the sale paid (before: N1 was cancelled at once, with no question).
TEST_F(PaginaBusquedaArticulosGuiTest, CancelarPreguntaYEnterLaDejaPagada)
{
    // The question has to be a real box on screen here, since the test is about which button Enter
    // takes.
    mensajes.MostrarCajas();
    ventana.show();
    ventana.TabControl1->setCurrentWidget(pagina());
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    Consultar();
    Seleccionar(0);
    bool preguntada = false;
    // Scheduled before the click, because the click blocks inside the box's own event loop and the
    // timer fires from there. The captured locals outlive it, as the click returns only once the
    // box is closed.
    QTimer::singleShot(0, &ventana, [&] {
        // Waits for the box to be the active window, so the key goes to it and not to the page
        // behind.
        preguntada = EsperarHasta(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; });
        TeclaDeliberada(Qt::Key_Return);
    });

    pagina()->spdbtnCancelarPedido->click();

    EXPECT_TRUE(preguntada);
    EXPECT_EQ(mensajes.Textos(), QStringList({ PreguntaCancelar }));
    // Status '2' is PAGADO.
    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos WHERE ID = 1"), QStringList({ "2" }));
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsPedidosCancelados"), QStringList({ "0" }));
    ventana.hide();
}

// The web look-up against a central service that holds sale A-15 of register 1.
class ObtenerVentaWebGuiTest : public PaginaBusquedaArticulosGuiTest {
protected:
    void SetUp() override
    {
        PaginaBusquedaArticulosGuiTest::SetUp();
        // From here on web requests go to the fake service on this machine; it has to be set
        // before the first look-up.
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa, "
                    "IdAlmacen) VALUES (10, 'pedro', 1, 3), (20, 'juan', 1, 3)");
        // Opened after the sellers are inserted, so that its combo can list them.
        pagina()->spdbtnObtenerVentaWeb->click();
    }

    TModalObtenerVentaWeb* modal() const { return pagina()->recFondoObtenerVentaWeb; }

    // This overload hides the inherited Consultar() that lists the history. The ASSERT leaves this
    // helper alone when the wait fails; the calling test goes on.
    void Consultar(const char* serie, const char* folio)
    {
        modal()->edtSerieModalObtenerVentaWeb->setText(serie);
        modal()->edtFolioModalObtenerVentaWeb->setText(folio);
        modal()->spdbtnConsultarModalObtenerVentaWeb->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }
};

TEST_F(ObtenerVentaWebGuiTest, AbreConElVendedorAsociadoYEncuentraLaVenta)
{
    ASSERT_FALSE(modal()->isHidden());
    EXPECT_EQ(modal()->cmbVendedorModalObtenerVentaWeb->currentText(), "juan");
    wsComercial::clPedidoComercial pedido;
    pedido.IdPedido = 7001;
    pedido.Serie = "A";
    pedido.Folio = 15;
    pedido.IdCliente = 55;
    pedido.ClaveMoneda = "MXN";
    pedido.SubTotal = 86.21;
    pedido.ImporteTotal = 100;
    wsComercial::clPedidoReimpresion copia;
    copia.Pedido = pedido;
    // The first element is left empty and carries no sale; the sale found is element 1.
    central.Responder("wsComercial.asmx", "ObtenerPedidosParaReimpresion",
        std::vector<wsComercial::clPedidoReimpresion> { {}, copia });

    Consultar("A", "15");

    QTableWidget* grid = modal()->strgrdVentasModalObtenerVentasWeb;
    ASSERT_EQ(grid->rowCount(), 1);
    // This grid joins series and folio with nothing between them, unlike the "A-1" of the history.
    EXPECT_EQ(grid->item(0, 0)->text(), "A15");
    // The reply brings no name: customer 55 is looked up among the local customers by the central
    // id.
    EXPECT_EQ(grid->item(0, 1)->text(), "Abarrotes Ana");
    EXPECT_EQ(grid->item(0, 2)->text(), "MXN $86.21");
    EXPECT_EQ(grid->item(0, 3)->text(), "MXN $100.00");
    // Two elements stand behind one grid row, so grid row 0 matches element 1.
    ASSERT_EQ(modal()->VentasEncontradas().size(), 2u);
    EXPECT_EQ(modal()->VentasEncontradas()[1].Pedido->IdPedido, 7001);
    const PeticionRecibida p = central.Peticiones().back();
    // The seller travels as IdVendedorServidor, 20 for the one preselected, and the register is
    // that of the session.
    EXPECT_EQ(p.Parametro("idVendedor")->texto, "20");
    EXPECT_EQ(p.Parametro("idCaja")->texto, "1");
    EXPECT_EQ(p.Parametro("idDispositivo")->texto, "Windows");
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(ObtenerVentaWebGuiTest, SinResultadosOFallaSeInformaSinBloquear)
{
    // A single element with no sale in it is how the service says that nothing was found.
    central.Responder("wsComercial.asmx", "ObtenerPedidosParaReimpresion",
        std::vector<wsComercial::clPedidoReimpresion>(1));
    Consultar("A", "99");
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "No se encontraron resultados con los datos proporcionados" }));
    EXPECT_EQ(modal()->strgrdVentasModalObtenerVentasWeb->rowCount(), 0);

    central.Fallar("wsComercial.asmx", "ObtenerPedidosParaReimpresion", Fallo::FalloSoap);
    Consultar("A", "99");
    // Stops the test before the index below could run past the end of the list.
    ASSERT_EQ(mensajes.Textos().size(), 2);
    EXPECT_TRUE(mensajes.Textos()[1].startsWith("Ocurrió un error al obtener la venta de web: "))
        << mensajes.Textos()[1].toStdString();
    // The progress panel must be gone after a failure too, or it would stay over the window.
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isHidden());
}

TEST_F(ObtenerVentaWebGuiTest, PideSerieFolioYVendedor)
{
    // Each case leaves out one of the three data. Seller index 0 is the prompt and counts as none;
    // index 2 is a real seller.
    const struct {
        const char* serie;
        const char* folio;
        int vendedor;
        const char* mensaje;
    } casos[] = {
        { "", "15", 2, "Favor de ingresar una serie" },
        { "A", "", 2, "Favor de ingresar un folio" },
        { "A", "15", 0, "Favor de seleccionar un vendedor" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        // The dialog is shared by the whole loop, so the seller is set again for every case.
        modal()->cmbVendedorModalObtenerVentaWeb->setCurrentIndex(caso.vendedor);
        Consultar(caso.serie, caso.folio);
        EXPECT_EQ(mensajes.Textos().last(), QString::fromUtf8(caso.mensaje));
    }
    // The data are checked before anything is sent: three attempts, no request.
    EXPECT_EQ(central.Peticiones().size(), 0u);
}

TEST_F(PaginaBusquedaArticulosGuiTest, ReenvioPideUnaOpcionYTerminaAunqueFalleLaRed)
{
    Consultar();
    Seleccionar(0);
    // Sale 1 was never uploaded, so the page refuses before opening the dialog.
    pagina()->spdbtnReenviarVentaHistorial->click();
    EXPECT_EQ(mensajes.Textos().last(),
        "La venta debe estar sincronizada y sin datos pendientes de enviar");

    // Sale 4 is uploaded and has nothing pending, so it passes both conditions.
    Seleccionar(3);
    pagina()->spdbtnReenviarVentaHistorial->click();
    TModalReenviarVentas* modal = pagina()->recFondoReenviarVentas;
    ASSERT_FALSE(modal->isHidden());
    modal->spdbtnAcepartReenviarVentas->click();
    EXPECT_EQ(mensajes.Textos().last(), "Seleccione una opción");

    // The service answers with an HTML page where a SOAP reply is due, so the resend fails at this
    // call.
    central.Fallar("wsComercial.asmx", "CancelarPedido", Fallo::CuerpoHtml);
    modal->rbReenviarVenta->setChecked(true);
    modal->spdbtnAcepartReenviarVentas->click();
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_TRUE(mensajes.Textos().last().startsWith("Ocurrió un error al reenviar la venta: "))
        << mensajes.Textos().last().toStdString();
    EXPECT_TRUE(modal->isHidden());
    // The choice is cleared on closing, so the next opening asks for one again.
    EXPECT_FALSE(modal->rbReenviarVenta->isChecked());
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isHidden());
    EXPECT_EQ(pagina()->strgrdDetalleVentaHistorial->rowCount(), 4);
}

// Space pressed twice on "Aceptar" with "Reenviar venta" chosen: the second press comes while
// the first resend still runs, and the order is cancelled on the central service once.
TEST_F(PaginaBusquedaArticulosGuiTest, ReenviarDosVecesSeguidasCancelaElPedidoUnaVez)
{
    Consultar();
    Seleccionar(3);
    pagina()->spdbtnReenviarVentaHistorial->click();
    TModalReenviarVentas* modal = pagina()->recFondoReenviarVentas;
    ASSERT_FALSE(modal->isHidden());
    central.Fallar("wsComercial.asmx", "CancelarPedido", Fallo::CuerpoHtml);
    modal->rbReenviarVenta->setChecked(true);

    QTest::keyClick(modal->spdbtnAcepartReenviarVentas, Qt::Key_Space);
    QTest::keyClick(modal->spdbtnAcepartReenviarVentas, Qt::Key_Space);
    ASSERT_TRUE(EsperarTrabajadores(20000));

    // Exactly one: zero would mean that the resend never reached the service, two that the second
    // press started another.
    EXPECT_EQ(Operaciones().count("CancelarPedido"), 1) << Operaciones().join(",").toStdString();
    EXPECT_TRUE(modal->isHidden());
}

TEST_F(PaginaBusquedaArticulosGuiTest, LaPaginaSeVeCompleta)
{
    ventana.resize(1190, 680);
    ventana.TabControl1->setCurrentWidget(pagina());
    Consultar();
    const QImage imagen = pagina()->grab().toImage();
    // The picture is kept only when the variable names a path. The format is given outright
    // because the default path has no extension to tell it from.
    imagen.save(qEnvironmentVariable("TOVANEL_CAPTURA", "/dev/null"), "PNG");
    EXPECT_GE(imagen.width(), 1000);
    // Each label must fit its button. The '&' marks the Alt letter and is not drawn, so it is
    // taken out before measuring; text() returns a copy, so the button keeps its own.
    for (const QPushButton* boton :
        { pagina()->spdbtnCancelarPedido, pagina()->spdbtnFacturarHistorialVentas,
            pagina()->spdbtnReenviarVentaHistorial, pagina()->spdbtnObtenerVentaWeb })
        EXPECT_GE(boton->width(), boton->fontMetrics().horizontalAdvance(boton->text().remove('&')))
            << boton->objectName().toStdString();
}

}
