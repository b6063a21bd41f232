/*
 * Drives the returns page through its own widgets against a seeded database, then checks the
 * fields, grids, messages and stored rows that result. A shared fixture prepares five sales and a
 * session on register 1, and its helpers play the user's steps: Tomar picks a sale, Devolver adds
 * a quantity of its line, Aceptar answers the question panel. The helpers assert nothing, so a
 * refusal shows only in the messages Ultimo reads, while Guardada gives the database's side. Order
 * matters: a sale comes before a line, and a confirm, cancel or delete click comes before Aceptar.
 * Two parameterized fixtures repeat these steps over refused sales and over quantities.
 */
#include "cashoffice/PaginaDevoluciones.h"

#include "DevolucionesPrueba.h"
#include "app/EstacionPrueba.h"
#include "cashoffice/PanelConfirmacionDevolucion.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

// The returns page over the station of DatosDevoluciones: sale 1 (A-1, Ana, credit) is listed
// today on register 1; sale 2 is Ana's cash sale, 3 her cancelled one, 4 Beto's credit one, 5
// Ana's credit sale in USD. Product 7 is "P7 Taza".
class PaginaDevolucionesGuiTest : public EstacionPrueba, protected DatosDevoluciones {
protected:
    // The order of the steps counts: sale 1 must exist before it is updated, and the update that
    // has no WHERE must follow the insert of sales 2 to 5.
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Brings sale 1 and its line of 5 pieces at 100; the statements below only complete that
        // sale, they don't create it.
        Sembrar(bd);
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa) VALUES "
                    "('1', 'Caja 1', 1, 1)");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'TERMINADA'), "
                    "(3, 'CANCELADA')");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa, Codigo, Descripcion) "
                    "VALUES (7, 1, 'P7', 'Taza')");
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, RazonSocial) VALUES (3, 1, "
                    "'Ana'), (4, 1, 'Beto')");
        // Puts sale 1 on register 1 on 15 May, a day after sales 2 to 5, so that it is the one row
        // of the sale list when the filters are left alone.
        bd.Ejecutar("UPDATE IdsPedidos SET IdCaja = 1, Fecha = '2026-05-15 09:00:00', "
                    "FechaTermino = '15/05/2026 09:05:00', ImporteTotal = 500 WHERE ID = 1");
        // Next to sale 1, each of these differs in one respect: 2 in its payment type (set below),
        // 3 in its status, 4 in its customer and 5 in its currency. A refusal can therefore be
        // traced to a single rule.
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, Fecha) VALUES "
                    "(2, '2', 3, 'A-2', 'A', '2', 1, '', 1, '2026-05-14 09:00:00'), "
                    "(3, '3', 3, 'A-3', 'A', '3', 1, '', 1, '2026-05-14 09:00:00'), "
                    "(4, '2', 4, 'A-4', 'A', '4', 1, '', 1, '2026-05-14 09:00:00'), "
                    "(5, '2', 3, 'A-5', 'A', '5', 1, 'USD', 1, '2026-05-14 09:00:00')");
        // TipoPagoCreCon tells credit (1) from cash (2); only sale 2 gets a 2.
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 1, 1), "
                    "('C', 'Monto Total Pedido Nuevo', 2, 2), ('C', 'Monto Total Pedido Nuevo', "
                    "3, 1), ('C', 'Monto Total Pedido Nuevo', 4, 1), ('C', 'Monto Total Pedido "
                    "Nuevo', 5, 1)");
        // Has no WHERE on purpose of reaching sales 1 to 5 alike; a sale inserted after this point
        // must set both columns itself.
        bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = '0', ValorTipoCambio = 1");
        // The page was built with the window, before these rows existed, so it is cleared once the
        // data is in place.
        pagina->LimpiarCamposDevoluciones();
    }

    // Types series A and the folio, then clicks search. Whether the sale was taken or refused is
    // left for the caller to check.
    void Tomar(const QString& folio)
    {
        pagina->edtSerieVentaDevolucion->setText(QStringLiteral("A"));
        pagina->edtFolioVentaDevolucion->setText(folio);
        pagina->btnBuscarVentaDevolucion->click();
    }

    // Chooses the only line of the selected sale and adds `cantidad` of it.
    void Devolver(const QString& cantidad)
    {
        // The line has to be chosen again for each return, since the entry fields are emptied once
        // a line is added.
        pagina->spdbtnBuscarArticulosDevolucion->click();
        pagina->strgrdBuscarProductoVentaDev->setCurrentCell(0, 0);
        pagina->btnAceptarProductosDevoluciones->click();
        // Replaces the quantity the page proposes when the line is chosen. The text goes in as
        // given, so "" and "0" reach the page's own checks.
        pagina->edtCantidadProductoDevoluciones->setText(cantidad);
        pagina->spdbtnAgregarProductoDevolucion->click();
    }

    // Answers the question raised by the click before it. Confirming, cancelling and deleting a
    // line share this one panel, so it must follow the click it is meant for.
    void Aceptar()
    {
        pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
    }

    // With no message shown yet the index is -1, for which value() gives an empty string instead
    // of failing.
    QString Ultimo() const { return mensajes.Textos().value(mensajes.Textos().size() - 1); }

    // Sums up the stored return as series and folio, status, total and quantities:
    // "DC20|1|196.0|2.0" is DC 20, open, 196 in total, with one line of 2. IFNULL keeps a return
    // without lines readable, as a NULL there would turn the whole text into NULL. The subquery
    // isn't tied to a return and joins the quantities of the whole detail table, so the text is
    // only meaningful while a single return is stored.
    QString Guardada() const
    {
        return bd
            .Filas("SELECT Serie || Folio || '|' || IdEstatusDevolucion || '|' || ImporteTotal || "
                   "'|' || IFNULL((SELECT group_concat(Cantidad) FROM IdsDevolucionesDetalle), '') "
                   "FROM "
                   "IdsDevoluciones")
            .join(u',');
    }

    // Set while the fixture is constructed, before SetUp runs; the window belongs to a base class
    // and so already exists.
    TPaginaDevoluciones* pagina = ventana.tbDevoluciones;
    ContestadorMensajes mensajes;
};

