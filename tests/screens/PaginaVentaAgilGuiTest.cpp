/*
 * Exercises the agile sale page twice over: first its two text parsers through case tables, then
 * the page itself with key presses, clicks and captured codes. Capturar feeds a code to the page,
 * and the outcome is read back on three sides: the line texts, the labels and the rows stored in
 * the database. In the text of Ventas() the second field goes from 1 to 2 when a payment is
 * recorded and the last field is the balance still owed. The order of steps matters inside a test,
 * because a sale must be captured before it can be discounted, held, cancelled or paid.
 */
#include "EstacionVentaAgil.h"

#include "screens/AtajosMenu.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/ConfirmacionVentaAgil.h"
#include "screens/DescuentoVentaAgil.h"
#include "screens/ImprimirTicketVenta.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaVentas.h"
#include "screens/TeclasVentaAgil.h"
#include "screens/VentasAgilBusqueda.h"
#include "support/Escaner.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

namespace {

TEST(SepararEntradaVentaAgilTest, CantidadAntesDelAsterisco)
{
    // No page fixture stands behind this test, so it creates its own temporary database and
    // session before the first text is parsed.
    const BaseDatosTemporal bd;
    IniciarSesionPrueba(1);
    struct Caso {
        const char* nombre;
        const char* texto;
        double cantidad;
        const char* codigo;
        bool valida;
    };
    // Text without an asterisk counts as quantity 1, and blanks around the code are dropped. A
    // quantity is rounded to two decimals, so 1.236 becomes 1.24. Zero, negative or non-numeric
    // quantities are refused, and so is "3*", which has a quantity but no code.
    const Caso casos[] = {
        { "SinAsterisco", " P11 ", 1, "P11", true },
        { "Entera", "3*P11", 3, "P11", true },
        { "Fraccion", "2.5*P11", 2.5, "P11", true },
        { "RedondeadaALosDecimales", "1.236*P11", 1.24, "P11", true },
        { "SoloElPrefijo", "3*", 0, "", false },
        { "PrefijoQueNoEsNumero", "x*P11", 0, "P11", false },
        { "Cero", "0*P11", 0, "P11", false },
        { "Negativa", "-2*P11", 0, "P11", false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const TEntradaVentaAgil entrada = SepararEntradaVentaAgil(caso.texto);
        EXPECT_EQ(entrada.Valida, caso.valida);
        // The code is compared for refused rows too: "x*P11" is invalid but still has to report
        // P11.
        EXPECT_EQ(entrada.Codigo, caso.codigo);
        // Quantities are compared for accepted rows only, so the 0 in the refused rows is a filler
        // and not an expected result.
        if (caso.valida) {
            EXPECT_DOUBLE_EQ(entrada.Cantidad, caso.cantidad);
        }
    }
}

TEST(LeerValorDescuentoAgilTest, RangoYRedondeo)
{
    struct Caso {
        const char* nombre;
        const char* titulo;
        const char* texto;
        double valor; // -1: refused
        const char* mensaje;
    };
    // The title picks the rule. Both discount titles take a percentage up to and including 100, so
    // 100 passes and 100.01 does not, while the price title accepts 150. Values are rounded to two
    // decimals, 12.345 giving 12.35, and empty text gets a format message instead of the range
    // message.
    const Caso casos[] = {
        { "GlobalValido", TituloDescuentoGlobalAgil, "10", 10, "" },
        { "TresDecimalesADos", TituloDescuentoProductoAgil, "12.345", 12.35, "" },
        { "Cien", TituloDescuentoGlobalAgil, "100", 100, "" },
        { "GlobalMayorACien", TituloDescuentoGlobalAgil, "150", -1,
            "Indique un porcentaje válido entre 0 y 100" },
        { "ProductoMayorACien", TituloDescuentoProductoAgil, "100.01", -1,
            "Indique un porcentaje válido entre 0 y 100" },
        { "PrecioSinLimite", TituloPrecioProductoAgil, "150", 150, "" },
        { "Vacio", TituloDescuentoGlobalAgil, "", -1,
            "La cadena de entrada no tiene el formato correcto." },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const TValorDescuentoAgil valor = LeerValorDescuentoAgil(caso.titulo, caso.texto);
        // A row with -1 expects an empty optional; a row with 0 or more expects a value, which is
        // then compared below.
        EXPECT_EQ(valor.Valor.has_value(), caso.valor >= 0);
        if (valor.Valor) {
            EXPECT_DOUBLE_EQ(*valor.Valor, caso.valor);
        }
        // An accepted value has to come with an empty message, so this runs for both kinds of row.
        // The conversion from UTF-8 is needed for the accented text.
        EXPECT_EQ(valor.Mensaje, QString::fromUtf8(caso.mensaje));
    }
}

// Nothing is added to the shared fixture; googletest takes the suite name from the class, so a
// type of its own keeps these tests in a separate suite.
class PaginaVentaAgilGuiTest : public EstacionVentaAgil { };

TEST_F(PaginaVentaAgilGuiTest, LasTeclasRapidasSonUnaTablaDeVeintitresLetras)
{
    const auto& teclas = TeclasVentaAgil();
    ASSERT_EQ(teclas.size(), 23u);
    QSet<char> letras;
    for (const TTeclaVentaAgil& tecla : teclas) {
        SCOPED_TRACE(tecla.Boton);
        letras.insert(tecla.Letra);
        // The table holds object names, so renaming a button on the page without changing the
        // table makes this lookup return null.
        auto* boton = Pagina()->layTeclasRapidasVentaAgil->findChild<QPushButton*>(tecla.Boton);
        ASSERT_NE(boton, nullptr);
        // The help button's name is derived from the page button's: the first five characters are
        // cut and "btnAyuda" goes in front, so a name like "abcdeFoo" would lead to "btnAyudaFoo".
        EXPECT_NE(Pagina()->recFondoAyudaVentaAgil->findChild<QPushButton*>(
                      QStringLiteral("btnAyuda") + QString::fromLatin1(tecla.Boton).mid(5)),
            nullptr);
    }
    // A set drops repeats, so a letter assigned to two actions would leave fewer than 23 here even
    // though the table has the right size.
    EXPECT_EQ(letras.size(), 23);
    for (char libre : { 'k', 'q', 'w' }) {
        SCOPED_TRACE(libre);
        // TeclaRapida returns false for a letter that has no action. A true result only means the
        // letter is taken: its action may still open nothing, for instance when there is no sale.
        EXPECT_FALSE(Pagina()->TeclaRapida(libre));
    }
}

TEST_F(PaginaVentaAgilGuiTest, AltMasLetraEjecutaSuAccion)
{
    // Qt gives keyboard focus only inside an active window, so the test waits for activation
    // before it sets the focus and sends keys.
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QLineEdit* entrada = Pagina()->edtProductoVentaAgil;
    entrada->setFocus();

    QTest::keyClick(entrada, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(Pagina()->recFondoAyudaVentaAgil->isVisible());
    QTest::keyClick(entrada, Qt::Key_I, Qt::AltModifier);
    EXPECT_FALSE(Pagina()->recFondoAyudaVentaAgil->isVisible());

    // No sale yet: the customer can change.
    QTest::keyClick(entrada, Qt::Key_Z, Qt::AltModifier);
    // The customer search belongs to the sales page, not to the agile page, which is why it is
    // reached through the main window.
    TModalSeleccionClientes* clientes = ventana.tbitemMainPos->trectSeleccionClientes;
    EXPECT_TRUE(clientes->isVisible());
    EXPECT_TRUE(Pagina()->layTeclasRapidasVentaAgil->isHidden());

    // While an overlay is open the keys do nothing.
    QTest::keyClick(clientes->edtNumeroCliente, Qt::Key_Y, Qt::AltModifier);
    EXPECT_FALSE(Pagina()->recFondoAyudaVentaAgil->isVisible());
}

// Every key the help overlay lists is listed once: the agile actions with Alt, the side menu's
// entries with Ctrl.
TEST_F(PaginaVentaAgilGuiTest, LaAyudaListaCadaTeclaUnaVez)
{
    // A button's text holds its name, a line break and then the key, so section("\n", 1) keeps
    // just the "Alt + x" part.
    QStringList alt;
    for (const QPushButton* boton : Pagina()->recFondoAyudaVentaAgil->findChildren<QPushButton*>())
        if (boton->text().contains("\nAlt + "))
            alt.append(boton->text().section("\n", 1));
    // This is one more than the 23 letters of the quick key table. "Alt + k" is listed here
    // although TeclaRapida refuses 'k', so adding an action means updating both counts.
    EXPECT_EQ(alt.size(), 24);
    EXPECT_EQ(QSet<QString>(alt.begin(), alt.end()).size(), alt.size());
    EXPECT_TRUE(alt.contains("Alt + k"));

    QStringList menu;
    for (const QLabel* etiqueta : Pagina()->recFondoAyudaVentaAgil->findChildren<QLabel*>())
        if (etiqueta->text().contains("\nCtrl + "))
            menu.append(etiqueta->text());
    // The expected size is taken from AtajosMenu(), so a shortcut added to the menu but not to the
    // help makes this fail.
    EXPECT_EQ(menu.size(), int(AtajosMenu().size()));
    EXPECT_TRUE(menu.contains("Nueva Venta\nCtrl + N"));
    EXPECT_TRUE(menu.contains("Corte de Caja\nCtrl + T"));
    QStringList teclas;
    for (const QString& texto : menu)
        teclas.append(texto.section("\n", 1));
    // Only the key part is compared. Two entries with different names but the same Ctrl key would
    // pass a check on the whole text, but not this one.
    EXPECT_EQ(QSet<QString>(teclas.begin(), teclas.end()).size(), teclas.size());
}

// Esc closes the key list and the customer search, each giving the focus back to the entry.
TEST_F(PaginaVentaAgilGuiTest, EscCierraLaAyudaYLaBusquedaDeClientes)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QLineEdit* entrada = Pagina()->edtProductoVentaAgil;
    entrada->setFocus();

    QTest::keyClick(entrada, Qt::Key_Y, Qt::AltModifier);
    ASSERT_TRUE(Pagina()->recFondoAyudaVentaAgil->isVisible());
    // Esc is sent to whichever widget holds the focus, so this also covers where the overlay put
    // the focus when it opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Pagina()->recFondoAyudaVentaAgil->isVisible());
    // Without the focus back on the entry, the next scanned code would not reach it.
    EXPECT_EQ(QApplication::focusWidget(), entrada);

    QTest::keyClick(entrada, Qt::Key_Z, Qt::AltModifier);
    TModalSeleccionClientes* clientes = ventana.tbitemMainPos->trectSeleccionClientes;
    ASSERT_TRUE(clientes->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(clientes->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), entrada);
}

// With a line on the sale, Enter on the empty entry does nothing and F5 opens the payment; the
// cancel question opens on "Cancelar" (before: on "Aceptar"), so Enter and Esc leave it without
// cancelling, and Enter on "Aceptar", reached with Tab, cancels.
TEST_F(PaginaVentaAgilGuiTest, EnterPagaYContestaLaCancelacion)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QLineEdit* entrada = Pagina()->edtProductoVentaAgil;
    entrada->setFocus();
    Capturar("P11");
    ASSERT_EQ(TextosLineas(), QStringList({ "recContainer1 $100.00" }));

    // Enter also ends each captured code, so on an empty entry it must not open the payment by
    // accident.
    QTest::keyClick(entrada, Qt::Key_Return);
    EXPECT_FALSE(Pagina()->DrawerVisible());
    QTest::keyClick(entrada, Qt::Key_F5);
    EXPECT_TRUE(Pagina()->DrawerVisible());
    // Opening the drawer changes nothing in the stored sale: it is still in status 1 and owes the
    // full 100.
    EXPECT_EQ(Ventas(), QStringList({ "1|1|100|100" }));
    Pagina()->CerrarDrawer();

    QTest::keyClick(entrada, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(Pagina()->recFondoConfirmacion->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Pagina()->recFondoConfirmacion->isVisible());
    // Status 1 is the open sale; the same column reads 3 once the cancellation is accepted at the
    // end.
    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos"), QStringList({ "1" }));

    QTest::keyClick(entrada, Qt::Key_C, Qt::AltModifier);
    // The focus is asserted before Return is sent, since Return acts on the focused button and
    // would otherwise prove nothing about the default choice.
    ASSERT_EQ(QApplication::focusWidget(), Pagina()->recFondoConfirmacion->Cancelar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Pagina()->recFondoConfirmacion->isVisible());
    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos"), QStringList({ "1" }));

    QTest::keyClick(entrada, Qt::Key_C, Qt::AltModifier);
    // The question has to be opened again for this last round, because the previous answer closed
    // it. One Tab then leads from "Cancelar" to "Aceptar".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Pagina()->recFondoConfirmacion->Aceptar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Pagina()->recFondoConfirmacion->isVisible());
    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos"), QStringList({ "3" }));
    EXPECT_TRUE(Pagina()->lblVentaCancelada->isVisible());
}

TEST_F(PaginaVentaAgilGuiTest, CantidadAntesDelCodigoYCambiarClienteConVentaAbierta)
{
    // Three units at 100.00 each go onto a single line of 300.00.
    Capturar("3*P11");

    ASSERT_EQ(TextosLineas(), QStringList({ "recContainer1 $300.00" }));
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$300.00 MXN");
    // The label shows 1 for a quantity of 3, so it does not count units.
    EXPECT_EQ(Pagina()->lblArticulosVentaAgil->text(), "1");
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "");
    EXPECT_EQ(Ventas(), QStringList({ "1|1|300|300" }));
    EXPECT_FALSE(Pagina()->recPagarVentaAgil->isHidden());

    // With a sale open the request is ignored and the customer search stays hidden; before the
    // first line the same search does open.
    Pagina()->spdbtnCambiarClienteVentaAgilClick();
    EXPECT_TRUE(ventana.tbitemMainPos->trectSeleccionClientes->isHidden());

    // A quantity without a code is refused by the parser, so the sale keeps its one line.
    Capturar("3*");
    EXPECT_EQ(TextosLineas().size(), 1);
}

// Codes read by a scanner, key by key and Enter: each leaves the code edit empty, with nothing to
// undo back into it.
TEST_F(PaginaVentaAgilGuiTest, CadaCodigoLeidoDejaElEditSinNadaQueDeshacer)
{
    QLineEdit* entrada = Pagina()->edtProductoVentaAgil;
    for (const char* codigo : { "P11", "2*P12" }) {
        SCOPED_TRACE(codigo);
        LeerConEscaner(entrada, codigo);
        EXPECT_EQ(entrada->text(), "");
        // An empty text is not proof enough: QLineEdit::clear() can be undone, which would bring
        // the old code back, while setText() discards the undo history.
        EXPECT_FALSE(entrada->isUndoAvailable());
    }
    // One P11 at 100.00 plus two P12 at 50.00 each make 200.00, so both readings were added and
    // the second kept its quantity.
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$200.00 MXN");
}

TEST_F(PaginaVentaAgilGuiTest, UnProductoConUnidadesPideDosEnter)
{
    // The first capture only offers the product's two units. No line is added and no sale is
    // stored yet, so leaving at this point leaves no empty sale behind.
    Capturar("P13");
    EXPECT_FALSE(Pagina()->layUnidadMedidaProductoAgil->isHidden());
    EXPECT_EQ(Pagina()->cbUnidadMedidaProductoAgil->count(), 2);
    EXPECT_TRUE(TextosLineas().isEmpty());
    EXPECT_EQ(Ventas(), QStringList());

    // Capturing the code again confirms the unit: now the line is added and the unit selector
    // disappears.
    Capturar("P13");
    EXPECT_EQ(TextosLineas().size(), 1);
    EXPECT_TRUE(Pagina()->layUnidadMedidaProductoAgil->isHidden());
}

TEST_F(PaginaVentaAgilGuiTest, FechasInvertidasSeRechazan)
{
    Pagina()->spdbtnBuscarVentaAgilClick();
    TVentasAgilBusqueda* lista = Pagina()->recFondoVentasAgil;
    ASSERT_TRUE(lista->isVisible());
    // The range is backwards by a single day, 6 March to 5 March, the smallest inversion possible.
    lista->FechaInicial->setDate(QDate(2024, 3, 6));
    lista->FechaFinal->setDate(QDate(2024, 3, 5));

    lista->Consultar_->click();

    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "La fecha inicial no puede ser mayour a la fecha final" }));
    EXPECT_EQ(lista->Rejilla->rowCount(), 0);
}

