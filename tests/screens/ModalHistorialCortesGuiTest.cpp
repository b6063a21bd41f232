/*
 * Tests the dialog that looks up past cash cuts by date and reprints one, opened from the cash cut
 * page. The rows come either from a cut really generated in the test or from headers inserted
 * straight into the database. Each test opens the dialog, searches a range of days and accepts, by
 * clicks or by keys. The outcome is read from the grid, the messages, the formatted ticket and the
 * print spool, which must stay empty when a reprint is refused.
 */
#include "screens/ModalHistorialCortes.h"

#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/GenerarCorteCaja.h"
#include "cashoffice/GenerarCorteCajaPrueba.h"
#include "printing/MemoFormato.h"
#include "screens/DialogosGerente.h"
#include "screens/PaginaCorteCaja.h"
#include "support/Aceleradores.h"
#include "support/Esperar.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The base fixture supplies the station, its database and the spool; this one adds short ways to
// the page, its dialog and the grid.
class ModalHistorialCortesGuiTest : public EstacionCorteTicket {
protected:
    void SetUp() override
    {
        EstacionCorteTicket::SetUp();
        ventana.resize(1190, 680);
        ventana.TabControl1->setCurrentWidget(Pagina());
        // Prepares the page by hand after making it the current tab, before a test touches its
        // buttons.
        Pagina()->PrepararPagina();
    }

    TPaginaCorteCaja* Pagina() const { return ventana.tbItemCorteCaja; }
    TModalHistorialCortes* Modal() const { return Pagina()->trectSeleccionReimpresionCorteCaja; }

    // Sets both days and clicks the search. The rows can be read right after it returns, with no
    // wait.
    void Consultar(QDate inicio, QDate fin) const
    {
        Modal()->deFinicial->setDate(inicio);
        Modal()->deFFinal->setDate(fin);
        Modal()->spdbtnConsultarRegistrosCortesCaja->click();
    }

    // Returns a column from top to bottom, hidden ones included, since hiding a column keeps its
    // items. With no rows the list is empty, and value(0) on it gives an empty string instead of
    // failing. Each row needs an item in that column.
    QStringList Columna(int columna) const
    {
        QStringList celdas;
        for (int f = 0; f < Modal()->strgrdHistorialCortesCaja->rowCount(); ++f)
            celdas << Modal()->strgrdHistorialCortesCaja->item(f, columna)->text();
        return celdas;
    }
};