// Follows one return from the sale list to its confirmation, checking the screen and the stored
// row at both the open and the finished stage.
TEST_F(PaginaDevolucionesGuiTest, BuscaLaVentaAgregaUnaLineaYConfirma)
{
    // Searching with no series or folio typed opens the sale list instead of taking a sale.
    pagina->btnBuscarVentaDevolucion->click();
    // isHidden() reads the widget's own flag, so the check doesn't depend on the window being on
    // screen as isVisible() would.
    ASSERT_FALSE(pagina->rectFondoVentasDevolucion->isHidden());
    pagina->btnConsultarVentasFiltros->click();
    QTableWidget* ventas = pagina->strgrdFiltrosVentasBusqueda;
    ASSERT_EQ(ventas->rowCount(), 1);
    EXPECT_EQ(ventas->item(0, 1)->text(), "15/05/2026");
    EXPECT_EQ(ventas->item(0, 3)->text(), "$500.00");
    EXPECT_EQ(ventas->item(0, 4)->text(), "A-1");
    EXPECT_EQ(ventas->item(0, 5)->text(), "PAGADO");
    ventas->setCurrentCell(0, 0);
    pagina->btnAceptarRegistroVenta->click();
    EXPECT_TRUE(pagina->rectFondoVentasDevolucion->isHidden());
    EXPECT_EQ(pagina->edtFolioVentaDevolucion->text(), "1");
    EXPECT_EQ(pagina->lblClienteVentaDevolucion->text(), "Ana");

    pagina->spdbtnBuscarArticulosDevolucion->click();
    QTableWidget* lineas = pagina->strgrdBuscarProductoVentaDev;
    ASSERT_EQ(lineas->rowCount(), 1);
    EXPECT_EQ(lineas->item(0, 0)->text(), "P7");
    EXPECT_EQ(lineas->item(0, 3)->text(), "PZA");
    lineas->setCurrentCell(0, 0);
    pagina->btnAceptarProductosDevoluciones->click();
    EXPECT_EQ(pagina->edtDescProductoDevolucion->text(), "P7");
    // The page proposes the full quantity of the line, 5 pieces; the test lowers it to 2.
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "5.00");
    EXPECT_EQ(pagina->edtPrecioProductoVentaDev->text(), "100.00");
    pagina->edtCantidadProductoDevoluciones->setText(QStringLiteral("2"));
    pagina->spdbtnAgregarProductoDevolucion->click();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "ABIERTA");
    EXPECT_EQ(pagina->edtSerieDevolucion->text() + pagina->edtFolioDevolucion->text(), "DC20");
    ASSERT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    EXPECT_EQ(pagina->strgrddevoluciones->item(0, 1)->text(), "Taza");
    // 2 x 100 less the sale's global 2 %.
    EXPECT_EQ(pagina->lblTotalDevolucion->text(), "196.00");
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "");
    EXPECT_EQ(pagina->edtDescProductoDevolucion->text(), "");
    // The return is stored as soon as its first line is added, with status 1, before anything is
    // confirmed.
    EXPECT_EQ(Guardada(), "DC20|1|196.0|2.0");

    pagina->btnConfirmarDevolucion->click();
    EXPECT_EQ(pagina->recFondoConfirmacionesDevolucion->lblConfirmacionDev->text(),
        "¿Esta seguro de confirmar la devolución DC 20?");
    Aceptar();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "TERMINADA");
    EXPECT_FALSE(pagina->spdbtnAgregarProductoDevolucion->isEnabled());
    // Confirming changes only the status, from 1 to 2; the total and the quantity stay.
    EXPECT_EQ(Guardada(), "DC20|2|196.0|2.0");
}

