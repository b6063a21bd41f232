/*
 * Exercises what the agile sale page does with a code typed in its entry: store lines, open the
 * list of matches or the variant choice, or refuse with a message. One fixture adds products,
 * packages, a variant and label settings to the station's own, and the tests feed codes through
 * Capturar or real key presses. Stored lines are read back from the order detail table and checked
 * along with those in memory and on screen. The last part judges the tiles by pixels grabbed from
 * the screen and needs an active window with keyboard focus.
 */
#include "EstacionVentaAgil.h"

#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "sales/VentaEnCurso.h"
#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/PaginaVentas.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace {

// Besides the agile station's products: the variant "CAM-R-M" (Rojo/Mediana) of product 40
// "Camisa" 120.00; the packages "KIT1" (one P12, sold as one line of its own at 80.00) and "KIT2"
// (one P11 and two P12, a line each); warehouse 3 reading "EAN-13" labels of prefix 20, mask
// CCCCCCWWWWWWD, 3 weight decimals, with product 200012 at 120.00; and two products answering to
// "P15".
class EntradaVentaAgil : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        // P16 carries P15 as its barcode, so a search for P15 matches both products. The cheese
        // has ID 17 but CIDProducto 200012, and the stored line holds the latter.
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, Existencia) VALUES "
                    "(40, 40, 'CAM', '', 'Camisa', 'PZA', 120, 1, 0, 2), "
                    "(15, 15, 'P15', '', 'Pinza', 'PZA', 30, 1, 0, 0), "
                    "(16, 16, 'P16', 'P15', 'Pinza chica', 'PZA', 20, 1, 0, 0), "
                    "(17, 200012, '200012', '', 'Queso', 'KG', 120, 1, 0, 0)");
        bd.Ejecutar("INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristicaServidor, "
                    "IdProducto, NumeroProducto, NumeroProductoCaracteristica, "
                    "DescripcionCaracteristica1, DescripcionCaracteristica2, "
                    "DescripcionCaracteristica3) VALUES (500, 40, 'CAM', 'CAM-R-M', 'Rojo', "
                    "'Mediana', '')");
        // KIT1 has a price of its own, 80, which is charged in place of its component's 50. KIT2
        // has price 0 and is charged by its components: 1 x 100 + 2 x 50 = 200.
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                    "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, "
                    "DefinirCamposExtra) VALUES (1, 'KIT1', 'Kit uno', 1, '-1', 80, 0, 'True'), "
                    "(2, 'KIT2', 'Kit dos', 1, '-1', 0, 0, 'False')");
        bd.Ejecutar(
            "INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, IdPaqueteServidor, "
            "IdProducto, Cantidad, PrecioUnitario) VALUES (111, 1, 12, 1, 50), (211, 2, 11, "
            "1, 100), (212, 2, 12, 2, 50)");
        // The mask splits 2000120012505 into product 200012, weight 001250 and a last digit 5.
        // Three weight decimals make 1.250 kg, and at 120 per kg the line totals 150. The prefix
        // 20 is also the start of the six product digits.
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "Prefijo, TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, "
                    "DigitoVerificador, Mascara, NumeroDecimalesPrecio, NumeroDecimalesPeso, "
                    "IdUnidadMedida, ClaveUnidad, FactorConversionUnidad, IdEmpresa) VALUES (1, 3, "
                    "'20', 'EAN-13', 0, 1, 0, '', 'CCCCCCWWWWWWD', 0, 3, 0, 'KG', 1, 1)");
    }

    QStringList LineasGuardadas() const
    {
        // IFNULL turns unset columns into 0 or an empty text, so a row can be compared as plain
        // text with its six parts. The expected lists depend on the order by ID.
        return bd.Filas("SELECT IFNULL(IDPRoducto, 0), Cantidad, IFNULL(IdPaquete, 0), "
                        "IFNULL(IdProdCaracteristica, 0), IFNULL(ObservacionesDetalle, ''), Total "
                        "FROM IdsPedidosDetalle ORDER BY ID");
    }

    ContestadorMensajes mensajes;
};

struct CasoEntrada : CasoTabla {
    const char* texto;
    // Stored lines: product|quantity|package|variant|notes|total, joined by ";".
    const char* lineas;
    const char* total; // lblTotalVentaAgil
};

// A leading 2* multiplies each component: 2*KIT2 gives 1 x 2 of product 11 at 100 and 2 x 2 of
// product 12 at 50, 200 each and 400 in all. KIT1, sold as one line, stores product 0 and is known
// by its package number.
const CasoEntrada CasosEntrada[] = {
    { { "CodigoDeVariante" }, "CAM-R-M", "40|1|0|500|Rojo/Mediana/|120", "$120.00 MXN" },
    { { "PaqueteDeUnaLinea" }, "KIT1", "0|1|1|0|Paquete |80", "$80.00 MXN" },
    { { "PaqueteDeComponentes" }, "2*KIT2", "11|2|2|0|Paquete |200;12|4|2|0|Paquete |200",
        "$400.00 MXN" },
    { { "EtiquetaDeBascula" }, "2000120012505", "200012|1.25|0|0||150", "$150.00 MXN" },
};