// The manager opens manager mode on the page, reprints the noon cut found by its day (the only
// row listed, taken without choosing it), the dialog closes and the spool gets the reprint after
// the cut's own ticket.
TEST_F(ModalHistorialCortesGuiTest, UnGerenteReimprimeElCorteDelDia)
{
    // The cash in the register is calculated before the cut is generated; the ASSERT stops the
    // test if there is no cut to look for.
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));
    EXPECT_TRUE(Pagina()->trectbtnMuestraModalReimpresion->isHidden());
    // The reprint button is hidden until manager mode is unlocked for this page, which the checks
    // on both sides of this line confirm.
    ventana.DialogosGerente->Pantallas[TDialogosGerente::CorteCaja].Desbloquear();
    ASSERT_FALSE(Pagina()->trectbtnMuestraModalReimpresion->isHidden());

    Pagina()->spdbtnMuestraModalReimpresion->click();
    ASSERT_FALSE(Modal()->isHidden());
    // The window is not shown, so isVisible() would be false; isVisibleTo() asks whether the label
    // would show along with its page.
    EXPECT_TRUE(Pagina()->lblConfirmarCorte->isVisibleTo(Pagina()));
    Consultar(QDate(2024, 3, 5), QDate(2024, 3, 5));
    ASSERT_EQ(Modal()->strgrdHistorialCortesCaja->rowCount(), 1);
    // Column 5 is left out of the comparison; column 6 holds the cut's id.
    const QStringList fila { Columna(0).value(0), Columna(1).value(0), Columna(2).value(0),
        Columna(3).value(0), Columna(4).value(0), Columna(6).value(0) };
    EXPECT_EQ(
        fila, QStringList({ "05/03/2024", "juan", "Centro", "Caja Centro Norte", "$990.00", "1" }));
    // Nothing is selected, so accepting has to take the single row by itself.
    EXPECT_TRUE(Modal()->strgrdHistorialCortesCaja->selectedItems().isEmpty());
    Modal()->spdbtnAceptarReimpresionCorte->click();

    EXPECT_EQ(MemoFormato().Lines().value(0), "  *** REIMPRESIÓN ***  ");
    // The filter drops spool entries that are not PDF files, which is why the numbers 0001 and
    // 0003 need not be consecutive.
    EXPECT_EQ(Spool().filter(".pdf"), QStringList({ "0001-pagina.pdf", "0003-pagina.pdf" }));
    EXPECT_TRUE(Modal()->spdbtnAceptarReimpresionCorte->isEnabled());
    // The one message is from making the cut; the reprint adds none.
    EXPECT_EQ(mensajes.Textos(), QStringList { "Corte realizado correctamente." });
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(Pagina()->trectCorteCajaFondo->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

// The search keeps the register's cuts from the first day's midnight through the whole end day,
// newest first.
TEST_F(ModalHistorialCortesGuiTest, LaBusquedaIncluyeElDiaFinal)
{
    // Rows at the edges of a search from the 5th to the 6th: 1 falls one second before it, 2 on
    // its first instant, 3 late on the last day, and 5 just after it. Row 4 is inside the range
    // but belongs to register 4, so 3 and 2 remain.
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, FechaCorteRealizado, "
                "FechaCorteRealizadoFormato, IdCaja, MontoTotalCorte, PagosCancelados) VALUES "
                "(1, '2024-03-04 23:59:59', '04/03/2024 23:59:59', 3, 1, 0), "
                "(2, '2024-03-05 00:00:00', '05/03/2024 00:00:00', 3, 2, 0), "
                "(3, '2024-03-06 23:30:00', '06/03/2024 23:30:00', 3, 3, 0.5), "
                "(4, '2024-03-06 10:00:00', '06/03/2024 10:00:00', 4, 4, 0), "
                "(5, '2024-03-07 00:00:01', '07/03/2024 00:00:01', 3, 5, 0)");
    Pagina()->spdbtnMuestraModalReimpresion->click();

    Consultar(QDate(2024, 3, 5), QDate(2024, 3, 6));

    EXPECT_EQ(Columna(6), QStringList({ "3", "2" }));
    EXPECT_EQ(Columna(0), QStringList({ "06/03/2024", "05/03/2024" }));
    // Cancelled payments show as money with two decimals: 0.5 becomes "$0.50".
    EXPECT_EQ(Columna(5), QStringList({ "$0.50", "$0.00" }));
    // From the id onwards the columns serve the program, not the user, and must stay hidden.
    for (int c = 6; c < Modal()->strgrdHistorialCortesCaja->columnCount(); ++c)
        EXPECT_TRUE(Modal()->strgrdHistorialCortesCaja->isColumnHidden(c)) << c;
}

// One accelerator per action: Alt+O consults, Alt+C closes the dialog. The cut of the 5th (990.00)
// is found by the keys alone. A mnemonic presses its button as a click does, a moment later.
TEST_F(ModalHistorialCortesGuiTest, CadaAceleradorHaceUnaSolaCosa)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    Pagina()->spdbtnMuestraModalReimpresion->click();
    ASSERT_TRUE(Modal()->isVisible());
    EXPECT_EQ(Aceleradores(Modal()), QStringList({ "a", "c", "o" }));
    Modal()->deFinicial->setDate(QDate(2024, 3, 5));
    Modal()->deFFinal->setDate(QDate(2024, 3, 5));

    // A key event needs a target, so the window takes it when no widget has the focus.
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : &ventana;
    QTest::keyClick(foco, Qt::Key_O, Qt::AltModifier);
    // The press arrives through the event loop, so the test waits for its effect; the ASSERT below
    // still catches a wait that ran out.
    EsperarHasta([this] { return Modal()->strgrdHistorialCortesCaja->rowCount() > 0; });
    ASSERT_EQ(Modal()->strgrdHistorialCortesCaja->rowCount(), 1);
    EXPECT_EQ(Columna(4), QStringList({ "$990.00" }));
    EXPECT_TRUE(Modal()->isVisible());

    // Read again because the search may have moved the focus to another widget.
    foco = QApplication::focusWidget() ? QApplication::focusWidget() : &ventana;
    QTest::keyClick(foco, Qt::Key_C, Qt::AltModifier);
    EsperarHasta([this] { return Modal()->isHidden(); });
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    ventana.hide();
}

