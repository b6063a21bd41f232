#include "DevolucionesPrueba.h"
#include "cashoffice/LNDevoluciones.h"

namespace {

// Returns of the returns register 5 as the cash cut finds them: sale 1 is a cash sale; sale 8 of
// the same customer is a credit sale with a line 81 of 5 pieces at 100.
class DevolucionesCorteTest : public DevolucionesPrueba {
protected:
    void SetUp() override
    {
        DevolucionesPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase) VALUES (8, '2', 3, 'A-8', 'A', '8', "
                    "1, '')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, ClaveUnidad, ClaveUnidadBase, "
                    "ValorTipoCambioPrecio) VALUES (81, 8, 7, 5, 100, 100, 'PZA', 'PZA', 1)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 1, 2), ('C', "
                    "'Monto Total Pedido Nuevo', 8, 1)");
    }

    // A new return of `cantidad` pieces of sale line `linea`, confirmed when `confirmar`.
    static int Devolucion(int linea, double cantidad, bool confirmar)
    {
        DevolucionActual = {};
        DetallesDevolucionActual.clear();
        TipoPagoDevolucion = 0;
        TDetalleDevolucion l = Linea(cantidad);
        l.IdDetallePedido = linea;
        const bool credito = linea == 81;
        LNDevoluciones::TAperturaDevolucion a = Apertura(credito ? 1 : 2);
        a.Venta.IdPedido = credito ? 8 : 1;
        EXPECT_EQ(LNDevoluciones::AgregarDetalleDevolucion(a, l, 5, "PZA").IdRespuesta, 0);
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
