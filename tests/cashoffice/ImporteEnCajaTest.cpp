/*
 * Checks how much cash the register is thought to hold and whether that passes the configured
 * limit. Each case inserts its own sales, payments or shift movements into a fresh database, runs
 * the check once and reads the amount and the flag from Cajon. The fixture fixes the clock, the
 * register and its shifts, so most cases differ from a counted sale in a single value, which shows
 * the condition that leaves it out.
 */
#include "core/Sesion.h"
#include "core/settings/ContextoVenta.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/ImporteEnCaja.h"
#include "core/BaseDatosTemporal.h"
#include "platform/rtl/Reloj.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// Register 1 of warehouse 2, today 10/05/2026; status 3 is PAGADO, 5 FACTURADO, 6 ABIERTO.
struct CasoCaja {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nombre;
    QStringList sentencias;
    double efectivo;
    // Null inserts no limit row, which differs from a stored limit of "0"; the text goes into the
    // table as written.
    const char* limite = nullptr;
    bool excedida = false;
};

// The cases append their values to these texts, so a change in the column order here has to be
// made in every row below.
const QString Venta = "INSERT INTO IdsPedidos (ID, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                      "CorteCajaRealizado, ImporteTotal, ImportePagado) VALUES ";
const QString Movto = "INSERT INTO idsMovtosVentas (IdVenta, TipoMovimiento, TipoPago, "
                      "ImporteMovimiento, CambioVenta) VALUES ";
const QString Skim = "INSERT INTO IdsSkims (IdTurno, IdTipoSkim, Importe, ValorTipoCambio) VALUES ";

class ImporteEnCajaTest : public ::testing::TestWithParam<CasoCaja> {
protected:
    // The database and the clock are members, so they are ready before this body runs.
    ImporteEnCajaTest()
    {
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('3', 'PAGADO'), ('4', 'CANCELADO'), "
                    "('5', 'FACTURADO'), ('6', 'ABIERTO')");
        // Shift 2 is the one that counts: shift 1 is closed and shift 3 is open at register 7.
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurno, IdCaja, FechaCierre) VALUES "
                    "(1, 1, '09/05/2026 20:00:00'), (2, 1, NULL), (3, 7, NULL)");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, "
                    "IdEmpresa) VALUES (1, 'Caja 1', 2, 1, 5)");
        IniciarSesionPrueba(5, "Caja 1");
    }

    BaseDatosTemporal bd;
    // Sets the day whose sales count; one from 23:59 the evening before is already out.
    TRelojFijo reloj { QDateTime(QDate(2026, 5, 10), QTime(18, 0)) };
};

// The last two checks make sure the check leaves the session on register 1 and warehouse 2.
TEST_P(ImporteEnCajaTest, EfectivoYLimite)
{
    for (const QString& sql : GetParam().sentencias)
        bd.Ejecutar(sql);
    if (GetParam().limite)
        bd.Ejecutar(QStringLiteral("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) "
                                   "VALUES ('ImporteMaximoATenerEnCaja', '%1', 5)")
                        .arg(GetParam().limite));
    // The check before leaves the opposite answer, so this one must write its own.
    Cajon().AnotarEfectivo(GetParam().excedida ? 0 : 2, GetParam().excedida ? 0 : 1);

    CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
    EXPECT_DOUBLE_EQ(Cajon().EfectivoEnCaja(), GetParam().efectivo);
    EXPECT_EQ(Cajon().CajaExcedida(), GetParam().excedida);
    EXPECT_EQ(Sesion().IdCajaActual(), 1);
    EXPECT_EQ(Sesion().IdAlmacenActual(), 2);
}

// Cash is payments less change: 60 + 40 - 5 - 15 = 80. Where the payment rows are zero, the sale's
// own amounts serve: 80 paid less 5 over its total gives 75. Shift movements count in base
// currency, 100 + 10 x 18.5 - 30 = 255, without the 500 of the closed shift or the 700 of register
// 7. The limit must be passed, not just reached: 80 exceeds 79.5 but not 80, and a limit of 0
// turns the check off, even with 1000 in the drawer.
INSTANTIATE_TEST_SUITE_P(Configuracion, ImporteEnCajaTest,
    ::testing::Values(CasoCaja { "SinVentas", {}, 0 },
        CasoCaja { "MovimientosMenosCambio",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 2, 0, 80, 100)",
                Movto + "(1, 'A', 'Efectivo', 60, 5), (1, 'A', 'Efectivo', 40, 15)" },
            80 },
        CasoCaja { "MovimientosEnCeroUsaPagadoYTotal",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 2, 0, 75, 80)",
                Movto + "(1, 'A', 'Efectivo', 0, 0)" },
            75 },
        CasoCaja { "OtraCaja",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 7, 2, 0, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            0 },
        CasoCaja { "OtroAlmacen",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 9, 0, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            0 },
        // A cash sale invoiced after it was paid: its 50.00 are still in the drawer. They were
        // left out, and a withdrawal of them was refused.
        CasoCaja { "Facturada",
            { Venta + "(1, '2026-05-10 10:00:00', '5', 1, 2, 0, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            50 },
        CasoCaja { "EnEspera",
            { Venta + "(1, '2026-05-10 10:00:00', '6', 1, 2, 0, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            0 },
        CasoCaja { "Ayer",
            { Venta + "(1, '2026-05-09 23:59:00', '3', 1, 2, 0, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            0 },
        CasoCaja { "YaEnCorte",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 2, 1, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            0 },
        CasoCaja { "Cancelada",
            { Venta + "(1, '2026-05-10 10:00:00', '4', 1, 2, 0, 50, 50)",
                Movto + "(1, 'A', 'Efectivo', 50, 0)" },
            0 },
        CasoCaja { "SoloTarjeta",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 2, 0, 50, 50)",
                Movto + "(1, 'A', 'Tarjeta', 50, 0)" },
            0 },
        CasoCaja { "DepositosYRetirosDelTurnoAbiertoEnMonedaBase",
            { Skim
                + "(2, 2, 100, 1), (2, 2, 10, 18.5), (2, 1, 30, 1), (1, 2, 500, 1), "
                  "(3, 2, 700, 1)" },
            255 },
        CasoCaja { "SobreElLimite",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 2, 0, 80, 80)",
                Movto + "(1, 'A', 'Efectivo', 80, 0)" },
            80, "79.5", true },
        CasoCaja { "EnElLimite",
            { Venta + "(1, '2026-05-10 10:00:00', '3', 1, 2, 0, 80, 80)",
                Movto + "(1, 'A', 'Efectivo', 80, 0)" },
            80, "80", false },
        CasoCaja { "LimiteCeroNuncaExcede", { Skim + "(2, 2, 1000, 1)" }, 1000, "0", false }),
    [](const auto& info) { return std::string(info.param.nombre); });

}