struct CasoVenta {
    const char* nombre;
    const char* folio;
    const char* mensaje;
};

class VentaRechazadaGuiTest : public PaginaDevolucionesGuiTest,
                              public ::testing::WithParamInterface<CasoVenta> { };

// With a return opened from Ana's credit sale 1, each sale is refused, shown, and forgotten with
// its customer: no line of it can be chosen.
TEST_P(VentaRechazadaGuiTest, SeRechazaYSeOlvida)
{
    // The open return comes first because the payment type, customer and currency of a new sale
    // are compared with those it already has.
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));
    ASSERT_EQ(mensajes.Textos(), QStringList());

    Tomar(QString::fromLatin1(GetParam().folio));
    EXPECT_EQ(Ultimo(), QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(pagina->lblClienteVentaDevolucion->text(), "");
    // Asking for the lines is what proves the sale was dropped: had it been kept, this click would
    // list them instead of asking for a sale.
    pagina->spdbtnBuscarArticulosDevolucion->click();
    EXPECT_EQ(Ultimo(), "Indique una venta antes de comenzar a agregar los productos");
}

INSTANTIATE_TEST_SUITE_P(Casos, VentaRechazadaGuiTest,
    ::testing::Values(CasoVenta { "Contado", "2",
                          "No es posible seleccionar la venta debido a que es venta a Contado y "
                          "no corresponde al tipo de venta agregada con anterioridad." },
        CasoVenta { "OtroCliente", "4", "La venta A-4 no pertenece al cliente Ana" },
        CasoVenta { "Cancelada", "3",
            "No se puede devolver un producto de una venta con estatus CANCELADO" },
        CasoVenta { "OtraMoneda", "5",
            "No fue posible cargar la venta porque fue realizada con una moneda base diferente a "
            "la de la(s) venta(s) ya agregada(s)" }),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCantidad {
    const char* nombre;
    const char* previa; // returned before, empty for nothing
    const char* cantidad;
    const char* mensaje; // empty: accepted
};

// Sale 1 sold 5 pieces, so the limit in each case is 5 less the earlier return.
class CantidadDevolucionGuiTest : public PaginaDevolucionesGuiTest,
                                  public ::testing::WithParamInterface<CasoCantidad> { };

TEST_P(CantidadDevolucionGuiTest, CuentaLoYaDevuelto)
{
    const CasoCantidad& caso = GetParam();
    Tomar(QStringLiteral("1"));
    // Looks at the first character, so "nothing before" must be an empty string, never a null
    // pointer.
    if (*caso.previa)
        Devolver(QString::fromLatin1(caso.previa));
    // Counted after the earlier return, so that the comparison below covers only the quantity
    // under test.
    const int filas = pagina->strgrddevoluciones->rowCount();
    Devolver(QString::fromLatin1(caso.cantidad));
    if (*caso.mensaje == 0) {
        EXPECT_EQ(mensajes.Textos(), QStringList());
        // The same product returned again gets a row of its own: after 3 pieces, returning 2 more
        // takes the grid from 1 row to 2.
        EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), filas + 1);
    } else {
        EXPECT_EQ(Ultimo(), QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), filas);
    }
    // The quantity is emptied whether it was accepted or refused.
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "");
}

