#include "PaginaDevolucionesPrueba.h"

#include <QApplication>
#include <QImage>
#include <QStackedWidget>
#include <QTest>

#include <vector>

namespace {

// The returns page shown in the window of a 1366 x 768 screen, with return DC 20 open: two of
// the five cups of sale A-1 at 100 less 2 %.
class PaginaDevolucionesFocoGuiTest : public PaginaDevolucionesGuiTest {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        ventana.resize(1366, 768);
        ventana.TabControl1->setCurrentWidget(pagina);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Tomar(QStringLiteral("1"));
        Devolver(QStringLiteral("2"));
        ASSERT_EQ(Guardada(), "DC20|1|196.0|2.0") << Ultimo().toStdString();
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }
    static void Tecla(Qt::Key tecla) { QTest::keyClick(Foco(), tecla); }

    TPanelConfirmacionDevolucion* panel = pagina->recFondoConfirmacionesDevolucion;
};

QImage Imagen(QWidget* control)
{
    return control->grab().toImage();
}

// Tab walks the page round from the sale's series; each control it stops at looks different
// while it holds the focus from when Tab has moved on.
TEST_F(PaginaDevolucionesFocoGuiTest, CadaControlMuestraSuFoco)
{
    pagina->strgrddevoluciones->setCurrentCell(0, 0);
    pagina->edtSerieVentaDevolucion->setFocus();
    QList<QWidget*> recorrido { Foco() };
    for (int i = 0; i < 40; ++i) {
        QWidget* control = Foco();
        const QImage enfocado = Imagen(control);
        Tecla(Qt::Key_Tab);
        EXPECT_NE(Imagen(control), enfocado)
            << control->objectName().toStdString() << " shows no focus mark";
        if (Foco() == recorrido.front())
            break;
        recorrido << Foco();
    }
    ASSERT_EQ(Foco(), recorrido.front()) << "Tab does not come back to the series";
    for (QWidget* control : { static_cast<QWidget*>(pagina->spdbtnBuscarArticulosDevolucion),
             static_cast<QWidget*>(pagina->btnEliminarDetalleDevolucion),
             static_cast<QWidget*>(pagina->btnConfirmarDevolucion),
             static_cast<QWidget*>(pagina->btnCancelarDevolucion),
             static_cast<QWidget*>(pagina->spdbtnNuevaDevolucion),
             static_cast<QWidget*>(pagina->spdbtnMuestraDevolucionesCargar) })
        EXPECT_TRUE(recorrido.contains(control)) << control->objectName().toStdString();
}

// The question's buttons show which of them Space answers.
TEST_F(PaginaDevolucionesFocoGuiTest, LaPreguntaMuestraSuFoco)
{
    pagina->btnConfirmarDevolucion->click();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_EQ(Foco(), panel->spdbtnAceptarConfirmacionesDev);
    for (QPushButton* boton :
        { panel->spdbtnAceptarConfirmacionesDev, panel->spdbtnCancelarConfirmacionesDev }) {
        const QImage enfocado = Imagen(boton);
        Tecla(Qt::Key_Tab);
        EXPECT_NE(Imagen(boton), enfocado) << boton->objectName().toStdString();
    }
}

// The keys that answer the question, from its default button ("Cancelar"): Space on it, Esc,
// or Tab to "Aceptar" and Space there.
struct CasoNueva {
    const char* nombre;
    std::vector<Qt::Key> teclas;
    bool deja; // the open return is left and the screen cleared
};

class NuevaConDevolucionAbiertaGuiTest : public PaginaDevolucionesFocoGuiTest,
                                         public ::testing::WithParamInterface<CasoNueva> { };

// With return DC 20 still open, starting a new one asks first, and a key pressed without
// thinking stays: the question opens on "Cancelar" and Esc answers it. Staying keeps DC 20 on
// the screen; "Aceptar" clears it and leaves it stored open, to be loaded again. The question
// opened on "Aceptar" and ignored Esc.
TEST_P(NuevaConDevolucionAbiertaGuiTest, PreguntaAntesDeLimpiar)
{
    const CasoNueva& caso = GetParam();
    pagina->spdbtnNuevaDevolucion->setFocus();
    Tecla(Qt::Key_Space);

    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->lblTituloConfirmacionesDev->text(), "Nueva Devolución");
    EXPECT_EQ(panel->lblConfirmacionDev->text(),
        "La devolución DC 20 sigue abierta, sin confirmar. ¿Desea dejarla abierta e iniciar una "
        "nueva devolución?");
    EXPECT_EQ(pagina->edtFolioDevolucion->text(), "20");
    ASSERT_EQ(Foco(), panel->spdbtnCancelarConfirmacionesDev);
    for (const Qt::Key tecla : caso.teclas)
        Tecla(tecla);

    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Guardada(), "DC20|1|196.0|2.0");
    if (!caso.deja) {
        EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "ABIERTA");
        EXPECT_EQ(pagina->edtFolioDevolucion->text(), "20");
        EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    } else {
        EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "No aplica");
        EXPECT_EQ(pagina->edtFolioDevolucion->text(), "");
        EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), 0);
        EXPECT_EQ(Foco(), pagina->edtSerieVentaDevolucion);
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, NuevaConDevolucionAbiertaGuiTest,
    ::testing::Values(CasoNueva { "EspacioSeQueda", { Qt::Key_Space }, false },
        CasoNueva { "EscSeQueda", { Qt::Key_Escape }, false },
        CasoNueva { "AceptarLaDeja", { Qt::Key_Tab, Qt::Key_Space }, true }),
    [](const auto& info) { return std::string(info.param.nombre); });

// A confirmed return is done with: Space on "Nueva Devolución" clears the screen at once.
TEST_F(PaginaDevolucionesFocoGuiTest, SinDevolucionAbiertaNoPregunta)
{
    pagina->btnConfirmarDevolucion->click();
    Aceptar();
    ASSERT_EQ(Guardada(), "DC20|2|196.0|2.0");
    ASSERT_EQ(Foco(), pagina->spdbtnNuevaDevolucion);

    Tecla(Qt::Key_Space);

    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "No aplica");
    EXPECT_EQ(Foco(), pagina->edtSerieVentaDevolucion);
}

}
