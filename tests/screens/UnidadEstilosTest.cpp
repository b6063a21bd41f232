/*
 * Checks the style procedures on real widgets, by the text of the sheet they leave and by pixels
 * grabbed from the rendered control, and then the helpers that steer keyboard focus. Case tables
 * hold plain function pointers that build and style a control, so one test body serves procedures
 * taking different widget types. The sheet's text matters as much as the look: applying a
 * procedure again, or going back from the focused look to the normal one, must reproduce it
 * exactly. The focus tests share a window that must be active before focus is moved.
 */
#include "screens/UnidadEstilos.h"

#include "core/EntornoApp.h"
#include "platform/ui/Foco.h"
#include "shell/login/EstilosLogin.h"
#include "shell/login/PaginaLogin.h"
#include "shell/unidadTovanel.h"

#include "support/Casos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Fits a control type to the one builder signature the case table stores. The widget has no
// parent, so the caller owns it; the test hands it to a unique_ptr.
template <class T> QWidget* Crear()
{
    return new T;
}

// A combo box builds its popup lazily, on first use; build it now so that only what a style
// procedure adds is counted.
QWidget* CrearCombo()
{
    auto* combo = new QComboBox;
    combo->view();
    return combo;
}

// Adapts a procedure that takes T* to the void(QWidget*) stored in the table. The static_cast is
// unchecked, so the row's builder must create a T or a class derived from it: a QTableWidget may
// go to the procedure for QTableView, while a plain QWidget may not go to one for QLabel.
template <class T, void (*Procedimiento)(T*)> void Aplicar(QWidget* control)
{
    Procedimiento(static_cast<T*>(control));
}

struct CasoProcedimiento : CasoTabla {
    QWidget* (*crear)();
    void (*aplicar)(QWidget*);
    const char* color; // one colour the procedure writes
};

// Colours are written alpha first and in lower case, as the sheet must contain them, because the
// search is case-sensitive: #ff50b3eb is opaque and #00000000 fully transparent.
const CasoProcedimiento Procedimientos[] = {
    { { "AplicarEstiloFondoPanel" }, Crear<QFrame>, Aplicar<QWidget, AplicarEstiloFondoPanel>,
        "#ffd9e0e7" },
    { { "AplicarEstiloBotonAzul" }, Crear<QWidget>, Aplicar<QWidget, AplicarEstiloBotonAzul>,
        "#ff50b3eb" },
    { { "AplicarTinteAzul" }, Crear<QPushButton>, Aplicar<QAbstractButton, AplicarTinteAzul>,
        "#ff0000ff" },
    { { "AplicarTinteRojo" }, Crear<QPushButton>, Aplicar<QAbstractButton, AplicarTinteRojo>,
        "#ffff0000" },
    { { "AplicarEstiloEtiquetaBlanca" }, Crear<QLabel>,
        Aplicar<QLabel, AplicarEstiloEtiquetaBlanca>, "#ffffffff" },
    { { "AplicarEstiloBotonAceptar" }, Crear<QWidget>, Aplicar<QWidget, AplicarEstiloBotonAceptar>,
        "#ff2c9ad9" },
    { { "AplicarEstiloBotonAceptarEnfocado" }, Crear<QWidget>,
        Aplicar<QWidget, AplicarEstiloBotonAceptarEnfocado>, "#ff2388c1" },
    { { "AplicarEstiloBotonCancelar" }, Crear<QWidget>,
        Aplicar<QWidget, AplicarEstiloBotonCancelar>, "#ffff5b57" },
    { { "AplicarEstiloBotonCancelarEnfocado" }, Crear<QWidget>,
        Aplicar<QWidget, AplicarEstiloBotonCancelarEnfocado>, "#ffbd2130" },
    { { "AplicarFondoEdit" }, Crear<QLineEdit>, Aplicar<QWidget, AplicarFondoEdit>, "#fff5f5dc" },
    { { "AplicarFondoEditGris" }, Crear<QLineEdit>, Aplicar<QLineEdit, AplicarFondoEditGris>,
        "#fff2f2f2" },
    { { "AplicarFondoMemo" }, Crear<QPlainTextEdit>, Aplicar<QPlainTextEdit, AplicarFondoMemo>,
        "#fff5f5dc" },
    { { "AplicarFondoCombo" }, CrearCombo, Aplicar<QComboBox, AplicarFondoCombo>, "#fff5f5dc" },
    { { "AplicarEstiloMensajeExito" }, Crear<QLabel>, Aplicar<QLabel, AplicarEstiloMensajeExito>,
        "#ff008000" },
    { { "AplicarEstiloMensajeError" }, Crear<QLabel>, Aplicar<QLabel, AplicarEstiloMensajeError>,
        "#ffff0000" },
    { { "AplicarEstiloLinea" }, Crear<QFrame>, Aplicar<QFrame, AplicarEstiloLinea>, "#ff2c9ad9" },
    { { "AplicarEstiloEncabezadoGrid" }, Crear<QTableWidget>,
        Aplicar<QTableView, AplicarEstiloEncabezadoGrid>, "#ff50b3eb" },
    { { "AplicarEstiloMarcoModal" }, Crear<QWidget>, Aplicar<QWidget, AplicarEstiloMarcoModal>,
        "#ff126fa4" },
    { { "AplicarEstiloFondoNegro" }, Crear<QWidget>, Aplicar<QWidget, AplicarEstiloFondoNegro>,
        "#ff000000" },
    { { "AplicarEstiloFondoBlanco" }, Crear<QWidget>, Aplicar<QWidget, AplicarEstiloFondoBlanco>,
        "#ffffffff" },
    { { "AplicarEstiloFondoTransparente" }, Crear<QWidget>,
        Aplicar<QWidget, AplicarEstiloFondoTransparente>, "#00000000" },
    { { "AplicarEstiloBotonGris" }, Crear<QWidget>, Aplicar<QWidget, AplicarEstiloBotonGris>,
        "#ff6c757d" },
    { { "AplicarRellenoNegro" }, Crear<QWidget>, Aplicar<QWidget, AplicarRellenoNegro>,
        "#ff000000" },
    { { "AplicarFondoComboAzul" }, CrearCombo, Aplicar<QComboBox, AplicarFondoComboAzul>,
        "#ff126fa4" },
};

