#include "screens/EstacionVentas.h"

#include "screens/ModalCapasCaracteristicas.h"
#include "support/Casos.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

struct CasoUnidad : CasoTabla {
    const char* unidad; // picked in cbUnidadProducto
    const char* clave; // the modal's unit note and the grid's unit
    const char* existencia; // the 12 pieces of stock as the modal shows them
    const char* cantidad; // typed in the modal
    const char* columnaCantidad; // column 2 of the grid
    const char* stock; // the pieces left in the layer
};

// 12 pieces are 1 box; the box taken leaves 0 pieces, 3 pieces leave 12 - 3 = 9.
const CasoUnidad CasosUnidad[] = {
    { { "CajaDeVenta" }, "Caja", "CJA", "1", "1", "1.00CJA", "0" },
    { { "PiezaElegida" }, "Pieza", "PZA", "12", "3", "3.00PZA", "9" },
};

// Product 21 "P-21" "Cable" at 10.00 a piece, sold by the box of 12 pieces (its sale unit) and
// kept in lot L-1 with 12 pieces in warehouse 3; the company checks stock.
class EleccionUnidadManualGuiTest : public EstacionVentas,
                                    public ::testing::WithParamInterface<CasoUnidad> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, Existencia, IdCategoria, IdEmpresa, UsaUnidades, "
                    "ClaveUnidadVenta) VALUES (21, 21, 'P-21', 'Cable', 'PZA', 10, 4, 21, 1, 1, "
                    "'CJA')");
        bd.Ejecutar("INSERT INTO IdsCategoriasProductos (IdCategoriaServidor, "
                    "IdTipoCategoriaProducto) VALUES (21, 1)");
        bd.Ejecutar("INSERT INTO IdsProductosCapas (IdProductoCapaServidor, IdProducto, "
                    "NumeroSerie, NumeroLote, NumeroPedimento, NumeroProducto) VALUES (41, 21, '', "
                    "'L-1', '', 'P-21')");
        bd.Ejecutar("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, IdEmpresa, "
                    "IdAlmacen) VALUES (41, 12, 1, 3)");
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ValidarExistencia', 'True', 1)");
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 1.0 / 12)");
    }
};

// On the manual tab the cashier types the product, picks a unit and adds: the lot choice shows
// the stock in that unit, and the line goes on the grid in it and takes its pieces; the manual
// entry is then empty, its unit choice hidden, for the next product.
TEST_P(EleccionUnidadManualGuiTest, LaEleccionUsaLaUnidadElegida)
{
    const CasoUnidad& caso = GetParam();
    TPaginaVentas* pagina = Pagina();
    TModalCapasCaracteristicas* modal = pagina->recCapasCaracteristicas;
    pagina->trectmanualClick();
    pagina->edtElementoABuscar->setText("P-21");
    pagina->edtElementoABuscarExit();
    ASSERT_FALSE(pagina->layUnidadMedidaProducto->isHidden());
    const int indice = pagina->cbUnidadProducto->findText(QString::fromUtf8(caso.unidad));
    ASSERT_GE(indice, 0);
    pagina->cbUnidadProducto->setCurrentIndex(indice);
    emit pagina->cbUnidadProducto->activated(indice);
    ASSERT_EQ(pagina->lblClaveUnidadProducto->text(), caso.clave);
    pagina->edtCantidadProducto->setText(caso.cantidad);

    pagina->spdbtnAgregarProducto->click();

    ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(modal->lblDescripcionUnidadCyC->text(), caso.clave);
    EXPECT_EQ(modal->strgrdCapas->item(0, 10)->text(), caso.existencia);
    modal->strgrdCapas->item(0, 11)->setText(caso.cantidad);
    modal->spdbtnAceptarSeleccion->click();

    EXPECT_TRUE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(Columna(2), QStringList { caso.columnaCantidad });
    EXPECT_EQ(bd.Filas("SELECT Existencia FROM IdsExistenciaCapas"), QStringList { caso.stock });
    EXPECT_EQ(QStringList({ pagina->edtElementoABuscar->text(), pagina->edtCantidadProducto->text(),
                  pagina->edtPrecioManual->text() }),
        QStringList({ "", "", "" }));
    EXPECT_TRUE(pagina->layUnidadMedidaProducto->isHidden());
    EXPECT_EQ(pagina->lblClaveUnidadProducto->text(), "");
}

// "Cancelar" on the lot choice adds nothing and takes no stock, and empties the manual entry as
// "Aceptar" does: the product, its quantity, its proposed price and the unit choice.
TEST_P(EleccionUnidadManualGuiTest, CancelarVaciaLaEntrada)
{
    const CasoUnidad& caso = GetParam();
    TPaginaVentas* pagina = Pagina();
    TModalCapasCaracteristicas* modal = pagina->recCapasCaracteristicas;
    pagina->trectmanualClick();
    pagina->edtElementoABuscar->setText("P-21");
    pagina->edtElementoABuscarExit();
    const int indice = pagina->cbUnidadProducto->findText(QString::fromUtf8(caso.unidad));
    ASSERT_GE(indice, 0);
    pagina->cbUnidadProducto->setCurrentIndex(indice);
    emit pagina->cbUnidadProducto->activated(indice);
    pagina->edtCantidadProducto->setText(caso.cantidad);
    pagina->spdbtnAgregarProducto->click();
    ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    ASSERT_EQ(pagina->edtElementoABuscar->text(), "P-21");
    ASSERT_FALSE(pagina->edtPrecioManual->text().isEmpty());

    modal->spdbtnCancelarSeleccion->click();

    EXPECT_TRUE(modal->isHidden());
    EXPECT_EQ(Columna(2), QStringList());
    EXPECT_EQ(bd.Filas("SELECT Existencia FROM IdsExistenciaCapas"), QStringList { "12" });
    EXPECT_EQ(QStringList({ pagina->edtElementoABuscar->text(), pagina->edtCantidadProducto->text(),
                  pagina->edtPrecioManual->text() }),
        QStringList({ "", "", "" }));
    EXPECT_TRUE(pagina->layUnidadMedidaProducto->isHidden());
    EXPECT_EQ(pagina->lblClaveUnidadProducto->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EleccionUnidadManualGuiTest, ::testing::ValuesIn(CasosUnidad), NombreCaso);

}
