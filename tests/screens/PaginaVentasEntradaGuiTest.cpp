#include "EstacionVentas.h"

#include "support/Casos.h"
#include "support/Escaner.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

// The sale page of EstacionVentas, besides: P14 (120.00) and P15 (50.00, costing 80) sold by
// the piece or by the box of 12, with the cost check on; and warehouse 3 reading "EAN-13"
// labels of prefix 20 (mask CCCCCCWWWWWWD, 3 weight decimals) with product 200012 "Queso" at
// 120.00 the kilo.
class EntradaVentasGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ValidacionCostoProductoParaVenta', '1', 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, PrecioCosto, Descuento, IdEmpresa, UsaUnidades, "
                    "ClaveUnidadVenta) VALUES "
                    "(14, 14, 'P14', '7514', 'Tornillos', 'PZA', 120, 0, 0, 1, 1, 'PZA'), "
                    "(15, 15, 'P15', '7515', 'Tuercas', 'PZA', 50, 80, 0, 1, 1, 'PZA'), "
                    "(17, 200012, '200012', '', 'Queso', 'KG', 120, 0, 0, 1, 0, '')");
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 1.0 / 12)");
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "Prefijo, TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, "
                    "DigitoVerificador, Mascara, NumeroDecimalesPrecio, NumeroDecimalesPeso, "
                    "IdUnidadMedida, ClaveUnidad, FactorConversionUnidad, IdEmpresa) VALUES (1, 3, "
                    "'20', 'EAN-13', 0, 1, 0, '', 'CCCCCCWWWWWWD', 0, 3, 0, 'KG', 1, 1)");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->trectmanualClick();
    }

    // Text typed into the manual product edit and committed with Enter.
    void Teclear(const QString& codigo) const
    {
        Pagina()->edtElementoABuscar->setFocus();
        Pagina()->edtElementoABuscar->setText(codigo);
        QTest::keyClick(Pagina()->edtElementoABuscar, Qt::Key_Return);
    }

    QStringList Entrada() const
    {
        return { Pagina()->edtElementoABuscar->text(), Pagina()->edtCantidadProducto->text(),
            Pagina()->edtPrecioManual->text() };
    }

    QString Enfocado() const
    {
        const QWidget* foco = QApplication::focusWidget();
        return foco ? foco->objectName() : QString();
    }
};

// The add button with a product and a quantity: an added line and a refused one both leave the
// manual entry empty with the focus on the product edit.
struct CasoCierre : CasoTabla {
    const char* producto;
    const char* cantidad;
    const char* mensaje; // message box
    const char* filas; // grid column 0, joined by ","
};

const CasoCierre CasosCierre[] = {
    { { "Agregada" }, "P14", "2", "", "P14" },
    { { "CostoRechazado" }, "P15", "1", "El precio unitario del producto es menor a su costo!",
        "" },
};

class CierreEntradaGuiTest : public EntradaVentasGuiTest,
                             public ::testing::WithParamInterface<CasoCierre> { };

TEST_P(CierreEntradaGuiTest, LaEntradaQuedaVaciaConElFocoEnElProducto)
{
    const CasoCierre& c = GetParam();
    Teclear(c.producto);
    Pagina()->edtCantidadProducto->setText(c.cantidad);
    Pagina()->memObservacionesDetalleVenta->setPlainText("Frágil");
    ASSERT_FALSE(Pagina()->layUnidadMedidaProducto->isHidden());
    ASSERT_EQ(Pagina()->Layout70->maximumHeight(), 70);

    Pagina()->spdbtnAgregarProducto->click();

    EXPECT_EQ(mensajes.Textos().join('|'), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Columna(0).join(','), c.filas);
    EXPECT_EQ(Entrada(), QStringList({ "", "", "" }));
    EXPECT_EQ(Pagina()->memObservacionesDetalleVenta->toPlainText(), "");
    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), "");
    EXPECT_TRUE(Pagina()->layUnidadMedidaProducto->isHidden());
    EXPECT_EQ(Pagina()->lblClaveUnidadProducto->text(), "");
    EXPECT_EQ(Pagina()->Layout70->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(Enfocado(), "edtElementoABuscar");
}

INSTANTIATE_TEST_SUITE_P(Casos, CierreEntradaGuiTest, ::testing::ValuesIn(CasosCierre), NombreCaso);

// An input the add button refuses: its text below the entry and the focus on its edit.
struct CasoRechazo : CasoTabla {
    bool cliente;
    const char* producto;
    const char* cantidad;
    const char* mensaje;
    const char* foco;
};

const CasoRechazo CasosRechazo[] = {
    { { "SinCliente" }, false, "P11", "1", "Indique un Cliente", "edtClienteSeleccionado" },
    { { "SinProducto" }, true, "", "1", "Indique un Producto", "edtElementoABuscar" },
    { { "CantidadVacia" }, true, "P11", "", "El formato de cantidad no es correcto",
        "edtCantidadProducto" },
    { { "CantidadCero" }, true, "P11", "0", "Indique una Cantidad", "edtCantidadProducto" },
};