class ProcedimientoEstiloTest : public ::testing::TestWithParam<CasoProcedimiento> { };

// Counts QObjects at any depth, not just widgets, so a layout, event filter or overlay parented to
// the control would also raise the number.
qsizetype Descendientes(const QWidget* control)
{
    return control->findChildren<QObject*>().size();
}

TEST_P(ProcedimientoEstiloTest, AplicarDosVecesNoCambiaNadaNiAgregaControles)
{
    const CasoProcedimiento& caso = GetParam();
    std::unique_ptr<QWidget> control(caso.crear());
    // The rule's selector quotes the object name, so the name has to be set before the procedure
    // runs.
    control->setObjectName("ctlPrueba");
    control->resize(200, 60);
    // Polishing may itself create helper objects; doing it before the count keeps them out of the
    // comparison.
    control->ensurePolished();
    const qsizetype antes = Descendientes(control.get());

    caso.aplicar(control.get());
    control->grab();
    const QString hoja = control->styleSheet();
    EXPECT_TRUE(hoja.contains(caso.color)) << hoja.toStdString();
    // The control starts with an empty sheet, so the procedure's own rule must be the first text
    // in it.
    EXPECT_TRUE(hoja.startsWith("*[objectName=\"ctlPrueba\"]")) << hoja.toStdString();

    caso.aplicar(control.get());
    control->grab();
    EXPECT_EQ(control->styleSheet(), hoja);
    EXPECT_EQ(Descendientes(control.get()), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Estilos, ProcedimientoEstiloTest, ::testing::ValuesIn(Procedimientos), NombreCaso);

// Two fills go one after the other onto a panel that already has a rule for labels. The label rule
// must stay at the front, the second fill must win over the black one, and the child's own sheet
// must stay empty.
TEST(UnidadEstilosTest, LaReglaNoAlcanzaALosHijosYConservaLasDemasReglas)
{
    QWidget panel;
    panel.setObjectName("recPanel");
    panel.setStyleSheet("QLabel { font-weight: bold; }");
    auto* hijo = new QWidget(&panel);
    hijo->setObjectName("recHijo");
    hijo->setAttribute(Qt::WA_StyledBackground, true);
    panel.resize(100, 100);
    // The child covers pixels 25 to 74 both ways, so (10, 10) samples the panel alone and (50, 50)
    // samples inside the child.
    hijo->setGeometry(25, 25, 50, 50);

    AplicarEstiloFondoNegro(&panel);
    AplicarEstiloFondoPanel(&panel);
    const QImage imagen = panel.grab().toImage();

    EXPECT_TRUE(panel.styleSheet().startsWith("QLabel { font-weight: bold; }"));
    EXPECT_EQ(imagen.pixelColor(10, 10), QColor(0xD9, 0xE0, 0xE7));
    // The child paints nothing of its own: the parent's fill shows through, not a second fill.
    EXPECT_EQ(imagen.pixelColor(50, 50), QColor(0xD9, 0xE0, 0xE7));
    EXPECT_TRUE(hijo->styleSheet().isEmpty());
}

// A grid's scroll bar is flat: the handle in one colour at the top of the groove and no arrow
// button at its end.
TEST(UnidadEstilosTest, LaRejillaLlevaBarrasPlanasSinFlechas)
{
    // A hundred rows cannot fit in 200 pixels of height, so the vertical bar is needed and its
    // handle stays short.
    QTableWidget rejilla(100, 3);
    rejilla.setObjectName("strgrdPrueba");
    AplicarEstiloEncabezadoGrid(&rejilla);
    rejilla.resize(300, 200);
    rejilla.grab();
    QScrollBar* barra = rejilla.verticalScrollBar();
    // The grid itself is never shown, so isVisible() would be false here even with the bar in use.
    ASSERT_TRUE(barra->isVisibleTo(&rejilla));
    const QImage imagen = barra->grab().toImage();

    EXPECT_EQ(barra->width(), 14);
    // Column 7 is the middle of the 14-pixel bar. With the grid scrolled to the top, row 8 lies on
    // the handle, and the third row from the bottom is where an arrow button would be; the
    // groove's colour must appear there.
    EXPECT_EQ(imagen.pixelColor(7, 8), QColor(0xA9, 0xB7, 0xC6));
    EXPECT_EQ(imagen.pixelColor(7, imagen.height() - 3), QColor(0xE9, 0xED, 0xF1));
}

TEST(UnidadEstilosTest, ElEnfoqueConservaElRadioYVolverDejaLaHojaComoEstaba)
{
    QWidget rectangulo;
    rectangulo.setObjectName("recAceptar");
    AplicarEstiloBotonAceptar(&rectangulo);
    const QString normal = rectangulo.styleSheet();

    AplicarEstiloBotonAceptarEnfocado(&rectangulo);
    EXPECT_TRUE(rectangulo.styleSheet().contains("border-radius: 4px"))
        << rectangulo.styleSheet().toStdString();
    EXPECT_TRUE(rectangulo.styleSheet().contains("#ff126fa4"));
    EXPECT_FALSE(rectangulo.styleSheet().contains("#ff50b3eb"));

    AplicarEstiloBotonAceptar(&rectangulo);
    EXPECT_EQ(rectangulo.styleSheet(), normal);
}

struct CasoColor : CasoTabla {
    QWidget* (*montar)(); // a styled widget of 100 x 40, or its parent
    QColor centro; // the pixel at its centre
};

const CasoColor Colores[] = {
    { { "FondoPanel" },
        [] {
            auto* w = new QWidget;
            AplicarEstiloFondoPanel(w);
            return w;
        },
        QColor(0xD9, 0xE0, 0xE7) },
    { { "FondoEditConNombreNoAscii" },
        [] {
            auto* w = new QLineEdit;
            // The ñ has to survive into the selector; if the rule did not match this name, the
            // edit would keep its default background and the pixel would differ.
            w->setObjectName("edtTamañoFuenteTicket");
            AplicarFondoEdit(w);
            return static_cast<QWidget*>(w);
        },
        QColor(0xF5, 0xF5, 0xDC) },
    { { "Linea" },
        [] {
            auto* w = new QFrame;
            w->setFrameShape(QFrame::HLine);
            // As thick as the 40-pixel height the test gives the frame, so the sampled centre lies
            // on the line.
            w->setLineWidth(40);
            AplicarEstiloLinea(w);
            return static_cast<QWidget*>(w);
        },
        QColor(0x2C, 0x9A, 0xD9) },
    { { "FondoTransparenteDejaVerAlPadre" },
        [] {
            auto* padre = new QWidget;
            AplicarEstiloBotonGris(padre);
            auto* hijo = new QWidget(padre);
            // Same size as the parent after the test's resize, so the sampled pixel lies under the
            // child and shows the parent's grey only if the child leaves it unpainted.
            hijo->setGeometry(0, 0, 100, 40);
            AplicarEstiloFondoTransparente(hijo);
            return padre;
        },
        QColor(0x6C, 0x75, 0x7D) },
};

class ColorEstiloTest : public ::testing::TestWithParam<CasoColor> { };

TEST_P(ColorEstiloTest, ElColorLlegaAlDibujo)
{
    std::unique_ptr<QWidget> control(GetParam().montar());
    control->resize(100, 40);
    EXPECT_EQ(control->grab().toImage().pixelColor(50, 20), GetParam().centro);
}

INSTANTIATE_TEST_SUITE_P(Estilos, ColorEstiloTest, ::testing::ValuesIn(Colores), NombreCaso);

// The open list of a pale combo shows its current item in blue, even when it is the only one.
TEST(UnidadEstilosTest, LaListaDeUnComboPalidoMarcaSuElementoActualEnAzul)
{
    QComboBox combo;
    combo.setObjectName("cbConcepto");
    combo.addItem("Retiro de efectivo");
    AplicarFondoCombo(&combo);
    combo.resize(240, 30);
    combo.show();
    combo.showPopup();
    QAbstractItemView* lista = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));

    const QImage imagen = lista->viewport()->grab().toImage();
    const QRect fila = lista->visualRect(lista->model()->index(0, 0));
    // Right of the text, inside the row.
    EXPECT_EQ(imagen.pixelColor(imagen.width() - 5, fila.center().y()), QColor(0x2C, 0x9A, 0xD9));
    combo.hidePopup();
}

