/*
 * Puts a register in the state just before its shift is cut, so that the ticket and the saved rows
 * can be checked against figures worked out by hand. SetUp starts the base station, sends ticket
 * printing to a spool directory, inserts catalogue, sales, payments, shift and cash movements, and
 * opens the register last. Derived tests pass Ventana() to the cut code and look at what was
 * printed through Spool(). Their expected figures hang on these rows, so an amount changed here
 * must be followed through there.
 */
#pragma once

#include "EstacionCaja.h"
#include "cashoffice/VentanaCorte.h"
#include "core/Sesion.h"
#include "printing/DestinoImpresion.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>

// Register 3's shift 7 with two sellers (Ana 20, Beto 21) on 05/03/2024: a cash sale in pesos
// with change, a sale paid in dollars at 17.5 with change in pesos, a sale paid by card and
// cash, a cancelled and an open sale, a sale of another register, a peso and a dollar deposit
// and a peso withdrawal; sale payments carry payment headers. The ticket printer is
// the spool.
class EstacionCorteTicket : public EstacionCaja {
protected:
    void SetUp() override
    {
        // Must come first: the steps below already use the main window and the database.
        EstacionCaja::SetUp();
        EstablecerCarpetaSpool(spool.path());
        // The spool entry is appended to the list, so its index is count() - 1 whatever printers
        // were there before.
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        // Changes the user name while handing back the session's own account and key; the ticket
        // shows the name as "Juan", the saved cut as "juan".
        CambiarSesion().Iniciar("juan", Sesion().CuentaSesion(), Sesion().ClaveSesion());
        bd.Ejecutar("UPDATE idsInformacionVendedor SET Almacen = 'Centro' WHERE IdCaja = 3");
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) "
                    "VALUES (20, 'ana', 1), (21, 'beto', 1), (30, 'otro', 2)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion) VALUES "
                    "(1, 1, 'CAFE-250', 'Café molido 250 g'), (2, 2, 'TAZA-01', 'Taza blanca')");
        // IdEstatus 2 is a sale the cut counts, 3 a cancelled one, 1 an open one. A-5 and B-1 fall
        // before noon too, so status and register must keep them out, not the time.
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, NumeroOrden, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                    "CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa) VALUES "
                    "(1, 'A-1', '2024-03-05 09:00:00', 2, 3, 5, 0, 20, 1, 1), "
                    "(2, 'A-2', '2024-03-05 10:00:00', 2, 3, 5, 0, 21, 1, 1), "
                    "(3, 'A-3', '2024-03-05 11:00:00', 2, 3, 5, 0, 20, 1, 1), "
                    "(4, 'A-4', '2024-03-05 11:30:00', 3, 3, 5, 0, 21, 1, 1), "
                    "(5, 'A-5', '2024-03-05 11:45:00', 1, 3, 5, 0, 20, 1, 1), "
                    "(6, 'B-1', '2024-03-05 11:50:00', 2, 4, 5, 0, 20, 1, 1)");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total, Baja) "
                    "VALUES (1, 1, 3, 150, 0), (2, 2, 1, 340, 0), (3, 1, 10, 500, 0), "
                    "(3, 2, 1, 40, 1), (4, 2, 1, 80, 0), (5, 1, 1, 99, 0), (6, 1, 1, 70, 0)");
        // An 'A' row holds the money as handed over, with the change beside it: A-2 pays 20 x 17.5
        // = 350 less 10 = 340, and A-3 pays 300 + 250 - 50 = 500.
        bd.Ejecutar(
            "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, TipoPago, "
            "FechaMovto, CambioVenta, ValorTipoCambio, ClaveMoneda, TipoPagoCreCon) VALUES "
            "('C', 150, 1, '', '2024-03-05 09:00:00', 0, 1, 'MXN', 0), "
            "('A', 200, 1, 'Efectivo', '2024-03-05 09:00:00', 50, 1, 'MXN', 0), "
            "('C', 340, 2, '', '2024-03-05 10:00:00', 0, 1, 'MXN', 0), "
            "('A', 20, 2, 'Efectivo', '2024-03-05 10:00:00', 10, 17.5, 'USD', 0), "
            "('C', 500, 3, '', '2024-03-05 11:00:00', 0, 1, 'MXN', 0), "
            "('A', 300, 3, 'Tarjeta', '2024-03-05 11:00:00', 0, 1, 'MXN', 0), "
            "('A', 250, 3, 'Efectivo', '2024-03-05 11:00:00', 50, 1, 'MXN', 0), "
            "('C', 80, 4, '', '2024-03-05 11:30:00', 0, 1, 'MXN', 0), "
            "('A', 80, 4, 'Efectivo', '2024-03-05 11:30:00', 0, 1, 'MXN', 0), "
            "('A', 70, 6, 'Efectivo', '2024-03-05 11:50:00', 0, 1, 'MXN', 0)");
        // A-2 has no header here, so a saved cut copies two: those of A-1 and A-3.
        bd.Ejecutar("INSERT INTO IdsPagosCompras (IdPago, TotalPago, IdPedido, NumeroOrdenPedido) "
                    "VALUES (1, 150, 1, 'A-1'), (2, 500, 3, 'A-3'), (3, 70, 6, 'B-1')");
        // Cash is net of change in this table: A-3's 200 is the 250 received less 50.
        bd.Ejecutar("INSERT INTO IdsDetallePagosCompras (Detalle, Importe, IdPago, ReciboTarjeta, "
                    "IdMetodoPago) VALUES ('Efectivo', 150, 1, 0, 1), ('Tarjeta', 300, 2, 1, 4), "
                    "('Efectivo', 200, 2, 0, 1), ('Efectivo', 70, 3, 0, 1)");
        bd.Ejecutar(
            "INSERT INTO IdsTurnos (IdTurno, IdTurnoServidor, IdVendedor, "
            "FechaHoraAperturaCaja, IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (7, 0, "
            "20, '05/03/2024 08:00:00', 0, 3, 0)");
        // IdTipoSkim 2 is a deposit and 1 a withdrawal: 100 + 10 x 17.5 = 275 in, 50 out.
        bd.Ejecutar(
            "INSERT INTO IdsSkims (IdSkimServidor, IdTurno, IdTipoSkim, IdCaja, Fecha, Importe, "
            "IdConceptoSkim, IdEmpresa, ClaveMoneda, ValorTipoCambio) VALUES "
            "(0, 7, 2, 3, '05/03/2024 08:05:00', 100, 2, 1, 'MXN', 1), "
            "(0, 7, 2, 3, '05/03/2024 08:10:00', 10, 1, 1, 'USD', 17.5), "
            "(0, 7, 1, 3, '05/03/2024 11:55:00', 50, 4, 1, 'MXN', 1)");
        // Comes after the inserts because the open shift 7 must exist by then; the save tests
        // expect it as the drawer's current shift.
        ventana.ValidarAbrirCaja();
    }

    // GoogleTest runs this before the fixture's members are destroyed, so the printing code drops
    // the path while the directory object still exists.
    void TearDown() override { EstablecerCarpetaSpool(QString()); }

    // The window of a first cut of register 3 accepted at noon.
    static TVentanaCorte Ventana()
    {
        // The first three values match the rows' IdEmpresa 1, IdCaja 3 and IdAlmacen 5. The 1900
        // start leaves the window open downwards, as no earlier cut bounds it.
        return { 1, 3, 5, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
            QDateTime(QDate(2024, 3, 5), QTime(12, 0)) };
    }

    // Sorted by name, so value(0) is the first numbered page; the list is empty when nothing was
    // printed.
    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }

    TempDir spool;
};
