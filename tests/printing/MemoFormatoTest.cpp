/*
 * Checks the in-memory ticket text, its lines with a colour each, and the read-only view that
 * mirrors it. The memo announces changes through signals: one per loose line, or one per batch
 * once the outermost TLoteMemoFormato is destroyed. The view follows those signals, so the tests
 * compare its text and block colours with what was added to the memo.
 */
#include "printing/MemoFormato.h"
#include "screens/VistaMemoFormato.h"

#include "support/ImpresionQt.h"

#include <QSignalSpy>
#include <QTextBlock>

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Takes a zero-based line and reads the colour of its first fragment. The line must contain text,
// since an empty block has no fragment to ask.
QColor ColorDeLinea(const QPlainTextEdit& vista, int linea)
{
    const QTextBlock bloque = vista.document()->findBlockByNumber(linea);
    return bloque.begin().fragment().charFormat().foreground().color();
}

// The font colour is a current setting copied into each line as it is added; changing it does not
// repaint earlier lines.
TEST(MemoFormatoTest, CadaLineaGuardaElColorConQueSeAgrego)
{
    TMemoFormato memo;
    memo.Add("TOTAL");
    memo.SetFontColor(Qt::white);
    memo.Add(".");
    ASSERT_EQ(memo.Count(), 2);
    EXPECT_EQ(memo.Lineas()[0].Color, QColor(Qt::black));
    EXPECT_EQ(memo.Lineas()[1].Color, QColor(Qt::white));
    EXPECT_EQ(memo.Text(), "TOTAL\n.");
}

// A reused memo keeps its paper-cut and drawer switches after Clear, so they have to be set again
// explicitly for a ticket that wants other values.
TEST(MemoFormatoTest, VaciarQuitaLineasYVuelveANegroPeroConservaLosInterruptores)
{
    TMemoFormato memo;
    memo.SetCortarPapel(true);
    memo.SetAbrirCajon(true);
    memo.SetFontColor(Qt::white);
    memo.Add("x");
    memo.Clear();
    memo.Add("y");
    EXPECT_EQ(memo.Lines(), QStringList { "y" });
    EXPECT_EQ(memo.Lineas()[0].Color, QColor(Qt::black));
    EXPECT_TRUE(memo.CortarPapel());
    EXPECT_TRUE(memo.AbrirCajon());
}

TEST(MemoFormatoTest, FueraDelHiloPrincipalSeRechaza)
{
    TMemoFormato memo;
    bool rechazado = false;
    std::thread trabajador([&] {
        // The exception is caught inside the thread, because one that leaves a std::thread
        // function ends the program. The join below makes the flag readable without an atomic.
        try {
            memo.Add("desde otro hilo");
        } catch (const std::logic_error&) {
            rechazado = true;
        }
    });
    trabajador.join();
    EXPECT_TRUE(rechazado);
    EXPECT_EQ(memo.Count(), 0);
}

TEST(VistaMemoFormatoTest, MuestraLasLineasConSusColoresSoloLectura)
{
    TMemoFormato memo;
    memo.Add("previa");
    TVistaMemoFormato vista(memo);
    memo.Clear();
    // An empty line still takes a row in the view, which is why the expected text starts with a
    // line break.
    memo.Add("");
    memo.Add("  VENTA  ");
    memo.SetFontColor(Qt::white);
    memo.Add(".");
    EXPECT_EQ(vista.objectName(), "MemoFormato");
    EXPECT_TRUE(vista.isReadOnly());
    EXPECT_EQ(vista.toPlainText(), "\n  VENTA  \n.");
    EXPECT_EQ(ColorDeLinea(vista, 1), QColor(Qt::black));
    EXPECT_EQ(ColorDeLinea(vista, 2), QColor(Qt::white));
    EXPECT_EQ(vista.font().family(), "Courier New");
}

// A batch reaches the view once, after its outermost close, with every line in its colour.
TEST(VistaMemoFormatoTest, UnLoteLlegaALaVistaDeUnaVez)
{
    TMemoFormato memo;
    TVistaMemoFormato vista(memo);
    memo.Add("antes");
    // The spies are created after "antes" is added, so its signal is not counted.
    QSignalSpy sueltas(&memo, &TMemoFormato::LineaAgregada);
    QSignalSpy lotes(&memo, &TMemoFormato::LineasAgregadas);
    {
        const TLoteMemoFormato lote(memo);
        memo.Clear();
        memo.Add("uno");
        memo.Add("uno bis");
        {
            const TLoteMemoFormato interno(memo);
            memo.SetFontColor(Qt::red);
            memo.Add("dos");
        }
        // The inner batch has closed but the outer one is open, so nothing is announced yet. The
        // view is already empty because of Clear, and the new lines are still held back.
        EXPECT_EQ(lotes.count(), 0);
        EXPECT_EQ(vista.toPlainText(), "");
    }
    EXPECT_EQ(sueltas.count(), 0);
    ASSERT_EQ(lotes.count(), 1);
    // The signal carries 0, the index of the first line of the batch after Clear.
    EXPECT_EQ(lotes.at(0).at(0).toInt(), 0);
    EXPECT_EQ(vista.toPlainText(), "uno\nuno bis\ndos");
    EXPECT_EQ(vista.document()->blockCount(), 3);
    EXPECT_EQ(ColorDeLinea(vista, 0), QColor(Qt::black));
    EXPECT_EQ(ColorDeLinea(vista, 1), QColor(Qt::black));
    EXPECT_EQ(ColorDeLinea(vista, 2), QColor(Qt::red));
    memo.Add("tres");
    EXPECT_EQ(sueltas.count(), 1);
    EXPECT_EQ(vista.toPlainText(), "uno\nuno bis\ndos\ntres");
}

}