TEST(UnidadEstilosTest, EtiquetaBlancaPoneElTextoEnBlanco)
{
    QLabel etiqueta("Total");
    AplicarEstiloMensajeError(&etiqueta);
    AplicarEstiloEtiquetaBlanca(&etiqueta);
    // The label is never shown, so it is polished by hand for the sheet to reach the palette and
    // font read below.
    etiqueta.ensurePolished();
    EXPECT_EQ(etiqueta.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(etiqueta.font().pixelSize(), 19);
}

// A shown, active window holding a dialog panel, for focus tests.
class VentanaFoco : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&ventana);
        // Created before the panel's inputs, so in Qt's default tab order it is the next stop
        // after edtTres and the one before edtUno. Focus that escaped the panel in either
        // direction would land here.
        detras = new QLineEdit(&ventana);
        detras->setObjectName("edtDetras");
        panel = new QWidget(&ventana);
        panel->setObjectName("recPanel");
        auto* filas = new QVBoxLayout(panel);
        for (const char* nombre : { "edtUno", "edtDos", "edtTres" }) {
            auto* entrada = new QLineEdit(panel);
            entrada->setObjectName(nombre);
            filas->addWidget(entrada);
            entradas << entrada;
        }
        layout->addWidget(panel);
        layout->addWidget(detras);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    QWidget ventana;
    QWidget* panel = nullptr;
    QLineEdit* detras = nullptr;
    QList<QWidget*> entradas;
};

