/*
 * Checks what a new cut writes and that it writes all of it or nothing. The cut stores a header,
 * one detail row per sale and copies of the payment headers and their lines, marks the sales as
 * cut and closes the shift, in a single transaction; the ticket and the drawer's current shift
 * follow from its success. Sales may still arrive between the figures on the screen and the save,
 * so the tests add one at that point and check that the figures and the marked sales agree. The
 * small readers of the fixture return rows as text with fields joined by "|".
 */
#include "cashoffice/GuardadoCorteCaja.h"

#include "GenerarCorteCajaPrueba.h"
#include "cashoffice/CDPedidosCorte.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/GenerarCorteCaja.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/Errores.h"
#include "printing/MemoFormato.h"

#include <QRegularExpression>

namespace {

// Reads back the state a save touches, so that a test can compare it whole after a success or a
// failure.
class GuardadoCorteCajaTest : public EstacionCorteTicket {
protected:
    // Row counts of the four tables a save fills, as "table|count"; four zeros prove that nothing
    // was left behind.
    QStringList Tablas() const
    {
        QStringList filas;
        // Both %1 in the query take the table name, first as the label and then as the source.
        for (const char* tabla : { "IdsCortesEncabezado", "IdsDetallesCorteCaja",
                 "IdsCortePagosCompras", "IdsDetalleCortePagoCompras" })
            filas += bd.Filas(QString("SELECT '%1', COUNT(*) FROM %1").arg(tabla));
        return filas;
    }

    // One "id|mark" per sale, including those that must stay at 0, so a sale marked by mistake
    // shows up too.
    QStringList Marcas() const
    {
        return bd.Filas("SELECT ID, CorteCajaRealizado FROM IdsPedidos ORDER BY ID");
    }

    // Sale A-7 stored at the cut instant's second: a line of 60 paid with 100 in cash, 40 change.
    void VentaEnElInstanteDelCorte() const
    {
        // 12:00:00 is exactly the end of Ventana(), so the sale counts only if that limit is
        // inclusive.
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, NumeroOrden, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                    "CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa) VALUES (7, 'A-7', "
                    "'2024-03-05 12:00:00', 2, 3, 5, 0, 20, 1, 1)");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total, Baja) "
                    "VALUES (7, 1, 1, 60, 0)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, "
                    "TipoPago, FechaMovto, CambioVenta, ValorTipoCambio, ClaveMoneda, "
                    "TipoPagoCreCon) VALUES ('A', 100, 7, 'Efectivo', '2024-03-05 12:00:00', 40, "
                    "1, 'MXN', 0)");
    }

    // An open shift has no closing date; COALESCE turns that null into "abierto" so that it can be
    // compared as text.
    QStringList Turno() const
    {
        return bd.Filas("SELECT IdTurno, COALESCE(FechaCierre, 'abierto'), IdCorteCaja FROM "
                        "IdsTurnos");
    }
};

