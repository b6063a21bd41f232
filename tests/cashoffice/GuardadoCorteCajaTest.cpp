#include "cashoffice/GuardadoCorteCaja.h"

#include "GenerarCorteCajaPrueba.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/GenerarCorteCaja.h"

namespace {

class GuardadoCorteCajaTest : public EstacionCorteTicket {
protected:
    QStringList Tablas() const
    {
        QStringList filas;
        for (const char* tabla : { "IdsCortesEncabezado", "IdsDetallesCorteCaja",
                 "IdsCortePagosCompras", "IdsDetalleCortePagoCompras" })
            filas += bd.Filas(QString("SELECT '%1', COUNT(*) FROM %1").arg(tabla));
        return filas;
    }

    QStringList Marcas() const
    {
        return bd.Filas("SELECT ID, CorteCajaRealizado FROM IdsPedidos ORDER BY ID");
    }

    QStringList Turno() const
    {
        return bd.Filas("SELECT IdTurno, COALESCE(FechaCierre, 'abierto'), IdCorteCaja FROM "
                        "IdsTurnos");
    }
};

TEST_F(GuardadoCorteCajaTest, CorteNuevoGuardaTodoEnUnaTransaccion)
{
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, IdCaja, FechaHoraAplicaCorte) VALUES (40, 9, "
                "'01/03/2024 10:00:00')");
    CDSkims::CalcularEfectivoEnCaja(Ventana());

    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900.456));

    EXPECT_EQ(bd.Filas("SELECT ID, MontoTotalCorte, FechaCorteRealizado, "
                       "FechaCorteRealizadoFormato, RealizaCorte, Almacen, Caja, PagosSinCancelar, "
                       "PagosCancelados, TotalVentas, TotalVentasCanceladas, IdCajaRealizaCorte, "
                       "PagoPendienteCredito, FechaHoraAplicaCorte, EfectivoEntregado, "
                       "EfectivoFinal, IdTurno, IdEmpresa, IdCaja, Depositos, Retiros, Faltante, "
                       "Cambio FROM IdsCortesEncabezado WHERE ID <> 40"),
        QStringList { "41|1030|2024-03-05 12:00:00|05/03/2024 12:00:00|juan|Centro|Caja Centro "
                      "Norte|1030|80|3|1|3|0|05/03/2024 12:00:00|900.46|915|7|1|3|275|50|14.544|"
                      "110" });
    EXPECT_EQ(bd.Filas("SELECT IdEncabezadoCorte, IdPedido, IdEstatusPedido FROM "
                       "IdsDetallesCorteCaja ORDER BY IdDetalleCorteCaja"),
        QStringList({ "41|1|2", "41|2|2", "41|3|2", "41|4|3" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|1", "2|1", "3|1", "4|1", "5|0", "6|0" }));
    EXPECT_EQ(bd.Filas("SELECT TotalPago, IdPedido, FechaCorte, Enviado, NumeroOrdenPedido, "
                       "IdEncabezadoCorte FROM IdsCortePagosCompras ORDER BY IdsCortePagos"),
        QStringList({ "150|1|05/03/2024|0|A-1|41", "500|3|05/03/2024|0|A-3|41" }));
    EXPECT_EQ(bd.Filas("SELECT Detalle, Importe, IdPago, ReciboTarjeta, IdMetodoPago, "
                       "COALESCE(NumeroOrdenPedido, '') FROM IdsDetalleCortePagoCompras ORDER BY "
                       "IdDetalleCortePagoCompras"),
        QStringList({ "Efectivo|150|1|0|1|", "Tarjeta|300|2|1|4|", "Efectivo|200|2|0|1|" }));
    EXPECT_EQ(Turno(), QStringList { "7|05/03/2024 12:00:00|41" });
    EXPECT_EQ(TurnoActual.IdTurno, 0);
    EXPECT_EQ(mensajes.Textos(), QStringList { "Corte realizado correctamente." });
    EXPECT_FALSE(Spool().isEmpty());
}

TEST_F(GuardadoCorteCajaTest, FalloDelSegundoInsertNoDejaNadaNiImprime)
{
    bd.Ejecutar("CREATE TRIGGER SinEspacio BEFORE INSERT ON IdsDetalleCortePagoCompras BEGIN "
                "SELECT RAISE(ABORT, 'disco lleno'); END");
    CDSkims::CalcularEfectivoEnCaja(Ventana());

    EXPECT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 900));

    EXPECT_EQ(Tablas(),
        QStringList({ "IdsCortesEncabezado|0", "IdsDetallesCorteCaja|0", "IdsCortePagosCompras|0",
            "IdsDetalleCortePagoCompras|0" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|0", "2|0", "3|0", "4|0", "5|0", "6|0" }));
    EXPECT_EQ(Turno(), QStringList { "7|abierto|0" });
    EXPECT_EQ(TurnoActual.IdTurno, 7);
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList { "Ocurrio un error al guardar el corte de caja" });
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al guardar el corte de caja : "));
    EXPECT_TRUE(bd.LogExcepciones().contains("disco lleno"));
}

TEST_F(GuardadoCorteCajaTest, AgregarDetallesDejaLasAbiertasYLasDeOtraCaja)
{
    CDCorteCaja::AgregarDetallesCorteCaja(12, Ventana());

    EXPECT_EQ(bd.Filas("SELECT IdEncabezadoCorte, IdPedido, IdEstatusPedido FROM "
                       "IdsDetallesCorteCaja ORDER BY IdPedido"),
        QStringList({ "12|1|2", "12|2|2", "12|3|2", "12|4|3" }));
    EXPECT_EQ(Marcas(), QStringList({ "1|1", "2|1", "3|1", "4|1", "5|0", "6|0" }));
}

}