struct CasoCiclo : CasoTabla {
    int oculta; // index of an input hidden first, or -1
    int desde;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    int hasta;
    int vuelta = 0; // where Tab from the last goes
};

// Positions are indexes into the three inputs. With 0 hidden, Tab from 2 wraps to 0, skips it and
// lands on 1. With a return index of 1, Tab from 2 goes to 1, yet Backtab from 1 still goes up to
// 0, so the index does not shorten the backward path. If input 1 is hidden as well, the search
// moves on to 2, where the focus already was.
const CasoCiclo Ciclos[] = {
    { { "TabDesdeLaUltimaVuelveALaPrimera" }, -1, 2, Qt::Key_Tab, Qt::NoModifier, 0 },
    { { "BacktabDesdeLaPrimeraVaALaUltima" }, -1, 0, Qt::Key_Backtab, Qt::NoModifier, 2 },
    { { "ShiftTabDesdeLaPrimeraVaALaUltima" }, -1, 0, Qt::Key_Tab, Qt::ShiftModifier, 2 },
    { { "TabEnMedioSigueElOrden" }, -1, 0, Qt::Key_Tab, Qt::NoModifier, 1 },
    { { "TabSaltaLaPrimeraOculta" }, 0, 2, Qt::Key_Tab, Qt::NoModifier, 1 },
    { { "BacktabSaltaLaUltimaOculta" }, 2, 0, Qt::Key_Backtab, Qt::NoModifier, 1 },
    { { "TabDesdeLaUltimaVuelveALaDeVuelta" }, -1, 2, Qt::Key_Tab, Qt::NoModifier, 1, 1 },
    { { "BacktabDesdeLaDeVueltaSubeALaPrimera" }, -1, 1, Qt::Key_Backtab, Qt::NoModifier, 0, 1 },
    { { "TabDesdeLaUltimaSaltaLaDeVueltaOculta" }, 1, 2, Qt::Key_Tab, Qt::NoModifier, 2, 1 },
};

