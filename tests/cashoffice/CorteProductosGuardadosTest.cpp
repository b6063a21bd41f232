#include "GenerarCorteCajaPrueba.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/GenerarCorteCaja.h"
#include "printing/MemoFormato.h"

#include <QCheckBox>

namespace {

// The noon cut of the seeded shift with the sale detail on, plus sale A-7 (11:40) of two lines
// that stored their code and description when sold: a product that has since left the
// catalogue (99, 25.00) and CAFE-250, renamed in the catalogue since.
class CorteProductosGuardadosTest : public EstacionCorteTicket {
protected:
    void SetUp() override
    {
        EstacionCorteTicket::SetUp();
        ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->setChecked(true);
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, NumeroOrden, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                    "CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa) VALUES (7, 'A-7', "
                    "'2024-03-05 11:40:00', 2, 3, 5, 0, 20, 1, 1)");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, IdPaquete, Cantidad, Total, "
                    "Baja, NumeroProducto, DescripcionProducto) VALUES (7, 99, 0, 1, 25, 0, "
                    "'JARRA-2', 'Jarra de vidrio'), (7, 1, 0, 2, 100, 0, 'CAFE-250', "
                    "'Café molido 250 g')");
        bd.Ejecutar("UPDATE IdsArticulos SET Descripcion = 'Café de olla' WHERE CIDProducto = 1");
    }
};

// Worked by hand: the head counts 990.00 + 25.00 + 100.00 = 1,115.00 and the detail lists each
// line of A-7 under the code and description it was sold with.
TEST_F(CorteProductosGuardadosTest, ElDetalleMuestraElCodigoConElQueSeVendio)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));

    const QStringList l = MemoFormato().Lines();
    const qsizetype jarra = l.indexOf(QString("JARRA-2").leftJustified(18) + " "
        + QString("1").rightJustified(8) + " " + QString("$25.00").rightJustified(12));
    ASSERT_GE(jarra, 0) << l.join('\n').toStdString();
    EXPECT_EQ(l.value(jarra + 1), QString("Jarra de vidrio").leftJustified(40));
    EXPECT_EQ(l.value(jarra + 2),
        QString("CAFE-250").leftJustified(18) + " " + QString("2").rightJustified(8) + " "
            + QString("$100.00").rightJustified(12));
    EXPECT_EQ(l.value(jarra + 3), QString("Café molido 250 g").leftJustified(40));
    EXPECT_TRUE(l.contains("Total Ventas:" + QString("$ 1,115.00").rightJustified(27)));
}

}