TEST_F(GuardadoCorteCajaTest, CorteNuevoGuardaTodoEnUnaTransaccion)
{
    // A cut of register 9 is already stored, so the new one must get id 41, and the older cut must
    // not affect register 3's figures.
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, IdCaja, FechaHoraAplicaCorte) VALUES (40, 9, "
                "'01/03/2024 10:00:00')");
    CDSkims::CalcularEfectivoEnCaja(Ventana());

    // The third decimal checks rounding: 900.456 is stored as 900.46, and the shortage follows the
    // rounded value, 915 - 900.46 = 14.54.
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900.456));

    // Cancelled sales have their own fields: 990 and 3 sales against 80 and 1. Change is 50 + 10 +
    // 50 = 110.
    EXPECT_EQ(bd.Filas("SELECT ID, MontoTotalCorte, FechaCorteRealizado, "
                       "FechaCorteRealizadoFormato, RealizaCorte, Almacen, Caja, PagosSinCancelar, "
                       "PagosCancelados, TotalVentas, TotalVentasCanceladas, IdCajaRealizaCorte, "
                       "PagoPendienteCredito, FechaHoraAplicaCorte, EfectivoEntregado, "
                       "EfectivoFinal, IdTurno, IdEmpresa, IdCaja, Depositos, Retiros, Faltante, "
                       "Cambio FROM IdsCortesEncabezado WHERE ID <> 40"),
        QStringList { "41|990|2024-03-05 12:00:00|05/03/2024 12:00:00|juan|Centro|Caja Centro "
                      "Norte|990|80|3|1|3|0|05/03/2024 12:00:00|900.46|915|7|1|3|275|50|14.54|"
                      "110" });
    // The cancelled A-4 belongs to the cut as well and keeps its status 3 in the detail.
    EXPECT_EQ(bd.Filas("SELECT IdEncabezadoCorte, IdPedido, IdEstatusPedido FROM "
                       "IdsDetallesCorteCaja ORDER BY IdDetalleCorteCaja"),
        QStringList({ "41|1|2", "41|2|2", "41|3|2", "41|4|3" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|1", "2|1", "3|1", "4|1", "5|0", "6|0" }));
    // Two copies for three sales, as A-2 has no payment header; register 4's header stays out.
    EXPECT_EQ(bd.Filas("SELECT TotalPago, IdPedido, FechaCorte, Enviado, NumeroOrdenPedido, "
                       "IdEncabezadoCorte FROM IdsCortePagosCompras ORDER BY IdsCortePagos"),
        QStringList({ "150|1|05/03/2024|0|A-1|41", "500|3|05/03/2024|0|A-3|41" }));
    EXPECT_EQ(bd.Filas("SELECT Detalle, Importe, IdPago, ReciboTarjeta, IdMetodoPago, "
                       "COALESCE(NumeroOrdenPedido, '') FROM IdsDetalleCortePagoCompras ORDER BY "
                       "IdDetalleCortePagoCompras"),
        QStringList({ "Efectivo|150|1|0|1|", "Tarjeta|300|2|1|4|", "Efectivo|200|2|0|1|" }));
    EXPECT_EQ(Turno(), QStringList { "7|05/03/2024 12:00:00|41" });
    // The shift is closed in memory as well as in its table; 0 means no current shift.
    EXPECT_EQ(Cajon().TurnoActual().IdTurno, 0);
    EXPECT_EQ(mensajes.Textos(), QStringList { "Corte realizado correctamente." });
    EXPECT_FALSE(Spool().isEmpty());
}

TEST_F(GuardadoCorteCajaTest, FalloDelSegundoInsertNoDejaNadaNiImprime)
{
    // Makes the last of the four tables refuse its insert, so the header, details and payment
    // headers are already written when the save fails and must be rolled back.
    bd.Ejecutar("CREATE TRIGGER SinEspacio BEFORE INSERT ON IdsDetalleCortePagoCompras BEGIN "
                "SELECT RAISE(ABORT, 'disco lleno'); END");
    CDSkims::CalcularEfectivoEnCaja(Ventana());

    // The result is true even though the save failed, so the failure has to be read from the
    // tables, the message and the empty spool.
    EXPECT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));

    EXPECT_EQ(Tablas(),
        QStringList({ "IdsCortesEncabezado|0", "IdsDetallesCorteCaja|0", "IdsCortePagosCompras|0",
            "IdsDetalleCortePagoCompras|0" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|0", "2|0", "3|0", "4|0", "5|0", "6|0" }));
    EXPECT_EQ(Turno(), QStringList { "7|abierto|0" });
    // The drawer keeps shift 7, in step with the row that is still open, so the cut can be tried
    // again.
    EXPECT_EQ(Cajon().TurnoActual().IdTurno, 7);
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList { "Ocurrio un error al guardar el corte de caja" });
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al guardar el corte de caja : "));
    EXPECT_TRUE(bd.LogExcepciones().contains("disco lleno"));
}

// The screen counts the sales and the cash before the cashier types the cash handed in; a sale
// stored meanwhile within the window is counted by the saved cut that marks it.
TEST_F(GuardadoCorteCajaTest, VentaGuardadaTrasLasCifrasDeLaPantallaEntraEnElCorteQueLaMarca)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    // Counts the cancelled A-4 along with the three good sales.
    ASSERT_EQ(CDPedidos::ContarVentasCorte(Ventana()), 4);
    VentaEnElInstanteDelCorte();

    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));

    // A-7 adds its 60 to both totals, 990 to 1050 and 915 to 975, and its 40 to the change, 110 to
    // 150; the shortage becomes 975 - 900 = 75.
    EXPECT_EQ(bd.Filas("SELECT MontoTotalCorte, TotalVentas, TotalVentasCanceladas, EfectivoFinal, "
                       "Cambio, Faltante FROM IdsCortesEncabezado"),
        QStringList { "1050|4|1|975|150|75" });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsDetallesCorteCaja"), QStringList { "5" });
    EXPECT_EQ(Marcas(), QStringList({ "1|1", "2|1", "3|1", "4|1", "5|0", "6|0", "7|1" }));
    EXPECT_EQ(MemoFormato().Lines().filter(QRegularExpression("^Total a Entregar: ")),
        QStringList { "Total a Entregar: $ 975.00              " });
    EXPECT_EQ(mensajes.Textos(), QStringList { "Corte realizado correctamente." });
}

// Figures read before a sale reached the window disagree with the sales the save would mark:
// the save refuses them and its transaction leaves nothing behind.
TEST_F(GuardadoCorteCajaTest, GuardarConCifrasAnterioresAUnaVentaFallaSinEscribir)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    // Takes the figures before the sale is stored and passes them to the save unchanged, which
    // GenerarCorteCaja avoids in the test above.
    const TValoresCorte valores = CDCorteCaja::ValoresCorteNuevo(Ventana(), 900);
    VentaEnElInstanteDelCorte();

    try {
        // The exception has to leave the lambda for the transaction to be undone, and then reach
        // the catch below.
        EnTransaccion(
            [&] { CDCorteCaja::GuardarCorteCaja("Caja 3", "Centro", valores, 7, Ventana()); });
        ADD_FAILURE() << "the save took figures that miss sale A-7";
    } catch (const EDatabaseError& e) {
        // Four is the three good sales plus the cancelled one; A-7 makes five.
        EXPECT_EQ(MensajeDe(e), "El corte cuenta 4 ventas y su ventana tiene 5");
    }

    EXPECT_EQ(Tablas(),
        QStringList({ "IdsCortesEncabezado|0", "IdsDetallesCorteCaja|0", "IdsCortePagosCompras|0",
            "IdsDetalleCortePagoCompras|0" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|0", "2|0", "3|0", "4|0", "5|0", "6|0", "7|0" }));
}

TEST_F(GuardadoCorteCajaTest, AgregarDetallesDejaLasAbiertasYLasDeOtraCaja)
{
    // Called on its own, without a header row 12: it returns the number of sales it attached and
    // marks those same sales.
    EXPECT_EQ(CDCorteCaja::AgregarDetallesCorteCaja(12, Ventana()), 4);

    EXPECT_EQ(bd.Filas("SELECT IdEncabezadoCorte, IdPedido, IdEstatusPedido FROM "
                       "IdsDetallesCorteCaja ORDER BY IdPedido"),
        QStringList({ "12|1|2", "12|2|2", "12|3|2", "12|4|3" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|1", "2|1", "3|1", "4|1", "5|0", "6|0" }));
}

}