TEST_F(PaginaVentaAgilGuiTest, DescuentoFueraDeRangoNoSeGuarda)
{
    Capturar("P11");
    Pagina()->spdbtnDescuentoVentaAgilClick();
    TDescuentoVentaAgil* descuento = Pagina()->recFondoDescuentoVentaAgil;
    ASSERT_TRUE(descuento->isVisible());
    descuento->edtDescuentoVentaAgil->clear();
    // Typed keys are filtered one by one: the second dot is dropped and the digits after it stay,
    // so "15.0.5" ends as "15.05".
    QTest::keyClicks(descuento->edtDescuentoVentaAgil, "15.0.5");
    EXPECT_EQ(descuento->edtDescuentoVentaAgil->text(), "15.05");
    // Setting the text directly puts 150 in the field in one step, leaving the range check to the
    // click on Aceptar.
    descuento->edtDescuentoVentaAgil->setText("150");

    descuento->Aceptar->click();

    EXPECT_EQ(mensajes.Textos(), QStringList({ "Indique un porcentaje válido entre 0 y 100" }));
    // After a refusal the panel stays open for a correction, and the stored total and balance
    // remain at 100.
    EXPECT_TRUE(descuento->isVisible());
    EXPECT_EQ(Ventas(), QStringList({ "1|1|100|100" }));
}

