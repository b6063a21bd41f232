#include "cashoffice/PaginaDevolucionesPrueba.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTest>

namespace {

// The returns page shown in the window of a 1366 x 768 screen, with a spool as the ticket printer
// and the company's return-ticket configuration.
class PaginaDevolucionesTecladoGuiTest : public PaginaDevolucionesGuiTest {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "PrecioUnitario, SubTotal, ImporteTotal, MensajePie, CortarPapel, AbrirCajon) "
                    "VALUES (2, 1, '-1', '-1', '-1', 'Gracias', '0', '0')");
        ventana.resize(1366, 768);
        ventana.TabControl1->setCurrentWidget(pagina);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    void TearDown() override
    {
        EstablecerCarpetaSpool(QString());
        MemoFormato().Clear();
        PaginaDevolucionesGuiTest::TearDown();
    }

    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }

    // The control the user sees at the centre of `control`: what a click there reaches.
    QWidget* Visible(QWidget* control) const
    {
        return ventana.childAt(control->mapTo(&ventana, control->rect().center()));
    }

    TempDir spool;
};

enum class TTecla { Enter, Espacio, Clic };

struct CasoRespuesta {
    const char* nombre;
    TTecla tecla;
};

class ConfirmacionVisibleGuiTest : public PaginaDevolucionesTecladoGuiTest,
                                   public ::testing::WithParamInterface<CasoRespuesta> { };

// The question shows whole, on top of the dimmed window, and its accept button answers the key or
// the click once: the return is confirmed and its ticket printed.
TEST_P(ConfirmacionVisibleGuiTest, SeVeLaPreguntaYSeContesta)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("2"));
    ASSERT_EQ(mensajes.Textos(), QStringList());
    pagina->btnConfirmarDevolucion->click();

    TPanelConfirmacionDevolucion* panel = pagina->recFondoConfirmacionesDevolucion;
    QLabel* pregunta = panel->lblConfirmacionDev;
    QPushButton* aceptar = panel->spdbtnAceptarConfirmacionesDev;
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(ventana.rect().contains(QRect(panel->mapTo(&ventana, QPoint()), panel->size())));
    EXPECT_EQ(pregunta->text(), "¿Esta seguro de confirmar la devolución DC 20?");
    EXPECT_GE(pregunta->height(), pregunta->heightForWidth(pregunta->width()));
    EXPECT_GE(aceptar->height(), aceptar->sizeHint().height());
    EXPECT_EQ(Visible(pregunta), pregunta);
    EXPECT_EQ(Visible(aceptar), aceptar);
    EXPECT_EQ(QApplication::focusWidget(), aceptar);

    switch (GetParam().tecla) {
    case TTecla::Enter:
        // Once answered, the focus is on "Nueva Devolución": a further Enter starts the next
        // return there.
        QTest::keyClick(aceptar, Qt::Key_Return);
        break;
    case TTecla::Espacio:
        QTest::keyClick(aceptar, Qt::Key_Space);
        break;
    case TTecla::Clic:
        QTest::mouseClick(aceptar, Qt::LeftButton);
        break;
    }

    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "TERMINADA");
    EXPECT_EQ(Guardada(), "DC20|2|196.0|2.0");
    EXPECT_EQ(mensajes.Textos(), QStringList());
    // One ticket (a drawing, no raw cut or drawer job) of return DC 20: 2 x 100 less 2 % = 196.
    EXPECT_EQ(Spool(), QStringList({ "0001-pagina.pdf" }));
    const QStringList ticket = MemoFormato().Lines();
    // The return's own ticket, not a reprint.
    EXPECT_FALSE(ticket.join('\n').contains("REIMPRESIÓN")) << ticket.join('\n').toStdString();
    EXPECT_TRUE(ticket.contains("Serie: DC                     Folio: 20 "))
        << ticket.join('\n').toStdString();
    EXPECT_TRUE(ticket.contains("     Total:                     $ 196.00"))
        << ticket.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ConfirmacionVisibleGuiTest,
    ::testing::Values(CasoRespuesta { "Enter", TTecla::Enter },
        CasoRespuesta { "Espacio", TTecla::Espacio }, CasoRespuesta { "Clic", TTecla::Clic }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PaginaDevolucionesTecladoGuiTest, EnterEnCancelarCierraSinCancelar)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("2"));
    pagina->btnCancelarDevolucion->click();
    TPanelConfirmacionDevolucion* panel = pagina->recFondoConfirmacionesDevolucion;
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->lblTituloConfirmacionesDev->text(), "Cancelar Devolución");
    // The question opens on "Cancelar" (before: on "Aceptar").
    ASSERT_EQ(QApplication::focusWidget(), panel->spdbtnCancelarConfirmacionesDev);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->spdbtnAceptarConfirmacionesDev);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel->spdbtnCancelarConfirmacionesDev);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "ABIERTA");
    EXPECT_EQ(Guardada(), "DC20|1|196.0|2.0");
}