class EntradaVentaAgilTest : public EntradaVentaAgil,
                             public ::testing::WithParamInterface<CasoEntrada> { };

TEST_P(EntradaVentaAgilTest, CadaCodigoLlegaASusLineas)
{
    const CasoEntrada& c = GetParam();
    Capturar(c.texto);

    const QStringList esperadas = QString::fromUtf8(c.lineas).split(';');
    EXPECT_EQ(LineasGuardadas(), esperadas);
    EXPECT_EQ(Pagina()->Venta().DetallesVentaAgil.size(), std::size_t(esperadas.size()));
    EXPECT_EQ(TextosLineas().size(), esperadas.size());
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), QString::fromUtf8(c.total));
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "");
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaVentaAgilTest, ::testing::ValuesIn(CasosEntrada), NombreCaso);

class EntradaVentaAgilGuiTest : public EntradaVentaAgil { };

TEST_F(EntradaVentaAgilGuiTest, VariosProductosConElMismoCodigoAbrenLaLista)
{
    Capturar("P15");

    TModalBusquedaArticulo* lista = ventana.tbitemMainPos->trectBusquedaArticulo;
    EXPECT_TRUE(lista->isVisible());
    EXPECT_TRUE(lista->FormaMismoCodigo());
    ASSERT_EQ(lista->Productos.size(), 2u);
    EXPECT_EQ(lista->Productos[0].NumeroProducto, "P15");
    EXPECT_EQ(lista->Productos[1].NumeroProducto, "P16");
    EXPECT_EQ(LineasGuardadas(), QStringList());
    EXPECT_EQ(Ventas(), QStringList());

    // Row 1 is P16. The button puts its code back in the entry, and the capture that follows
    // stores the line; P16 matches a single product, so that capture needs no list.
    lista->strgrdBusquedaArticulo->selectRow(1);
    lista->spdbtnAgregarProductoEncontrado->click();
    EXPECT_TRUE(lista->isHidden());
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "P16");
    Capturar(Pagina()->edtProductoVentaAgil->text());
    EXPECT_EQ(LineasGuardadas(), QStringList({ "16|1|0|0||20" }));
}