TEST_F(PaginaVentaAgilGuiTest, ElEnterQueConfirmaUnTipoDeCambioNoPaga)
{
    Capturar("P12");
    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    Drawer()->edtPagoEfectivoAgil->setFocus();
    // A dot typed into the cash field is replaced by the amount due, here the 50.00 of one P12.
    QTest::keyClicks(Drawer()->edtPagoEfectivoAgil, ".");
    EXPECT_EQ(Drawer()->edtPagoEfectivoAgil->text(), "50.00");

    // The flag is set by hand to stand for an Enter that has just confirmed an exchange rate. The
    // next Enter is swallowed and clears the flag, so that a single key press cannot both accept a
    // rate and close a payment.
    Pagina()->EnterEnTipoCambioAgil = true;
    Enter();
    EXPECT_TRUE(Drawer()->isVisible());
    EXPECT_EQ(Ventas(), QStringList({ "1|1|50|50" }));
    EXPECT_FALSE(Pagina()->EnterEnTipoCambioAgil);

    // With the flag cleared the same key pays: the status goes from 1 to 2 and the balance from 50
    // to 0.
    Enter();
    EXPECT_FALSE(Drawer()->isVisible());
    EXPECT_EQ(Ventas(), QStringList({ "1|2|50|0" }));
}