// Enter in the sale's series or folio takes the sale; in the search's filters it searches, by a
// name alone too (the fixture's customers have no number).
TEST_F(PaginaDevolucionesTecladoGuiTest, EnterBuscaLaVenta)
{
    pagina->edtSerieVentaDevolucion->setText(QStringLiteral("A"));
    pagina->edtFolioVentaDevolucion->setText(QStringLiteral("1"));
    QTest::keyClick(pagina->edtFolioVentaDevolucion, Qt::Key_Return);
    EXPECT_EQ(pagina->lblClienteVentaDevolucion->text(), "Ana");

    pagina->edtFolioVentaDevolucion->clear();
    QTest::keyClick(pagina->edtSerieVentaDevolucion, Qt::Key_Enter);
    ASSERT_TRUE(pagina->rectFondoVentasDevolucion->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), pagina->deFechaInicialVentas);
    QTest::keyClicks(pagina->edtRazonSocialClienteFiltroBusqueda, QStringLiteral("Ana"));
    QTest::keyClick(pagina->edtRazonSocialClienteFiltroBusqueda, Qt::Key_Return);
    QTableWidget* ventas = pagina->strgrdFiltrosVentasBusqueda;
    // Ana's sales of today: only A-1 (the others are of the day before).
    ASSERT_EQ(ventas->rowCount(), 1);
    EXPECT_EQ(ventas->item(0, 4)->text(), "A-1");
    ventas->setCurrentCell(0, 0);
    QTest::keyClick(ventas, Qt::Key_Return);
    EXPECT_FALSE(pagina->rectFondoVentasDevolucion->isVisible());
    EXPECT_EQ(pagina->edtFolioVentaDevolucion->text(), "1");
}

// Tab past the last input of the page comes back to its first; backwards too. Tab past the last
// input of the sale search comes back to its first, never to the page behind it.
TEST_F(PaginaDevolucionesTecladoGuiTest, ElFocoDaLaVuelta)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("2"));
    pagina->btnConfirmarDevolucion->setFocus();
    QTest::keyClick(pagina->btnConfirmarDevolucion, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pagina->edtSerieVentaDevolucion);
    QTest::keyClick(pagina->edtSerieVentaDevolucion, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), pagina->btnConfirmarDevolucion);

    NuevaDevolucionDejandoAbierta(pagina);
    pagina->btnBuscarVentaDevolucion->click();
    ASSERT_TRUE(pagina->rectFondoVentasDevolucion->isVisible());
    pagina->btnAceptarRegistroVenta->setFocus();
    QTest::keyClick(pagina->btnAceptarRegistroVenta, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pagina->edtNoClienteFiltroBusqueda);
}

// From the sale taken to the next return, each step leaves the focus where the next key goes:
// the chosen line's quantity (typing replaces the proposed one), then, once the return is
// confirmed and its inputs are shut, "Nueva Devolución", whose Enter opens the folio box.
TEST_F(PaginaDevolucionesTecladoGuiTest, ElFocoSigueLaDevolucionHastaLaSiguiente)
{
    const auto foco = [] { return QApplication::focusWidget(); };
    const auto tecla = [&](Qt::Key k) { QTest::keyClick(foco(), k); };
    Tomar(QStringLiteral("1"));
    pagina->spdbtnBuscarArticulosDevolucion->setFocus();
    tecla(Qt::Key_Return);
    ASSERT_EQ(foco(), pagina->strgrdBuscarProductoVentaDev);
    tecla(Qt::Key_Return);
    ASSERT_FALSE(pagina->recFondoBusquedaProductosDev->isVisible());
    ASSERT_EQ(foco(), pagina->edtCantidadProductoDevoluciones);
    QTest::keyClicks(foco(), QStringLiteral("2"));
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "2");
    for (int i = 0; i < 10 && foco() != pagina->spdbtnAgregarProductoDevolucion; ++i)
        tecla(Qt::Key_Tab);
    tecla(Qt::Key_Return);
    ASSERT_EQ(pagina->strgrddevoluciones->rowCount(), 1) << Ultimo().toStdString();
    for (int i = 0; i < 10 && foco() != pagina->btnConfirmarDevolucion; ++i)
        tecla(Qt::Key_Tab);
    tecla(Qt::Key_Return);
    ASSERT_EQ(foco(), pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev);
    tecla(Qt::Key_Return);

    // 2 x 100 less 2 %: 196.
    EXPECT_EQ(Guardada(), "DC20|2|196.0|2.0");
    EXPECT_EQ(foco(), pagina->spdbtnNuevaDevolucion);
    tecla(Qt::Key_Return);
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "No aplica");
    EXPECT_EQ(foco(), pagina->edtSerieVentaDevolucion);
}

// On a 1366 x 768 screen the sale's lines show the product's whole name.
TEST_F(PaginaDevolucionesTecladoGuiTest, ProductosDeLaVentaDejanVerElNombre)
{
    bd.Ejecutar("UPDATE IdsArticulos SET Descripcion = 'Taza de cerámica esmaltada 350 ml' "
                "WHERE CIDProducto = 7");
    Tomar(QStringLiteral("1"));
    pagina->spdbtnBuscarArticulosDevolucion->click();
    QTableWidget* lineas = pagina->strgrdBuscarProductoVentaDev;
    ASSERT_TRUE(lineas->isVisible());
    const QString nombre = lineas->item(0, 1)->text();
    ASSERT_EQ(nombre, "Taza de cerámica esmaltada 350 ml");
    EXPECT_GE(lineas->columnWidth(1), lineas->fontMetrics().horizontalAdvance(nombre) + 8);
    const QRect celda = lineas->visualItemRect(lineas->item(0, 7));
    EXPECT_TRUE(lineas->viewport()->rect().contains(celda)) << "Total column out of sight";
}

}