// From the keyboard: Enter on the reprint opens the dialog in its first date, Enter in the dates
// looks the cuts up and leaves the focus in the grid, Enter there reprints the only cut found;
// the focus goes back to the reprint.
TEST_F(ModalHistorialCortesGuiTest, EnterConsultaYReimprimeElUnicoCorte)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));
    ventana.DialogosGerente->Pantallas[TDialogosGerente::CorteCaja].Desbloquear();
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // Evaluated at each call, so every key goes to the widget that has the focus at that moment.
    const auto foco = [] { return QApplication::focusWidget(); };
    Pagina()->btnFocusModalReimpresionCorte->setFocus();
    QTest::keyClick(foco(), Qt::Key_Return);
    ASSERT_TRUE(Modal()->isVisible());
    // An ASSERT, because the next Enter would otherwise go to the wrong widget and hide the real
    // cause.
    ASSERT_EQ(foco(), Modal()->deFinicial);
    Modal()->deFinicial->setDate(QDate(2024, 3, 5));
    Modal()->deFFinal->setDate(QDate(2024, 3, 5));

    QTest::keyClick(foco(), Qt::Key_Return);
    ASSERT_EQ(Modal()->strgrdHistorialCortesCaja->rowCount(), 1);
    EXPECT_EQ(Columna(4), QStringList({ "$990.00" }));
    ASSERT_EQ(foco(), Modal()->strgrdHistorialCortesCaja);
    QTest::keyClick(foco(), Qt::Key_Return);

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(MemoFormato().Lines().value(0), "  *** REIMPRESIÓN ***  ");
    EXPECT_EQ(Spool().filter(".pdf"), QStringList({ "0001-pagina.pdf", "0003-pagina.pdf" }));
    // Closing returns the focus to where the dialog was opened from, so the user can go on by
    // keyboard.
    EXPECT_EQ(foco(), Pagina()->btnFocusModalReimpresionCorte);
    ventana.hide();
}

// Two cuts listed and none chosen: the dialog asks for one and stays open, nothing printed.
TEST_F(ModalHistorialCortesGuiTest, ConDosCortesPideElegirUno)
{
    // Both cuts are of the same day and register, so the search lists the two and the rule of
    // taking a lone row does not apply.
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, FechaCorteRealizado, "
                "FechaCorteRealizadoFormato, IdCaja, MontoTotalCorte, PagosCancelados) VALUES "
                "(2, '2024-03-05 10:00:00', '05/03/2024 10:00:00', 3, 2, 0), "
                "(3, '2024-03-05 18:00:00', '05/03/2024 18:00:00', 3, 3, 0)");
    Pagina()->spdbtnMuestraModalReimpresion->click();
    Consultar(QDate(2024, 3, 5), QDate(2024, 3, 5));
    ASSERT_EQ(Modal()->strgrdHistorialCortesCaja->rowCount(), 2);

    Modal()->spdbtnAceptarReimpresionCorte->click();

    EXPECT_EQ(mensajes.Textos(), QStringList { "Indique un registro de corte de caja" });
    EXPECT_FALSE(Modal()->isHidden());
    EXPECT_TRUE(Spool().isEmpty());
}

// An end day before the first day is refused with a message and the dialog stays usable. Accepting
// after that has no cut to take, so it asks for one; the two messages must come in this order and
// nothing is printed.
TEST_F(ModalHistorialCortesGuiTest, AvisosSinRegistroOFechasInvertidas)
{
    Pagina()->spdbtnMuestraModalReimpresion->click();
    Consultar(QDate(2024, 3, 6), QDate(2024, 3, 5));
    Modal()->spdbtnAceptarReimpresionCorte->click();

    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "La fecha final no puede ser menor a la fecha inicial",
            "Indique un registro de corte de caja" }));
    EXPECT_TRUE(Spool().isEmpty());
}

}