// Two products, "3*", a sale discount, a removed line, held and loaded again, then paid part by
// card with its reference and the rest in cash.
TEST_F(PaginaVentaAgilGuiTest, VentaCompletaDeEscanearAPagar)
{
    Capturar("P11");
    Capturar("3*P12");
    Capturar("P11");
    // The second P11 joins the first line although P12 was captured in between, giving 2 x 100 =
    // 200 beside 3 x 50 = 150.
    ASSERT_EQ(TextosLineas(), QStringList({ "recContainer1 $200.00", "recContainer2 $150.00" }));

    Pagina()->spdbtnDescuentoVentaAgilClick();
    Pagina()->recFondoDescuentoVentaAgil->edtDescuentoVentaAgil->setText("10");
    Pagina()->recFondoDescuentoVentaAgil->Aceptar->click();
    // Ten percent off 350.00 takes away 35.00 and leaves 315.00.
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$315.00 MXN");

    // The last line added stays selected.
    Pagina()->spdbtnEliminarProductoVentaAgilClick();
    ASSERT_TRUE(Pagina()->recFondoConfirmacion->isVisible());
    Pagina()->recFondoConfirmacion->Aceptar->click();
    // The discount is spread over the lines: 200 becomes 180 and 150 becomes 135. A removed line
    // stays on view and gains a recContainerBaja2 entry, while the total counts only the remaining
    // 180.
    EXPECT_EQ(TextosLineas(),
        QStringList(
            { "recContainer1 $180.00", "recContainer2 $135.00", "recContainerBaja2 $135.00" }));
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$180.00 MXN");

    // Putting the sale on hold empties the page but not the database, where it stays in status 1
    // with its full balance so that it can be found again.
    Pagina()->spdbtnPonerVentaEnEsperaVentaAgilClick();
    EXPECT_TRUE(TextosLineas().isEmpty());
    EXPECT_EQ(Ventas(), QStringList({ "1|1|180|180" }));

    Pagina()->spdbtnBuscarVentaAgilClick();
    TVentasAgilBusqueda* abiertas = Pagina()->recFondoVentasAgil;
    // The day is read from the stored sale instead of the system date, so the search range fits
    // whatever clock stamped it. The first ten characters are the ISO date.
    const QDate dia = QDate::fromString(
        bd.Filas("SELECT substr(Fecha, 1, 10) FROM IdsPedidos").value(0), Qt::ISODate);
    abiertas->FechaInicial->setDate(dia);
    abiertas->FechaFinal->setDate(dia);
    abiertas->Consultar_->click();
    ASSERT_EQ(abiertas->Rejilla->rowCount(), 1);
    EXPECT_EQ(abiertas->Rejilla->item(0, 0)->text(), "A15");
    abiertas->Rejilla->selectRow(0);
    abiertas->Aceptar->click();
    EXPECT_FALSE(abiertas->isVisible());
    // Loading brings back all three entries, the removed line and its counterpart included, and
    // the total is still 180.
    EXPECT_EQ(TextosLineas().size(), 3);
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$180.00 MXN");

    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    EXPECT_EQ(Drawer()->lblTotalRestaMonedaCliente->text(), "$180.00");
    // These edits are looked up by object name, and the assertions below stop the test before a
    // null pointer is used.
    auto* tarjeta = Drawer()->findChild<QLineEdit*>("edtFormaPago2");
    auto* referencia = Drawer()->findChild<QLineEdit*>("edtReferencia2");
    ASSERT_NE(tarjeta, nullptr);
    ASSERT_NE(referencia, nullptr);
    tarjeta->setText("80");
    Drawer()->edtPagoEfectivoAgil->setText("200");
    Drawer()->edtPagoEfectivoAgil->setFocus();
    // The card amount has no reference yet, so Enter shows a message, keeps the drawer open and
    // records no part of the payment, not even the cash.
    Enter();
    EXPECT_TRUE(Drawer()->isVisible());
    EXPECT_FALSE(Drawer()->lblMensajeModuloPagoAgil->isHidden());
    EXPECT_EQ(Ventas(), QStringList({ "1|1|180|180" }));

    referencia->setText("VOUCHER-9");
    Enter();
    EXPECT_FALSE(Drawer()->isVisible());
    // Card 80 plus cash 200 is 280, and 280 less the 180 due gives 100 in change.
    EXPECT_EQ(Pagina()->lblTotalCambioVentaAgil->text(), "$100.00");
    EXPECT_FALSE(Pagina()->layCambioVentaAgil->isHidden());
    EXPECT_EQ(Ventas(), QStringList({ "1|2|180|0" }));

    // The next entry starts a new sale.
    Capturar("P12");
    // Container numbers run on from the previous sale instead of starting again at 1. The new sale
    // gets its own row and the paid one is left as it was.
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer3 $50.00" }));
    EXPECT_EQ(Ventas(), QStringList({ "1|2|180|0", "2|1|50|50" }));
}