// With 3 of 5 returned, 2 are left: 2 passes and 3 is refused with "2.00". A zero gets the same
// message as an excess, with the full 5.00 as its limit, while 5 of 5 and an empty quantity each
// have their own message.
INSTANTIATE_TEST_SUITE_P(Casos, CantidadDevolucionGuiTest,
    ::testing::Values(CasoCantidad { "DosDeLasQuedan", "3", "2", "" },
        CasoCantidad { "TresSiQuedanDos", "3", "3", "No puede devolver mas de 2.00PZA" },
        CasoCantidad { "Cero", "", "0", "No puede devolver mas de 5.00PZA" },
        CasoCantidad { "NadaQueda", "5", "1", "No quedan unidades por devolver" },
        CasoCantidad { "SinCantidad", "", "", "Ingrese la cantidad" }),
    [](const auto& info) { return std::string(info.param.nombre); });

// A return is in the base currency, whatever the currency of the sale on the sale page.
TEST_F(PaginaDevolucionesGuiTest, LaLetraEsEnLaMonedaBaseAunqueLaVentaEsteEnDolares)
{
    bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, DescripcionPlural) VALUES "
                "(2, 1, 'USD', 'Dólares')");
    bd.Ejecutar("INSERT INTO IdsTiposCambio VALUES (1, 17.5, '15/05/2026 08:00:00', 1, 'USD', 0)");
    ventana.tbitemMainPos->TomarMonedaCliente(2);
    // Makes sure the sale page really is in dollars; otherwise the check on pesos below would pass
    // without showing anything.
    ASSERT_EQ(ventana.tbitemMainPos->Venta().MonedaVenta.Clave, "USD");

    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));

    const QString letra = pagina->lblImporteLetraDevolucion->text();
    EXPECT_TRUE(letra.contains(" Pesos ") && letra.endsWith("/100 MXN")) << letra.toStdString();
}

// Removing the last line leaves the return open but not confirmable; it can still be cancelled.
TEST_F(PaginaDevolucionesGuiTest, ConfirmarSinLineasLoPideYCancelarDejaCerosYLaLetra)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));
    const QString letra = pagina->lblImporteLetraDevolucion->text();
    // Without this, the later comparison would also hold for two empty texts.
    ASSERT_FALSE(letra.isEmpty());
    pagina->strgrddevoluciones->setCurrentCell(0, 0);
    pagina->btnEliminarDetalleDevolucion->click();
    EXPECT_EQ(pagina->recFondoConfirmacionesDevolucion->lblConfirmacionDev->text(),
        "¿Está seguro de eliminar el producto P7?");
    Aceptar();
    pagina->btnConfirmarDevolucion->click();
    EXPECT_EQ(Ultimo(), "Agregue un producto para devolución");

    pagina->btnCancelarDevolucion->click();
    Aceptar();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "CANCELADA");
    EXPECT_EQ(pagina->lblTotalDevolucion->text(), "0.00");
    // The total drops to zero, but the amount in words stays as it was when the line was added.
    EXPECT_EQ(pagina->lblImporteLetraDevolucion->text(), letra);
    // Status 3, a zero total and nothing after the last bar, since the line was deleted.
    EXPECT_EQ(Guardada(), "DC20|3|0.0|");
    EXPECT_FALSE(pagina->btnConfirmarDevolucion->isEnabled());
    // click() does nothing on a disabled button, so the handler is called directly to reach its
    // own status check.
    pagina->btnConfirmarDevolucionClick();
    EXPECT_EQ(Ultimo(), "La devolución se encuentra confirmada, terminada o cancelada");
}

