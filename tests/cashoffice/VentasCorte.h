#pragma once

#include "EstacionCaja.h"
#include "cashoffice/CDCorteCaja.h"

// Register 3's sales around its last cut of 04/03/2024 18:00:00, with the clock at 05/03/2024
// 12:00:00 (the cut instant). The window holds, besides sales that must stay out of it:
//   1 cash 200 less change 50 for a 150 sale, lines 100.004 and 49.996;
//   2 a dollar sale (rate 17.5) of line 5.714, paid 5.71 dollars, exactly its charge 99.93;
//   3 two cash payments: 50 pesos and 10 dollars at 17.5 less change 25;
//   4 cash 100 less change 20 and a card of 80;
//   5 open, cash 50 less change 5;   6 cancelled, line 70, change 3;
//   10 held before the last cut and paid since (still uncut), cash 777;
//   11 at the last cut's second;     12 at the cut instant, card only;
//   14 credit "SI" 300 paid 100 in cash; 15 credit without "SI" 400, paid 50 by card;
//   16 credit "SI" 100 paid 5.88 dollars at 17 (the nearest conversion), 99.96: 0.04 short.
// Skims of shift 1, open on register 3 since 08:00 and loaded as the cash gate does: deposits 500
// and 10 dollars at 17.5, a withdrawal of 200, a deposit of 100 at the last cut's second, one
// without amount, and one before the last cut.
class VentasCorte : public EstacionCaja {
protected:
    void SetUp() override
    {
        EstacionCaja::SetUp();
        bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, IdCaja, FechaHoraAplicaCorte) VALUES "
                    "(1, 3, '04/03/2024 18:00:00'), (2, 9, '05/03/2024 11:00:00')");
        Venta(1, "2024-03-05 10:00:00", 2, { 100.004, 49.996 });
        Pago(1, "Efectivo", 200, 50, 1);
        Cargo(1, 150);
        Venta(2, "2024-03-05 10:05:00", 2, { 5.714 }, 17.5);
        Pago(2, "Efectivo", 5.71, 0, 17.5);
        Cargo(2, 99.93);
        Venta(3, "2024-03-05 10:10:00", 2, { 200 });
        Pago(3, "Efectivo", 50, 0, 1);
        Pago(3, "Efectivo", 10, 25, 17.5);
        Cargo(3, 200);
        Venta(4, "2024-03-05 10:15:00", 2, { 160 });
        Pago(4, "Efectivo", 100, 20, 1);
        Pago(4, "Tarjeta", 80, 0, 1);
        Cargo(4, 160);
        Venta(5, "2024-03-05 10:20:00", 1, { 45 });
        Pago(5, "Efectivo", 50, 5, 1);
        Venta(6, "2024-03-05 10:25:00", 3, { 70 });
        Pago(6, "Efectivo", 73, 3, 1);
        Venta(7, "2024-03-05 10:30:00", 2, { 1000 }, 1, 1);
        Pago(7, "Efectivo", 1000, 0, 1);
        Venta(8, "2024-03-05 10:35:00", 2, { 999 }, 1, 0, 4);
        Pago(8, "Efectivo", 999, 0, 1);
        Venta(9, "2024-03-05 10:40:00", 2, { 888 }, 1, 0, 3, 6);
        Pago(9, "Efectivo", 888, 0, 1);
        Venta(10, "2024-03-04 17:59:59", 2, { 777 });
        Pago(10, "Efectivo", 777, 0, 1);
        Venta(11, "2024-03-04 18:00:00", 2, { 10 });
        Pago(11, "Efectivo", 10, 0, 1);
        Cargo(11, 10);
        Venta(12, "2024-03-05 12:00:00", 2, { 20 });
        Pago(12, "Tarjeta", 20, 0, 1);
        Venta(13, "2024-03-05 12:00:01", 2, { 666 });
        Pago(13, "Efectivo", 666, 0, 1);
        Venta(14, "2024-03-05 11:00:00", 2, { 300 });
        Cargo(14, 300, "SI");
        Pago(14, "Efectivo", 100, 0, 1);
        Venta(15, "2024-03-05 11:05:00", 2, { 400 });
        Cargo(15, 400, "NO");
        Pago(15, "Tarjeta", 50, 0, 1);
        Venta(16, "2024-03-05 11:10:00", 2, { 100 });
        Cargo(16, 100, "SI");
        Pago(16, "Tarjeta", 5.88, 0, 17);
        bd.Ejecutar("INSERT INTO IdsSkims (IdTurno, IdTipoSkim, IdCaja, Fecha, Importe, "
                    "ClaveMoneda, ValorTipoCambio) VALUES "
                    "(1, 2, 3, '05/03/2024 09:00:00', 500, 'MXN', 1), "
                    "(1, 2, 3, '05/03/2024 09:30:00', 10, 'USD', 17.5), "
                    "(1, 1, 3, '05/03/2024 10:00:00', 200, 'MXN', 1), "
                    "(1, 2, 3, '04/03/2024 18:00:00', 100, 'MXN', 0), "
                    "(1, 1, 3, '05/03/2024 10:30:00', NULL, 'MXN', 1), "
                    "(1, 2, 3, '04/03/2024 17:59:59', 1000, 'MXN', 1), "
                    "(2, 2, 3, '05/03/2024 09:00:00', 3000, 'MXN', 1)");
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurno, IdTurnoServidor, IdVendedor, "
                    "FechaHoraAperturaCaja, IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES "
                    "(1, 0, 20, '05/03/2024 08:00:00', 0, 3, 0)");
        // The earlier cut that took sale 7 took its money with it.
        bd.Ejecutar("UPDATE idsMovtosVentas SET IdCorteCaja = 1 WHERE IdVenta IN (SELECT ID FROM "
                    "IdsPedidos WHERE CorteCajaRealizado = 1)");
        ASSERT_TRUE(ValidarAbrirCaja());
    }

    // A sale with its lines; status 1 open, 3 cancelled.
    void Venta(int id, const char* fecha, int estatus, std::initializer_list<double> lineas,
        double tipoCambio = 1, int cortada = 0, int caja = 3, int almacen = 5) const
    {
        bd.Ejecutar(QString("INSERT INTO IdsPedidos (ID, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                            "CorteCajaRealizado, ValorTipoCambio, NumeroOrden) VALUES (%1, '%2', "
                            "'%3', %4, %5, %6, %7, 'ORD-%1')")
                        .arg(id)
                        .arg(fecha)
                        .arg(estatus)
                        .arg(caja)
                        .arg(almacen)
                        .arg(cortada)
                        .arg(tipoCambio));
        for (const double total : lineas)
            bd.Ejecutar(QString("INSERT INTO IdsPedidosDetalle (IDPed, Total) VALUES (%1, %2)")
                            .arg(id)
                            .arg(total, 0, 'f', 3));
    }

    void Pago(int venta, const char* forma, double importe, double cambio, double tipo) const
    {
        bd.Ejecutar(QString("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, "
                            "IdVenta, TipoPago, CambioVenta, ValorTipoCambio) VALUES ('A', %1, "
                            "%2, '%3', %4, %5)")
                        .arg(importe)
                        .arg(venta)
                        .arg(forma)
                        .arg(cambio)
                        .arg(tipo));
    }

    // The sale's charge; a credit one when `conPagos` is given.
    void Cargo(int venta, double importe, const char* conPagos = nullptr) const
    {
        bd.Ejecutar(QString("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, "
                            "IdVenta, TipoPago, Referencia, TipoPagoCreCon, "
                            "ContienePagoVentaCredito, CambioVenta, ValorTipoCambio) VALUES ('C', "
                            "%1, %2, 'Cargo', 'Monto Total Pedido Nuevo', %3, '%4', 0, 1)")
                        .arg(importe)
                        .arg(venta)
                        .arg(conPagos ? 1 : 0)
                        .arg(conPagos ? conPagos : ""));
    }

    TVentanaCorte Ventana() const { return CDCorteCaja::VentanaCorteActual(); }
};