class RechazoEntradaGuiTest : public EntradaVentasGuiTest,
                              public ::testing::WithParamInterface<CasoRechazo> { };

TEST_P(RechazoEntradaGuiTest, ElMensajeQuedaYElFocoVaAlEditQueFalla)
{
    const CasoRechazo& c = GetParam();
    Pagina()->spdbtnAgregarProducto->setFocus();
    if (!c.cliente)
        Pagina()->CajaClienteVenta->edtClienteSeleccionado->clear();
    Pagina()->edtElementoABuscar->setText(c.producto);
    Pagina()->edtCantidadProducto->setText(c.cantidad);

    Pagina()->spdbtnAgregarProducto->click();

    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Enfocado(), c.foco);
    EXPECT_EQ(Entrada(), QStringList({ c.producto, c.cantidad, "" }));
    EXPECT_EQ(Columna(0), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoEntradaGuiTest, ::testing::ValuesIn(CasosRechazo), NombreCaso);

// A code typed on the manual tab, after a refused add left its text below the entry.
struct CasoTecleado : CasoTabla {
    const char* codigo;
    const char* info; // lblInfoProductoEncontrado
    QStringList entrada; // product, quantity and price edits
    const char* filas; // grid column 0|column 2
    bool busqueda; // the product search is open
};

const CasoTecleado CasosTecleado[] = {
    { { "ProductoEncontrado" }, "P11", "", { "P11", "", "$100.00" }, "", false },
    // 1.250 kg of Queso goes on the sale at once.
    { { "EtiquetaDeBascula" }, "2000120012505", "", { "", "", "" }, "200012|1.25", false },
    { { "NoEncontrado" }, "ZZZ", "No se encontró el producto", { "ZZZ", "", "" }, "", true },
};

class TecleadoGuiTest : public EntradaVentasGuiTest,
                        public ::testing::WithParamInterface<CasoTecleado> { };

TEST_P(TecleadoGuiTest, ElCodigoSeResuelveYLaEtiquetaDejaLaEntradaVacia)
{
    const CasoTecleado& c = GetParam();
    Pagina()->spdbtnAgregarProducto->click();
    ASSERT_EQ(Pagina()->lblInfoProductoEncontrado->text(), "Indique un Producto");

    Teclear(c.codigo);

    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), QString::fromUtf8(c.info));
    EXPECT_EQ(Entrada(), c.entrada);
    const QString filas
        = Columna(0).join(',') + (Columna(0).isEmpty() ? "" : "|") + Columna(2).join(',');
    EXPECT_EQ(filas, c.filas);
    EXPECT_EQ(Pagina()->trectBusquedaArticulo->isVisible(), c.busqueda);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, TecleadoGuiTest, ::testing::ValuesIn(CasosTecleado), NombreCaso);

// A scanned code: one not found says so in both labels; a scanned line empties the manual
// entry.
struct CasoEscaneado : CasoTabla {
    const char* codigo;
    const char* mensaje; // both labels
    QStringList entrada;
    const char* filas;
};

const CasoEscaneado CasosEscaneado[] = {
    { { "Agregado" }, "7501", "", { "", "", "" }, "P11" },
    { { "NoEncontrado" }, "ZZZ", "No se encontró el producto", { "P12", "3", "$50.00" }, "" },
};

class EscaneadoGuiTest : public EntradaVentasGuiTest,
                         public ::testing::WithParamInterface<CasoEscaneado> { };

TEST_P(EscaneadoGuiTest, ElCodigoLeidoDejaSusEtiquetasYLaEntrada)
{
    const CasoEscaneado& c = GetParam();
    Pagina()->trectCodigosClick();
    Pagina()->edtElementoABuscar->setText("P12");
    Pagina()->edtCantidadProducto->setText("3");
    Pagina()->edtPrecioManual->setText("$50.00");

    Escanear(c.codigo);

    EXPECT_EQ(Pagina()->lblErrorCodigoCaptura->text(), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Entrada(), c.entrada);
    EXPECT_EQ(Columna(0).join(','), c.filas);
}

INSTANTIATE_TEST_SUITE_P(Casos, EscaneadoGuiTest, ::testing::ValuesIn(CasosEscaneado), NombreCaso);