TEST_F(PaginaDevolucionesGuiTest, LaDevolucionCargadaRecuerdaElTipoDePago)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));
    pagina->spdbtnNuevaDevolucion->click();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "No aplica");
    EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), 0);

    pagina->spdbtnMuestraDevolucionesCargar->click();
    pagina->spdbtnFondoAceptarDevolucion->click();
    // Accepting with no row chosen is answered with a message and loads nothing.
    EXPECT_EQ(Ultimo(), "Indique un registro de la tabla");
    // The end date is left alone at 15 May, so a start on the 16th puts the range the wrong way
    // round.
    pagina->deFIConcultaDevoluciones->setDate(QDate(2026, 5, 16));
    pagina->spdbtnConsultaDevoluciones->click();
    EXPECT_EQ(Ultimo(), "La fecha inicial no puede ser mayor a la fecha final");
    pagina->deFIConcultaDevoluciones->setDate(QDate(2026, 5, 15));
    pagina->spdbtnConsultaDevoluciones->click();
    ASSERT_EQ(pagina->strgrdDevolucionesObtenidas->rowCount(), 1);
    EXPECT_EQ(pagina->strgrdDevolucionesObtenidas->item(0, 3)->text(), "Ana");
    pagina->strgrdDevolucionesObtenidas->setCurrentCell(0, 0);
    pagina->spdbtnFondoAceptarDevolucion->click();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "ABIERTA");
    EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    EXPECT_TRUE(pagina->spdbtnAgregarProductoDevolucion->isEnabled());
    EXPECT_FALSE(pagina->edtReferenciaDevolucion->isEnabled());

    // The screen was cleared in between, so the credit type that refuses this cash sale can only
    // have come with the loaded return.
    Tomar(QStringLiteral("2"));
    EXPECT_EQ(Ultimo(),
        "No es posible seleccionar la venta debido a que es venta a Contado y no corresponde al "
        "tipo de venta agregada con anterioridad.");
}

}

namespace {

// The line entry starts on its manual tab with the add button; the code tab takes it away.
TEST_F(PaginaDevolucionesGuiTest, LaPestanaDeCodigoEscondeElBotonAgregar)
{
    QTabBar* pestanas = pagina->tbManualCodigoDev;
    ASSERT_EQ(pestanas->count(), 2);
    EXPECT_EQ(pestanas->tabText(0), "Código");
    EXPECT_EQ(pestanas->tabText(1), "Manual");
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_FALSE(pagina->layAgregarProductoDevolucion->isHidden());
    // The button sits inside this container, so hiding the container is enough to take the button
    // away.
    EXPECT_TRUE(pagina->layAgregarProductoDevolucion->isAncestorOf(
        pagina->spdbtnAgregarProductoDevolucion));

    // Manual is already selected, so the walk begins with the code tab to make each step a real
    // change; going back to it shows that the button hides a second time.
    const struct {
        int pestana;
        bool boton;
    } pasos[] = { { 0, false }, { 1, true }, { 0, false } };
    for (const auto& paso : pasos) {
        // Clicks the middle of the tab as a user would, which also checks that the tab can be
        // reached with the mouse.
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(paso.pestana).center());
        EXPECT_EQ(pestanas->currentIndex(), paso.pestana);
        EXPECT_EQ(!pagina->layAgregarProductoDevolucion->isHidden(), paso.boton)
            << "tab " << paso.pestana;
    }
}

}