class CicloFocoTest : public VentanaFoco, public ::testing::WithParamInterface<CasoCiclo> { };

TEST_P(CicloFocoTest, ElFocoNoSaleDelDialogo)
{
    const CasoCiclo& caso = GetParam();
    InstalarCicloFoco(panel, entradas, caso.vuelta);
    // Hidden after the cycle is installed: visibility has to be looked up when the key arrives,
    // not when the list is handed over.
    if (caso.oculta >= 0)
        entradas[caso.oculta]->hide();
    entradas[caso.desde]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), entradas[caso.desde]);

    QTest::keyClick(entradas[caso.desde], caso.tecla, caso.modificadores);

    EXPECT_EQ(QApplication::focusWidget(), entradas[caso.hasta]);
}

INSTANTIATE_TEST_SUITE_P(Foco, CicloFocoTest, ::testing::ValuesIn(Ciclos), NombreCaso);

struct CasoGemelo : CasoTabla {
    void (*enlazar)(QWidget*, const QList<QWidget*>&);
    void (*normal)(QWidget*);
    void (*enfocado)(QWidget*);
};

const CasoGemelo Gemelos[] = {
    { { "Aceptar" }, EnlazarGemeloAceptar, AplicarEstiloBotonAceptar,
        AplicarEstiloBotonAceptarEnfocado },
    { { "Cancelar" }, EnlazarGemeloCancelar, AplicarEstiloBotonCancelar,
        AplicarEstiloBotonCancelarEnfocado },
};

class GemeloFocoTest : public VentanaFoco, public ::testing::WithParamInterface<CasoGemelo> { };

// The style sheet that `procedimientos`, in order, give a fresh rectangle of that name.
QString HojaTras(std::initializer_list<void (*)(QWidget*)> procedimientos, const QString& nombre)
{
    QWidget referencia;
    // The sheet names its widget, so the reference must carry the same name as the one it is
    // compared with.
    referencia.setObjectName(nombre);
    for (auto procedimiento : procedimientos)
        procedimiento(&referencia);
    return referencia.styleSheet();
}

TEST_P(GemeloFocoTest, ElRectanguloSeResaltaConElFocoDeSuGemelo)
{
    const CasoGemelo& caso = GetParam();
    auto* rectangulo = new QWidget(panel);
    rectangulo->setObjectName("recBoton");
    caso.normal(rectangulo);
    // A child added to a window already on screen stays hidden until it is shown, and the twin
    // looks for a visible rectangle.
    rectangulo->show();
    auto* gemelo = new QPushButton(panel);
    gemelo->setObjectName("btnFocusBoton");
    gemelo->show();
    caso.enlazar(gemelo, { rectangulo });

    gemelo->setFocus();
    EXPECT_EQ(rectangulo->styleSheet(), HojaTras({ caso.normal, caso.enfocado }, "recBoton"));
    entradas[0]->setFocus();
    EXPECT_EQ(rectangulo->styleSheet(), HojaTras({ caso.normal }, "recBoton"));
}

INSTANTIATE_TEST_SUITE_P(Foco, GemeloFocoTest, ::testing::ValuesIn(Gemelos), NombreCaso);

