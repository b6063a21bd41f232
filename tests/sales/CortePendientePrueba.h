#pragma once

#include "core/BaseDatosTemporal.h"
#include "support/SesionPrueba.h"

// Juan signs in on register 5. Register 7 (warehouse 3, seller user 70) made cut 1 of sales A-1
// (100 cash), A-2 (50 by card) and A-3 (cancelled: 100 cash with 20 change and 30 by card with 5
// change), printed as 150.00 in 2 sales and 105.00 cancelled in 1, with a closed shift and two
// skims (500 at 12:00 of type 1, concept 1, and 100 at 13:00
// of type 2, concept 3); the cut took the movements of its sales. Register 5 has a sale A-1 of its
// own.
inline void SembrarCortePendiente(const BaseDatosTemporal& bd)
{
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, "
                "IdUsuarioVendedor, TipoCaja, IdEmpresa) VALUES (5, 'Caja 5', 2, '50', 1, 1), "
                "(7, 'Caja 7', 3, '70', 1, 1)");
    IniciarSesionPrueba(1, "Caja 5");
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCaja, IdFormaPago, FormaPago) VALUES "
                "(7, 1, 'Efectivo'), (7, 2, 'Tarjeta')");
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IDPedido, NumeroOrden, IdCaja, IdAlmacen, "
                "IdEstatus, CorteCajaRealizado, IdEmpresa) VALUES (1, 9001, 'A-1', 7, 3, '2', "
                "1, 1), (2, 9002, 'A-2', 7, 3, '2', 1, 1), (3, 9003, 'A-3', 7, 3, '3', 1, 1), "
                "(4, 9004, 'A-1', 5, 2, '2', 1, 1)");
    bd.Ejecutar(
        "INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, TipoPago, NumeroOrdenPedido, "
        "ImporteMovimiento, CambioVenta, ValorTipoCambio, IdCorteCaja) VALUES ('A', 'PAGO', "
        "'Efectivo', 'A-1', 100, 0, 1, 1), ('A', 'PAGO', 'Tarjeta', 'A-2', 50, 0, 1, 1), ('A', "
        "'PAGO', 'Efectivo', 'A-3', 100, 20, 1, 1), ('A', 'PAGO', 'Tarjeta', 'A-3', 30, 5, 1, "
        "1), ('A', 'CANCELACION', 'Efectivo', 'A-3', 100, 20, 1, 1), ('A', 'CANCELACION', "
        "'Tarjeta', 'A-3', 30, 5, 1, 1)");
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, IdCaja, IdCajaRealizaCorte, "
                "FechaCorteRealizadoFormato, FechaHoraAplicaCorte, PagoPendienteCredito, "
                "EfectivoEntregado, EfectivoFinal, IdTurno, PagosSinCancelar, TotalVentas, "
                "PagosCancelados, TotalVentasCanceladas) VALUES (1, 7, 7, '15/03/2024 "
                "18:00:00', '15/03/2024 18:00:00', 0, 200, 210, 1, 150, 2, 105, 1)");
    bd.Ejecutar("INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado, "
                "NumeroOrdenPedido, IdEncabezadoCorte) VALUES (100, 1, '15/03/2024', 0, "
                "'A-1', 1), (50, 2, '15/03/2024', 0, 'A-2', 1), (105, 3, '15/03/2024', 0, "
                "'A-3', 1)");
    bd.Ejecutar("INSERT INTO IdsTurnos (IdTurno, IdTurnoServidor, IdVendedor, "
                "FechaHoraAperturaCaja, FechaCierre, IdCorteCaja, IdCaja, IdCorteCajaServidor) "
                "VALUES (1, 0, 20, '15/03/2024 08:00:00', '15/03/2024 18:00:00', 1, 7, 0)");
    bd.Ejecutar("INSERT INTO IdsSkims (IdSkimServidor, IdTurno, IdTipoSkim, IdCaja, Fecha, "
                "Importe, IdConceptoSkim, IdEmpresa, ClaveMoneda, ValorTipoCambio) VALUES (0, "
                "1, 1, 7, '15/03/2024 12:00:00', 500, 1, 1, 'MXN', 1), (0, 1, 2, 7, "
                "'15/03/2024 13:00:00', 100, 3, 1, 'MXN', 1)");
}