// A customer who pays in dollars, a sale kept in pesos: after a part payment the drawer offers the
// rest in the sale's base currency again, as when it opened. The sale is 100.00 MXN = 5.71 USD at
// 17.5, due as 99.93 pesos; a card payment of 35.00 pesos leaves 64.93, 64.93 / 17.5 = 3.7103,
// 3.71 USD, and 3.71 x 17.5 = 64.925 is shown as $64.93.
TEST_F(PaginaVentaAgilGuiTest, TrasUnPagoParcialElDrawerVuelveALaMonedaBaseDeLaVenta)
{
    // A fatal assertion inside a helper only leaves the helper; this wrapper ends the test as well
    // if the customer could not be chosen.
    ASSERT_NO_FATAL_FAILURE(ElegirClienteDolares());
    ASSERT_EQ(Pagina()->Venta().MonedaClienteVentaAgil.Moneda.Clave, "USD");
    Capturar("P11");
    ASSERT_EQ(Ventas(), QStringList({ "1|1|5.71|5.71" }));

    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    EXPECT_EQ(Drawer()->cbMonedasModuloPago->currentText(), "MXN");
    // The amount comes from the rounded dollar total: 5.71 x 17.5 = 99.925, shown as 99.93, and
    // not the 100.00 of the price.
    EXPECT_EQ(Drawer()->lblTotalRestaMonedaCliente->text(), "$99.93");
    Drawer()->findChild<QLineEdit*>("edtFormaPago2")->setText("35");
    Drawer()->findChild<QLineEdit*>("edtReferencia2")->setText("VOUCHER-1");
    // The cash field is emptied so that the 35 on the card is the whole payment.
    Drawer()->edtPagoEfectivoAgil->clear();
    Drawer()->edtPagoEfectivoAgil->setFocus();
    Enter();

    // The drawer stays open because something is still owed; its own message is printed if it
    // closed instead. Status is already 2 after a part payment, so only the balance tells whether
    // a sale is settled.
    ASSERT_TRUE(Drawer()->isVisible()) << Drawer()->lblMensajeModuloPagoAgil->text().toStdString();
    // The balance is kept unrounded: (99.93 - 2 x 17.50) / 17.50 = 64.93 / 17.50 USD.
    EXPECT_EQ(Ventas(), QStringList({ "1|2|5.71|" + QString::number(64.93 / 17.50, 'g', 15) }));
    EXPECT_EQ(Drawer()->cbMonedasModuloPago->currentText(), "MXN");
    EXPECT_EQ(Drawer()->lblMonedaClienteModalPago->text(), "MXN");
    EXPECT_EQ(Drawer()->lblTotalRestaMonedaCliente->text(), "$64.93");
    // The cash field is filled with the new rest, ready for an Enter that would settle it.
    EXPECT_EQ(Drawer()->edtPagoEfectivoAgil->text(), "64.93");
    EXPECT_TRUE(Drawer()->layMonedaExtranjeraModuloPago->isHidden());
}

} // namespace
