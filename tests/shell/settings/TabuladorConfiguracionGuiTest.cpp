#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "shell/settings/PaginaConfiguracion.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class TabuladorConfiguracionGuiTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        ventana.show();
        ventana.TabControl1->setCurrentWidget(Pagina());
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        ventana.Ocupado(false);
    }

    TPaginaConfiguracion* Pagina() const { return ventana.tbitemConfPrincipal; }

    QString Enfocado() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    }

    ContestadorMensajes mensajes;
};

// The page's inputs in the order Tab visits them; after the last Tab comes back to the first.
// They follow the page from top to bottom: the "Ticket" box right after the scale's test, the
// cut's sale details under "Buscar Imagen".
const char* const Orden[] = { "cbAlmacenSucursal", "cbNumeroCaja", "cmbCajaDevoluciones",
    "edtUrlBascula", "spdbtnBascula", "chbxTicketConf", "chbxRemisionConf", "cbTicketImpresora",
    "cbTipoFuenteTicket", "edtTamañoFuenteTicket", "btnFocusBuscarImagen",
    "chbxIncluirDetallesVentaCc", "chbxSincronizarVenta", "cmbPeriodoSincronizacion",
    "deFechaInicial", "btnFocusSincronizacionCompleta", "btnFocusGuardarConfiguracion",
    "cbAlmacenSucursal" };

TEST_F(TabuladorConfiguracionGuiTest, ElTabuladorRecorreLaPaginaYDaLaVuelta)
{
    Pagina()->cmbPeriodoSincronizacion->setCurrentText("Personalizado");
    ASSERT_TRUE(Pagina()->deFechaInicial->isEnabled());
    Pagina()->cbAlmacenSucursal->setFocus();
    ASSERT_EQ(Enfocado(), "cbAlmacenSucursal");
    for (size_t i = 1; i < std::size(Orden); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Enfocado(), QString::fromUtf8(Orden[i])) << "after " << Orden[i - 1];
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(Enfocado(), "btnFocusGuardarConfiguracion");
}

// While a modal covers the page its twins hide, and without a custom period the start date is
// off: Tab passes them by and comes back to the first input.
TEST_F(TabuladorConfiguracionGuiTest, CubiertaElTabuladorSaltaLosGemelosOcultos)
{
    Pagina()->CubiertaPorModal(true);
    ASSERT_FALSE(Pagina()->deFechaInicial->isEnabled());
    Pagina()->cmbPeriodoSincronizacion->setFocus();
    QTest::keyClick(Pagina()->cmbPeriodoSincronizacion, Qt::Key_Tab);
    EXPECT_EQ(Enfocado(), "cbAlmacenSucursal");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(Enfocado(), "cmbPeriodoSincronizacion");
}

struct CasoGemelo {
    const char* gemelo;
    QPushButton* TPaginaConfiguracion::*boton;
};

// Each twin's button is drawn darker while the twin has the focus and as it was before once Tab
// has moved on: no button keeps the focused look of a control it no longer is.
TEST_F(TabuladorConfiguracionGuiTest, CadaBotonMuestraElFocoSoloMientrasLoTiene)
{
    const CasoGemelo casos[] = {
        { "btnFocusBuscarImagen", &TPaginaConfiguracion::spdbtnSeleccionarImagenRemision },
        { "btnFocusSincronizacionCompleta", &TPaginaConfiguracion::spdbtnSincronizarConfig },
        { "btnFocusGuardarConfiguracion", &TPaginaConfiguracion::spdbtnGuardarConfiguracionDentro },
    };
    for (const CasoGemelo& caso : casos) {
        SCOPED_TRACE(caso.gemelo);
        QPushButton* boton = Pagina()->*caso.boton;
        auto* gemelo = Pagina()->findChild<QPushButton*>(caso.gemelo);
        ASSERT_NE(gemelo, nullptr);
        Pagina()->cbAlmacenSucursal->setFocus();
        const QImage antes = boton->grab().toImage();
        gemelo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(gemelo->hasFocus());
        EXPECT_NE(boton->grab().toImage(), antes) << "no focus mark";
        QTest::keyClick(gemelo, Qt::Key_Tab);
        ASSERT_FALSE(gemelo->hasFocus());
        EXPECT_EQ(boton->grab().toImage(), antes) << "the focus mark stays";
    }
}

// Enter on each twin clicks its button once, however long the key is held.
TEST_F(TabuladorConfiguracionGuiTest, EnterEnCadaGemeloActuaUnaVez)
{
    const CasoGemelo casos[] = {
        { "btnFocusBuscarImagen", &TPaginaConfiguracion::spdbtnSeleccionarImagenRemision },
        { "btnFocusGuardarConfiguracion", &TPaginaConfiguracion::spdbtnGuardarConfiguracionDentro },
        // Last: it opens the confirmation modal over the page.
        { "btnFocusSincronizacionCompleta", &TPaginaConfiguracion::spdbtnSincronizarConfig },
    };
    for (const CasoGemelo& caso : casos) {
        SCOPED_TRACE(caso.gemelo);
        auto* gemelo = Pagina()->findChild<QPushButton*>(caso.gemelo);
        ASSERT_NE(gemelo, nullptr);
        QSignalSpy clics(Pagina()->*caso.boton, &QPushButton::clicked);
        gemelo->setFocus();
        ASSERT_TRUE(gemelo->hasFocus());

        QTest::keyPress(gemelo, Qt::Key_Return);
        QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(gemelo, &repetida);
        QTest::keyRelease(gemelo, Qt::Key_Return);

        EXPECT_EQ(clics.count(), 1);
    }
}

// "Buscar Imagen" through its twin asks for the image and shows the chosen one.
TEST_F(TabuladorConfiguracionGuiTest, ElGemeloDeBuscarImagenMuestraLaImagenElegida)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("logo.png");
    QImage imagen(8, 4, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(ruta));
    mensajes.AgregarRuta(ruta);
    Pagina()->btnFocusBuscarImagen->setFocus();

    QTest::keyClick(Pagina()->btnFocusBuscarImagen, Qt::Key_Enter);

    EXPECT_EQ(Pagina()->ImgRemisionConf->pixmap().size(), QSize(8, 4));
    EXPECT_FALSE(Pagina()->LogoRemision.isEmpty());
}

}