// P16 "Pinza chica" (barcode P15) is of a category sold only from 08:00 to 10:00: picked from the
// list of "P15" at 12:00 it is refused with its category's message, and nothing is stored.
TEST_F(EntradaVentaAgilGuiTest, ElHorarioSeRevisaConElProductoElegidoDeLaLista)
{
    // Only P16 gets the category here, so the refusal has to come from the product picked and not
    // from the first one that answers to the code.
    bd.Ejecutar("UPDATE IdsArticulos SET IdCategoria = 4 WHERE CIDProducto = 16");
    bd.Ejecutar("INSERT INTO IdsCategoriasHorarios (IdCategoria, Lun, Mar, Mie, Jue, Vie, Sab, "
                "Dom, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, Horario3, Mensaje, "
                "Baja) VALUES (4, '-1', '-1', '-1', '-1', '-1', '-1', '-1', 'True', '08:00:00', "
                "'10:00:00', 'False', 'False', 'Día seco', 0)");
    // The fixed clock stands two hours past the end of the one enabled schedule. All seven days
    // are on, so the weekday plays no part.
    const TRelojFijo reloj(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    Capturar("P15");
    TModalBusquedaArticulo* lista = ventana.tbitemMainPos->trectBusquedaArticulo;
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(lista->Productos.size(), 2u);
    ASSERT_EQ(lista->Productos[1].NumeroProducto, "P16");
    lista->strgrdBusquedaArticulo->selectRow(1);
    lista->spdbtnAgregarProductoEncontrado->click();

    Capturar(Pagina()->edtProductoVentaAgil->text());

    EXPECT_EQ(Pagina()->lblMensajeVentaAgil->text(), QString::fromUtf8("Día seco"));
    EXPECT_EQ(LineasGuardadas(), QStringList());
    EXPECT_EQ(Ventas(), QStringList());
    EXPECT_TRUE(TextosLineas().isEmpty());
}

TEST_F(EntradaVentaAgilGuiTest, UnaEtiquetaDeProductoDesconocidoNoAgregaNada)
{
    Capturar("2000990012505");

    EXPECT_EQ(LineasGuardadas(), QStringList());
    EXPECT_EQ(Ventas(), QStringList());
    EXPECT_TRUE(TextosLineas().isEmpty());
}

TEST_F(EntradaVentaAgilGuiTest, UnProductoConVariantesAbreLaEleccion)
{
    bd.Ejecutar("INSERT INTO IdsExistenciaCaracteristicas (IdProductoCaracteristica, IdAlmacen, "
                "Existencia, IdEmpresa) VALUES (500, 3, 5, 1)");
    Capturar("CAM");

    TModalCapasCaracteristicas* eleccion = Pagina()->recCapasCaracteristicas;
    EXPECT_TRUE(eleccion->isVisible());
    EXPECT_EQ(LineasGuardadas(), QStringList());

    // The choice is passed straight to AgregarLineas instead of being typed in the grid. Two at
    // 120 make 240, and Texto becomes the line's notes as given, last slash included.
    std::vector<TLineaElegida> elegidas(1);
    elegidas[0].IdProducto = 40;
    elegidas[0].IdCaracteristica = 500;
    elegidas[0].Cantidad = 2;
    elegidas[0].Texto = "Rojo/Mediana/";
    const TRespuesta r = eleccion->AgregarLineas(elegidas);

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(LineasGuardadas(), QStringList({ "40|2|0|500|Rojo/Mediana/|240" }));
    EXPECT_EQ(TextosLineas().size(), 1);
}

TEST_F(EntradaVentaAgilGuiTest, UnaEleccionRechazadaNoDejaLineasEnMemoria)
{
    Capturar("P11");
    ASSERT_EQ(TextosLineas().size(), 1);
    // Kept from before the refused choice: a total already raised by its first item would differ
    // from this one.
    const double totalAntes = Pagina()->Venta().PedidoVentaAgil.ImporteTotal;

    // The second choice names a product that no longer exists: the whole choice is refused.
    std::vector<TLineaElegida> elegidas(2);
    elegidas[0].IdProducto = 40;
    elegidas[0].IdCaracteristica = 500;
    elegidas[0].Cantidad = 1;
    elegidas[1].IdProducto = 999;
    elegidas[1].Cantidad = 1;
    const TRespuesta r = Pagina()->recCapasCaracteristicas->AgregarLineas(elegidas);

    EXPECT_EQ(r.IdRespuesta, -1);
    // A line left over from the valid first choice would be a second entry here. The ASSERT also
    // guards the index below.
    ASSERT_EQ(Pagina()->Venta().DetallesVentaAgil.size(), 1u);
    EXPECT_EQ(Pagina()->Venta().DetallesVentaAgil[0].IdProducto, 11);
    EXPECT_EQ(Pagina()->Venta().PedidoVentaAgil.ImporteTotal, totalAntes);
}

}