// Codes read by a scanner, key by key and Enter: each leaves the code edit empty, with nothing to
// undo back into it (its history would otherwise hold every code of the day).
TEST_F(EntradaVentasGuiTest, CadaCodigoLeidoDejaElEditSinNadaQueDeshacer)
{
    Pagina()->trectCodigosClick();
    QLineEdit* edit = Pagina()->edtCodigoEscaner;
    for (const char* codigo : { "7514", "P14" }) {
        SCOPED_TRACE(codigo);
        LeerConEscaner(edit, codigo);
        EXPECT_EQ(edit->text(), "");
        EXPECT_FALSE(edit->isUndoAvailable());
    }
    EXPECT_EQ(Columna(0).join(','), "P14");
    EXPECT_EQ(Columna(2).join(','), "2.00PZA");
}

// A price typed by the cashier is shown with the money mask and kept as typed; a proposed price
// that the focus only passes through stays the list's.
struct CasoPrecio : CasoTabla {
    const char* tecleado; // keys typed into the price edit; empty: none
    const char* texto;
    bool editado;
};

const CasoPrecio CasosPrecio[] = {
    { { "Decimales" }, "1234.5", "$1,234.50", true },
    { { "ConSigno" }, "$80", "$80.00", true },
    { { "ConMiles" }, "1,000", "$1,000.00", true },
    { { "SoloPaso" }, "", "$100.00", false },
};

class PrecioManualGuiTest : public EntradaVentasGuiTest,
                            public ::testing::WithParamInterface<CasoPrecio> { };

TEST_P(PrecioManualGuiTest, ElPrecioTecleadoTomaLaMascara)
{
    const CasoPrecio& c = GetParam();
    Teclear("P11");
    QLineEdit* precio = Pagina()->edtPrecioManual;
    precio->setFocus();
    if (*c.tecleado) {
        precio->clear();
        QTest::keyClicks(precio, QString::fromUtf8(c.tecleado));
    }

    QTest::keyClick(precio, Qt::Key_Return);

    EXPECT_EQ(precio->text(), c.texto);
    EXPECT_EQ(precio->isModified(), c.editado);
}

INSTANTIATE_TEST_SUITE_P(Casos, PrecioManualGuiTest, ::testing::ValuesIn(CasosPrecio), NombreCaso);

// The clear buttons inside the entry edits.
struct CasoLimpiar : CasoTabla {
    const char* boton;
    QStringList entrada;
    const char* notas;
    bool unidad; // the unit layout still shows
};

const CasoLimpiar CasosLimpiar[] = {
    { { "Producto" }, "ClearEditButton18", { "", "", "" }, "", false },
    { { "Cantidad" }, "ClearEditButton19", { "P14", "", "$120.00" }, "Frágil", true },
    { { "Precio" }, "ClearedtPrecio", { "P14", "2", "" }, "Frágil", true },
};

class LimpiarEntradaGuiTest : public EntradaVentasGuiTest,
                              public ::testing::WithParamInterface<CasoLimpiar> { };

TEST_P(LimpiarEntradaGuiTest, CadaBotonVaciaLoSuyo)
{
    const CasoLimpiar& c = GetParam();
    Teclear("P14");
    Pagina()->edtCantidadProducto->setText("2");
    Pagina()->memObservacionesDetalleVenta->setPlainText("Frágil");
    ASSERT_FALSE(Pagina()->layUnidadMedidaProducto->isHidden());
    auto* boton = Pagina()->findChild<QToolButton*>(c.boton);
    ASSERT_NE(boton, nullptr);

    boton->click();

    EXPECT_EQ(Entrada(), c.entrada);
    EXPECT_EQ(Pagina()->memObservacionesDetalleVenta->toPlainText(), QString::fromUtf8(c.notas));
    EXPECT_EQ(!Pagina()->layUnidadMedidaProducto->isHidden(), c.unidad);
    EXPECT_EQ(Columna(0), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LimpiarEntradaGuiTest, ::testing::ValuesIn(CasosLimpiar), NombreCaso);

TEST_F(EntradaVentasGuiTest, LimpiarElProductoOlvidaElPrecioTecleado)
{
    Teclear("P11");
    Pagina()->edtPrecioManual->setFocus();
    QTest::keyClicks(Pagina()->edtPrecioManual, "9");
    ASSERT_TRUE(Pagina()->edtPrecioManual->isModified());

    Pagina()->ClearEditButton18->click();

    EXPECT_FALSE(Pagina()->edtPrecioManual->isModified());
    EXPECT_EQ(Enfocado(), "edtElementoABuscar");
}

// Every re-pricing of the sale notes each of its lines in the operation log.
TEST_F(EntradaVentasGuiTest, ElRepreciadoAnotaCadaLinea)
{
    const QString texto = "Se modificó la lista de precios para el cliente";
    Pagina()->trectCodigosClick();
    Escanear("7501");
    Escanear("P13");
    const qsizetype antes = bd.LogOperaciones().count(texto);
    Pagina()->edtDescGlobal->setText("10");

    Pagina()->edtDescGlobalExit();

    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "144.00");
    EXPECT_EQ(bd.LogOperaciones().count(texto) - antes, 2);
}

}
