#include "DevolucionesPrueba.h"
#include "cashoffice/LNDevoluciones.h"

namespace {

// Returns of the returns register 5 as the cash cut finds them: sale 1 is a cash sale, sale 8
// of the same customer a credit sale.
class DevolucionesCorteTest : public DevolucionesPrueba {
protected:
    // A new return of `cantidad` pieces of sale line `linea`, confirmed when `confirmar`.
    int Devolucion(int linea, double cantidad, bool confirmar)
    {
        NuevaDevolucion();
        EXPECT_EQ(Agregar(cantidad, linea == 81 ? 8 : 1, linea).IdRespuesta, 0);
        if (confirmar) {
            EXPECT_EQ(LNDevoluciones::ConfirmarDevolucionActual().IdRespuesta, 0);
        }
        return DevolucionActual.IdDevolucionLocal;
    }

    static QStringList Contado()
    {
        QStringList filas;
        for (const TDevolucion& d : LNDevoluciones::ObtenerDevolucionesContadoSinCorte())
            filas.append(
                d.Serie + QString::number(d.Folio) + '|' + QString::number(d.ImporteTotal, 'f', 2));
        return filas;
    }
};

// Each cash refund left the drawer once: the cut counts the confirmed returns of cash sales that
// no cut has counted, with their amount taxes included.
TEST_F(DevolucionesCorteTest, ElCorteCuentaLosReembolsosDeContadoUnaVez)
{
    const int contado = Devolucion(11, 2, true); // D10: 2 x 104.40 = 208.80
    Devolucion(11, 1, false); // D11 is still open
    Devolucion(81, 1, true); // DC20 comes from a credit sale: no cash left the drawer
    const int otra = Devolucion(11, 1, true); // D12: 104.40

    EXPECT_EQ(Contado(), QStringList({ "D10|208.80", "D12|104.40" }));

    LNDevoluciones::MarcarDevolucionEnCorte(contado);
    EXPECT_EQ(Contado(), QStringList({ "D12|104.40" }));
    LNDevoluciones::MarcarDevolucionEnCorte(otra);
    EXPECT_EQ(Contado(), QStringList());
}

}