namespace {

// A code that no product, variant, package or scale label takes.
struct CasoDesconocido : CasoTabla {
    const char* texto;
};

const CasoDesconocido CasosDesconocido[] = {
    { { "CodigoSinProducto" }, "ZZZ9" },
    { { "CantidadYCodigoSinProducto" }, "3*ZZZ9" },
    // Prefix and mask of the warehouse's labels, but no product 999999.
    { { "EtiquetaDeProductoInexistente" }, "2099999001250" },
};

class DesconocidoVentaAgilTest : public EntradaVentaAgil,
                                 public ::testing::WithParamInterface<CasoDesconocido> {
protected:
    void SetUp() override
    {
        EntradaVentaAgil::SetUp();
        ventana.activateWindow();
        // A widget has the keyboard focus only while its window is active, so the focus check
        // depends on this wait. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
};

TEST_P(DesconocidoVentaAgilTest, ElCodigoDesconocidoLoDiceYDejaLaEntradaLista)
{
    Pagina()->edtProductoVentaAgil->setFocus();

    Capturar(QString::fromUtf8(GetParam().texto));

    // The refusal shows on the page's label while mensajes stays empty, so the next code can be
    // typed without closing a dialog first.
    EXPECT_EQ(Pagina()->lblMensajeVentaAgil->text(),
        "Ocurrió un error al agregar el producto a la venta");
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "");
    EXPECT_TRUE(Pagina()->edtProductoVentaAgil->hasFocus());
    EXPECT_EQ(LineasGuardadas(), QStringList());
    EXPECT_EQ(Ventas(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DesconocidoVentaAgilTest, ::testing::ValuesIn(CasosDesconocido), NombreCaso);

}

namespace {

// The colours a tile shows on screen: its background at its left edge, and how many pixels of its
// total are drawn near white and near black.
struct ColoresMosaico {
    QColor Fondo;
    int Blancos = 0;
    int Negros = 0;
};

class ColoresVentaAgilGuiTest : public EntradaVentaAgil {
protected:
    void SetUp() override
    {
        EntradaVentaAgil::SetUp();
        // A second variant of CAM gives the choice another row, the one VarianteConTeclas(1)
        // picks. Both variants have stock in warehouse 3.
        bd.Ejecutar("INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristicaServidor, "
                    "IdProducto, NumeroProducto, NumeroProductoCaracteristica, "
                    "DescripcionCaracteristica1, DescripcionCaracteristica2, "
                    "DescripcionCaracteristica3) VALUES (501, 40, 'CAM', 'CAM-A-G', 'Azul', "
                    "'Grande', '')");
        bd.Ejecutar("INSERT INTO IdsExistenciaCaracteristicas (IdProductoCaracteristica, "
                    "IdAlmacen, Existencia, IdEmpresa) VALUES (500, 3, 5, 1), (501, 3, 5, 1)");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->edtProductoVentaAgil->setFocus();
    }

    // The key goes to whichever widget has the focus at that moment, as with a real keyboard, so
    // each step relies on the page having moved the focus.
    static void Tecla(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }

    // The code typed in the entry and Enter, as a scanner does.
    static void Escanear(const QString& codigo)
    {
        QTest::keyClicks(QApplication::focusWidget(), codigo);
        Tecla(Qt::Key_Return);
    }

    // "CAM" opens the variant choice; one piece of the variant in row `fila` is typed in the
    // quantity column, and Enter accepts.
    void VarianteConTeclas(int fila)
    {
        Escanear("CAM");
        QTableWidget* rejilla = Pagina()->recCapasCaracteristicas->strgrdCaracteristicas;
        ASSERT_EQ(QApplication::focusWidget(), rejilla);
        for (int i = 0; i < fila; ++i)
            Tecla(Qt::Key_Down);
        // Five steps to the right lead to the quantity column. The focus widget is asked for again
        // at each key, since a cell's editor can take the focus from the grid.
        for (int i = 0; i < 5; ++i)
            Tecla(Qt::Key_Right);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        // The first Enter ends the edit, pending events are then processed so the grid can settle,
        // and the second Enter accepts the choice.
        Tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        Tecla(Qt::Key_Return);
        ASSERT_TRUE(Pagina()->recCapasCaracteristicas->isHidden());
    }

    ColoresMosaico Colores(int indice) const
    {
        // The dim layer fades out once a dialog closes.
        QTest::qWait(600);
        // Grabbing the screen instead of painting the widget afresh captures what is really shown,
        // layers above the tiles included. The image starts at the window's corner, so positions
        // are mapped to the window.
        const QImage pantalla = ventana.screen()->grabWindow(ventana.winId()).toImage();
        TListaVentaAgil& lista = Pagina()->Lineas();
        const QWidget* rectangulo = lista.RectangulosLineaAgil[indice];
        const QLabel* total = lista.EtiquetasTotalAgil[indice];
        ColoresMosaico c;
        c.Fondo = pantalla.pixelColor(rectangulo->mapTo(&ventana, QPoint(3, 3)));
        const QImage texto
            = pantalla.copy(QRect(total->mapTo(&ventana, QPoint(0, 0)), total->size()));
        for (int y = 0; y < texto.height(); ++y)
            for (int x = 0; x < texto.width(); ++x) {
                // Lightness runs from 0 to 255. Values from 60 to 250, such as the tile
                // backgrounds and softened letter edges, count as neither white nor black; each
                // comparison adds 1 or 0.
                const int luz = texto.pixelColor(x, y).lightness();
                c.Blancos += luz > 250;
                c.Negros += luz < 60;
            }
        return c;
    }
};

// Two variant lines between two scanned ones: only the last line is blue with white text; the
// first variant line, drawn again when the second was chosen, is black on the list's grey like
// the scanned ones.
TEST_F(ColoresVentaAgilGuiTest, LaLineaElegidaEnUnDialogoSeVeComoLaEscaneada)
{
    Escanear("P11");
    VarianteConTeclas(0);
    Escanear("P12");
    VarianteConTeclas(1);
    // Positions 0 to 3 in this list are the indices passed to Colores below. Chosen through the
    // grid, the variant's text is stored without a last slash.
    ASSERT_EQ(LineasGuardadas(),
        QStringList({ "11|1|0|0||100", "40|1|0|500|Rojo/Mediana|120", "12|1|0|0||50",
            "40|1|0|501|Azul/Grande|120" }));

    const ColoresMosaico azul = Colores(3);
    // Blue has to exceed red by more than 100 on the last tile, while on the grey ones both are
    // equal, which tells the two backgrounds apart.
    EXPECT_GT(azul.Fondo.blue(), azul.Fondo.red() + 100) << azul.Fondo.name().toStdString();
    EXPECT_GT(azul.Blancos, 0);
    EXPECT_EQ(azul.Negros, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ColoresMosaico c = Colores(i);
        EXPECT_EQ(c.Fondo.blue(), c.Fondo.red()) << c.Fondo.name().toStdString();
        EXPECT_EQ(c.Blancos, 0);
        EXPECT_GT(c.Negros, 0);
    }
}

}