// The first rectangle in the list is never shown and the second is, so the highlight must pass
// over the first, leaving its sheet untouched, and go to the second.
TEST_F(VentanaFoco, ElGemeloDeDosBotonesResaltaElPrimeroVisible)
{
    auto* abrir = new QWidget(panel);
    abrir->setObjectName("trectbtnModoGerente");
    auto* cerrar = new QWidget(panel);
    cerrar->setObjectName("trectbtnCerrarModoGerente");
    AplicarEstiloBotonAceptar(abrir);
    AplicarEstiloBotonAceptar(cerrar);
    const QString normalAbrir = abrir->styleSheet();
    cerrar->show();
    auto* gemelo = new QPushButton(panel);
    gemelo->show();
    EnlazarGemeloAceptar(gemelo, { abrir, cerrar });

    gemelo->setFocus();

    EXPECT_EQ(cerrar->styleSheet(),
        HojaTras({ AplicarEstiloBotonAceptar, AplicarEstiloBotonAceptarEnfocado },
            "trectbtnCerrarModoGerente"));
    EXPECT_EQ(abrir->styleSheet(), normalAbrir);
}

TEST(UnidadEstilosTest, AplicarEstilosDaFondoALasCredencialesDelLogin)
{
    EntornoApp entorno;
    TfrmTovanel ventana;
    QLineEdit* credenciales[]
        = { ventana.tbitemLoginPage->EditUsuario, ventana.tbitemLoginPage->EditPass };
    // The credentials are already styled once the window is built; these sheets are the state that
    // AplicarEstilos must leave unchanged.
    QStringList hojas;
    for (QLineEdit* edit : credenciales) {
        EXPECT_TRUE(edit->styleSheet().contains("#fff5f5dc")) << edit->objectName().toStdString();
        hojas << edit->styleSheet();
    }

    AplicarEstilos();

    EXPECT_EQ(QStringList({ credenciales[0]->styleSheet(), credenciales[1]->styleSheet() }), hojas);
}

}

// Rows count from 0. With the second item current (1), the list opens on 1, and Down then Enter
// choose 2; with none (-1), it opens on 0 and they choose 1.
struct CasoListaCombo : CasoTabla {
    int actual; // -1: none
    int resaltada;
    int elegida; // after Down and Enter
};

const CasoListaCombo CasosListaCombo[] = {
    { { "Primero" }, 0, 0, 1 },
    { { "Segundo" }, 1, 1, 2 },
    // Before: nothing highlighted, and Down took "Dos" unseen.
    { { "Ninguno" }, -1, 0, 1 },
};

class ListaComboTest : public ::testing::TestWithParam<CasoListaCombo> { };

// Opened from the keyboard, the list shows its current item in blue (the first without one),
// and Down then Enter take the item after it.
TEST_P(ListaComboTest, AbreConElActualResaltadoYAbajoTomaElSiguiente)
{
    const CasoListaCombo& caso = GetParam();
    QComboBox combo;
    combo.setObjectName("cbConcepto");
    combo.addItems({ "Uno", "Dos", "Tres" });
    AplicarFondoCombo(&combo);
    combo.setCurrentIndex(caso.actual);
    combo.resize(240, 30);
    combo.show();
    combo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    combo.setFocus();

    // Space opens the list of a combo that is not editable, so the test takes the keyboard path
    // instead of calling showPopup().
    QTest::keyClick(&combo, Qt::Key_Space);
    QAbstractItemView* lista = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    const QImage imagen = lista->viewport()->grab().toImage();
    // Looks at each of the three rows, so a second highlighted row fails as well as a missing one.
    // The sample is 5 pixels from the right edge, clear of the short texts.
    for (int fila = 0; fila < 3; ++fila) {
        const QRect zona = lista->visualRect(lista->model()->index(fila, 0));
        const bool azul
            = imagen.pixelColor(imagen.width() - 5, zona.center().y()) == QColor(0x2C, 0x9A, 0xD9);
        EXPECT_EQ(azul, fila == caso.resaltada) << fila;
    }
    // The open list takes the focus, so the keys go to whichever widget has it and not straight to
    // the combo.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(combo.currentIndex(), caso.elegida);
}

INSTANTIATE_TEST_SUITE_P(Casos, ListaComboTest, ::testing::ValuesIn(CasosListaCombo), NombreCaso);
