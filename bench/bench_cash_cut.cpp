// A cash cut over a busy shift: one register's 10,000 sales in the cut window (three lines and two
// payments each, cash with change and card; every 50th cancelled, every 20th on credit, every 7th
// paid in dollars) and a few skims, on a new encrypted database. With TOVANEL_BENCH_CRECIMIENTO=F
// it runs again on a new database of F times the sales and prints the cost per sale at both sizes.
// Each iteration computes the cash to deliver, the seven sale totals and the text of a new cut's
// ticket (no detail, nothing saved or printed); the reference computes the same figures with bare
// SQL aggregates and the two are checked against each other. Prints both medians and the
// one-transaction save; the last line is "ratio: R", the cut's median over the aggregates' (at the
// base size).

#include "Crecimiento.h"
#include "Mediana.h"
#include "VentanaBench.h"
#include "cashoffice/CDPedidosCorte.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/GenerarCorteCaja.h"
#include "cashoffice/LNTurnos.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/CacheLecturaAmplia.h"
#include "core/database/EsquemaLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/net/Internet.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "printing/MemoFormato.h"
#include "shell/unidadTovanel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Ventas = 10000;
const char* const Clave = "51027";

using Reloj = std::chrono::steady_clock;

// Sales k = 1..ventas, one a second, the last one at 11:59:59 before the cut window's end; status,
// currency and credit by k.
void CrearBase(int ventas)
{
    TConexion& bd = DatosBrivalaVR();
    // The size is part of the file name, so a second run at another size starts on a file of its
    // own.
    bd.Abrir(AbridorSQLCipher(
        { Carpeta().filePath(QString("corte-%1.s3db").arg(ventas)), "aes-128", Clave }));
    for (const TTablaLocal& tabla : TablasLocales())
        bd.EjecutarScript(tabla.Sentencia);
    // Indexes come after the tables they refer to and before the rows, so the inserts below keep
    // them up to date.
    for (const char* indice : IndicesLocales())
        bd.EjecutarScript(indice);
    // A prefix for the inserts below: it defines n with one row per sale, k from 1 to `ventas`,
    // and each statement built on it selects from n.
    const QString serie
        = QString("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) ")
              .arg(ventas);
    // Sale k falls `ventas` + 1 - k seconds before noon. With 10,000 sales the first is at
    // 09:13:20; with 100,000 it is at 08:13:20 of the day before, still inside a window that opens
    // in 1900. arg replaces only %1 and leaves strftime's letters alone.
    const QString fecha = QString("strftime('%Y-%m-%d %H:%M:%S', '2024-03-05 12:00:00', '-' || "
                                  "(%1 + 1 - k) || ' seconds')")
                              .arg(ventas);
    // One transaction around the whole fill, so that the inserts do not commit one by one.
    bd.StartTransaction();
    bd.EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 2)");
    bd.EjecutarScript("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion) VALUES "
                      "(1, 1, 'MXN', 'Peso'), (2, 1, 'USD', 'Dólar')");
    bd.EjecutarScript("INSERT INTO idsInformacionVendedor (IdCaja, Caja, Almacen, TipoCaja) "
                      "VALUES ('1', 'Caja 1', 'Centro', 1)");
    bd.EjecutarScript("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) "
                      "VALUES (1, 'ana', 1), (2, 'beto', 1), (3, 'carla', 1)");
    // The open shift of register 1, with no cut yet; PrepararEstado loads it and the skims below
    // refer to it.
    bd.EjecutarScript("INSERT INTO IdsTurnos (IdTurno, IdTurnoServidor, IdVendedor, "
                      "FechaHoraAperturaCaja, IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES "
                      "(1, 0, 1, '05/03/2024 07:59:00', 0, 1, 0)");
    // Type 2 adds to the cash and type 1 takes from it: 500 + 20 * 17.5 - 1000 - 250.5 leaves
    // -400.50 in the amount to deliver.
    bd.EjecutarScript("INSERT INTO IdsSkims (IdSkimServidor, IdTurno, IdTipoSkim, IdCaja, Fecha, "
                      "Importe, IdConceptoSkim, IdEmpresa, ClaveMoneda, ValorTipoCambio) VALUES "
                      "(0, 1, 2, 1, '05/03/2024 07:59:30', 500, 1, 1, 'MXN', 1), "
                      "(0, 1, 2, 1, '05/03/2024 09:00:00', 20, 1, 1, 'USD', 17.5), "
                      "(0, 1, 1, 1, '05/03/2024 10:00:00', 1000, 2, 1, 'MXN', 1), "
                      "(0, 1, 1, 1, '05/03/2024 10:30:00', 250.5, 2, 1, 'MXN', 1)");
    // Status 3 is a cancelled sale: 200 of 10,000. CorteCajaRealizado 0 keeps the sales within the
    // window's condition, and k % 3 spreads them over the three sellers.
    bd.EjecutarScript(serie
        + "INSERT INTO IdsPedidos (ID, NumeroOrden, Fecha, IdEstatus, IdCaja, IdAlmacen, "
          "CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa) SELECT k, 'A-' || k, "
        + fecha + ", CASE WHEN k % 50 = 0 THEN 3 ELSE 2 END, 1, 1, 0, 1 + k % 3, 1, 1 FROM n");
    // The three lines add up to 60.75, the amount that the movements and payments below use for
    // the same sale.
    bd.EjecutarScript(serie
        + "INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total, Baja) SELECT k, 1, "
          "1, 10.5, 0 FROM n UNION ALL SELECT k, 2, 2, 20.25, 0 FROM n UNION ALL SELECT k, 3, 3, "
          "30, 0 FROM n");
    // A 'C' row charges 60.75 and two 'A' rows settle it: 40.75 by card and 20 net in cash. The
    // cash is 30 less 10 of change, or, every 7th sale, 2 dollars at 17.5 less 15, so both
    // currencies leave the same 20.
    bd.EjecutarScript(serie
        + "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, TipoPago, "
          "FechaMovto, CambioVenta, ValorTipoCambio, ClaveMoneda, TipoPagoCreCon, "
          "ContienePagoVentaCredito) SELECT 'C', 60.75, k, '', "
        + fecha
        + ", 0, 1, 'MXN', CASE WHEN k % 20 = 0 THEN 1 ELSE 0 END, 'NO' FROM n UNION ALL SELECT "
          "'A', 40.75, k, 'Tarjeta', "
        + fecha
        + ", 0, 1, 'MXN', 0, '' FROM n UNION ALL SELECT 'A', CASE WHEN k % 7 = 0 THEN 2 "
          "ELSE 30 END, k, 'Efectivo', "
        + fecha
        + ", CASE WHEN k % 7 = 0 THEN 15 ELSE 10 END, CASE WHEN k % 7 = 0 THEN 17.5 ELSE 1 END, "
          "CASE WHEN k % 7 = 0 THEN 'USD' ELSE 'MXN' END, 0, '' FROM n");
    bd.EjecutarScript(serie
        + "INSERT INTO IdsPagosCompras (IdPago, TotalPago, IdPedido, NumeroOrdenPedido) SELECT k, "
          "60.75, k, 'A-' || k FROM n");
    // The same split as the movements, card 40.75 and cash 20, tied to the payments above by
    // IdPago = k.
    bd.EjecutarScript(serie
        + "INSERT INTO IdsDetallePagosCompras (Detalle, Importe, IdPago, ReciboTarjeta, "
          "IdMetodoPago) SELECT 'Tarjeta', 40.75, k, 1, 4 FROM n UNION ALL SELECT 'Efectivo', "
          "20, k, 0, 1 FROM n");
    bd.Commit();
}

// Needs CrearBase first: the shift loaded at the end is read from the database it fills. The cut
// later takes that shift from Cajon().
void PrepararEstado()
{
    EstablecerDestinoInternet("127.0.0.1", 1);
    CambiarSesion().EstablecerMascaras("#,##0.00", "$ #,##0.00");
    CambiarSesion().EstablecerMonedaBase({ 1, "MXN", "Pesos" });
    CambiarSesion().ElegirEmpresa(1);
    TCaja caja;
    caja.IdCaja = 1;
    caja.IdAlmacen = 1;
    CambiarSesion().ElegirCaja(caja);
    Cajon().CargarTurno(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(1));
}

// Must keep the same register, store and date limits as the SQL text in Ventana_; if only one of
// them changes, the two sides count different sales.
TVentanaCorte Ventana()
{
    return { 1, 1, 1, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
        QDateTime(QDate(2024, 3, 5), QTime(12, 0)) };
}

// The figures both sides compute.
struct TCifras {
    // CifrasDelCorte fills these by position, so their order must match its return list. Counts
    // are doubles too, which lets Coinciden treat every figure alike.
    double Completadas = 0;
    double Canceladas = 0;
    double ImporteVentas = 0;
    double ImporteCancelado = 0;
    double Cambio = 0;
    double Credito = 0;
    double AEntregar = 0;
};

// The reads of a new cut, with the page cache the cut takes.
TCifras CifrasDelCorte()
{
    // The object needs a name to last until the function returns; an unnamed one would be
    // destroyed at the end of this statement, before the reads.
    const TCacheLecturaAmplia cache(CDCorteCaja::CacheCorteMiB);
    const TVentanaCorte ventana = Ventana();
    // Called only for its share of the work; the cash that gets compared is EfectivoAEntregar,
    // below.
    CDSkims::CalcularEfectivoEnCaja(ventana);
    const int ventas = CDPedidos::ContarVentasCorte(ventana);
    const TValoresCorte v = CDCorteCaja::ValoresCorteNuevo(ventana, 0);
    CDCorteCaja::EscribirTicketCorte(
        0, v, CDCorteCaja::ObtenerNombresCaja(1), ventana, Cajon().TurnoActual(), false);
    // The sales counted on their own must equal the completed plus the cancelled of the totals; a
    // difference ends the whole run.
    if (ventas != int(v.VentasCompletadas + v.VentasCanceladas))
        std::abort();
    return { v.VentasCompletadas, v.VentasCanceladas, v.ImporteVentas, v.ImporteCancelado, v.Cambio,
        v.CreditoPendiente, v.EfectivoAEntregar };
}

// For aggregates without GROUP BY, which return exactly one row even when nothing matches; that is
// why the first field is read with no check for the end.
double Suma(const QString& sql)
{
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.Open();
    return consulta.Fields(0).AsFloat();
}

// The window as the cut reads it, off the index by register and date.
const QString Ventana_ = " +p.IdCaja = 1 AND p.IdAlmacen = 1 AND p.CorteCajaRealizado = 0 AND "
                         "p.Fecha BETWEEN '1900-01-01 00:00:00' AND '2024-03-05 12:00:00' ";

// With the cut's page cache, like for like.
TCifras CifrasAgregadas()
{
    const TCacheLecturaAmplia cache(CDCorteCaja::CacheCorteMiB);
    TCifras c;
    // The join repeats each sale once per line, three times here, so the sales are counted with
    // DISTINCT while the line totals are summed as they come. With 10,000 sales that gives 9,800
    // completed for 595,350.00 and 200 cancelled for 12,150.00.
    TConsulta ventas(DatosBrivalaVR(),
        "SELECT p.IdEstatus, COUNT(DISTINCT p.ID), SUM(d.Total * p.ValorTipoCambio) FROM "
        "IdsPedidos p JOIN IdsPedidosDetalle d ON d.IDPEd = p.ID WHERE"
            + Ventana_ + "GROUP BY p.IdEstatus");
    ventas.Open();
    for (; !ventas.Eof(); ventas.Next()) {
        // Any status other than 3 counts as completed; adding instead of assigning lets several
        // statuses share one total.
        const bool cancelada = ventas.Fields(0).AsInteger() == 3;
        (cancelada ? c.Canceladas : c.Completadas) += ventas.Fields(1).AsFloat();
        (cancelada ? c.ImporteCancelado : c.ImporteVentas) += ventas.Fields(2).AsFloat();
    }
    // Of the 9,800 sales not cancelled, 1,400 were paid in dollars with 15 of change and 8,400 in
    // pesos with 10: 105,000.00 in all.
    c.Cambio = Suma("SELECT SUM(m.CambioVenta) FROM idsMovtosVentas m JOIN IdsPedidos p ON p.ID = "
                    "m.IdVenta WHERE m.TipoMovimiento = 'A' AND m.TipoPago = 'Efectivo' AND "
                    "p.IdEstatus <> 3 AND"
        + Ventana_);
    // The credit movements are matched with IN and not with a join, so they cannot multiply the
    // sale's lines. Every 20th sale makes 500, less the 100 that are also cancelled: 400 * 60.75 =
    // 24,300.00.
    c.Credito = Suma("SELECT SUM(d.Total * p.ValorTipoCambio) FROM IdsPedidos p JOIN "
                     "IdsPedidosDetalle d ON d.IDPEd = p.ID WHERE p.IdEstatus NOT IN (1, 3) AND "
                     "p.ID IN (SELECT IdVenta FROM idsMovtosVentas WHERE TipoMovimiento = 'C' AND "
                     "TipoPagoCreCon = 1) AND"
        + Ventana_);
    // Cash tendered, converted to the base currency, less the change given: 20 for each of the
    // 9,800 sales, 196,000.00 over both currencies.
    TConsulta efectivo(DatosBrivalaVR(),
        "SELECT m.ClaveMoneda, SUM(m.ImporteMovimiento * m.ValorTipoCambio - m.CambioVenta) FROM "
        "idsMovtosVentas m JOIN IdsPedidos p ON p.ID = m.IdVenta WHERE m.TipoMovimiento = 'A' "
        "AND m.TipoPago = 'Efectivo' AND p.IdEstatus NOT IN (1, 3) AND"
            + Ventana_ + "GROUP BY m.ClaveMoneda");
    efectivo.Open();
    for (; !efectivo.Eof(); efectivo.Next())
        c.AEntregar += efectivo.Fields(1).AsFloat();
    // The skims bring their sign by type; their -400.50 turns the 196,000.00 into 195,599.50 to
    // deliver.
    c.AEntregar += Suma("SELECT SUM(CASE IdTipoSkim WHEN 2 THEN 1 ELSE -1 END * Importe * "
                        "ValorTipoCambio) FROM IdsSkims WHERE IdTurno = 1");
    // The ticket's payment forms per seller, read for like-for-like work.
    TConsulta formas(DatosBrivalaVR(),
        "SELECT p.IdVendedor, m.TipoPago, SUM(m.ImporteMovimiento * m.ValorTipoCambio - "
        "m.CambioVenta), SUM(m.CambioVenta) FROM idsMovtosVentas m JOIN IdsPedidos p ON p.ID = "
        "m.IdVenta WHERE m.TipoMovimiento = 'A' AND p.IdEstatus NOT IN (1, 3) AND"
            + Ventana_ + "GROUP BY p.IdVendedor, m.TipoPago");
    formas.Open();
    return c;
}

// Half a cent of tolerance absorbs the rounding of doubles summed in a different order, while a
// count that is off by one still fails.
bool Coinciden(const TCifras& a, const TCifras& b)
{
    const auto igual = [](double x, double y) { return std::fabs(x - y) < 0.005; };
    return igual(a.Completadas, b.Completadas) && igual(a.Canceladas, b.Canceladas)
        && igual(a.ImporteVentas, b.ImporteVentas) && igual(a.ImporteCancelado, b.ImporteCancelado)
        && igual(a.Cambio, b.Cambio) && igual(a.Credito, b.Credito)
        && igual(a.AEntregar, b.AEntregar);
}

void Imprimir(const char* nombre, const TCifras& c)
{
    std::printf("%s: %.0f completadas, %.0f canceladas, ventas %.2f, canceladas %.2f, cambio "
                "%.2f, crédito %.2f, a entregar %.2f\n",
        nombre, c.Completadas, c.Canceladas, c.ImporteVentas, c.ImporteCancelado, c.Cambio,
        c.Credito, c.AEntregar);
}

// The benchmark functions receive only the library's state, so their timings and figures reach
// Medir through these. Timings pile up over the iterations; the figures are those of the last one.
std::vector<double> milisCorte;
std::vector<double> milisAgregados;
TCifras cifrasCorte;
TCifras cifrasAgregadas;

void CorteCaja(benchmark::State& state)
{
    for (auto _ : state) {
        // Each iteration is also timed by hand, because the median needs the separate timings.
        const auto inicio = Reloj::now();
        cifrasCorte = CifrasDelCorte();
        milisCorte.push_back(
            std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    // Set after the loop, so reading the line count stays out of the timings.
    state.counters["lineas"] = MemoFormato().Count();
}

void AgregadosSQL(benchmark::State& state)
{
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        cifrasAgregadas = CifrasAgregadas();
        milisAgregados.push_back(
            std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
}

// The save of the cut: header, snapshots, sales and the shift's closing in one transaction.
double MilisGuardado()
{
    // The values are computed before the clock starts; only the transaction is timed.
    const TVentanaCorte ventana = Ventana();
    const TValoresCorte v = CDCorteCaja::ValoresCorteNuevo(ventana, 0);
    const auto inicio = Reloj::now();
    EnTransaccion([&] {
        TTurno turno = Cajon().TurnoActual();
        // The saved cut's number goes into the shift before it is closed, so the order of these
        // two steps matters.
        turno.IdCorteCaja = CDCorteCaja::GuardarCorteCaja("Caja 1", "Centro", v, 1, ventana);
        if (!LNTurnos::CerrarTurno(turno))
            std::abort();
    });
    return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
}

}

// Fifteen iterations give an odd number of timings, so Mediana returns a true middle one, the
// eighth smallest.
BENCHMARK(CorteCaja)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(AgregadosSQL)->Unit(benchmark::kMillisecond)->Iterations(15);

namespace {

// The cut and the aggregates on a new database of `ventas` sales; false when their figures differ.
bool Medir(int ventas, double& corte, double& agregados)
{
    // Without this, the second size's median would mix in the timings of the first.
    milisCorte.clear();
    milisAgregados.clear();
    CrearBase(ventas);
    PrepararEstado();
    // Runs both benchmarks unless --benchmark_filter leaves one out; at the base size its figures
    // would then still be zero and the comparison below would fail.
    CorrerBenchmarks();
    std::printf("%d ventas\n", ventas);
    Imprimir("corte", cifrasCorte);
    Imprimir("agregados", cifrasAgregadas);
    // Checked before any median is handed out: when the figures differ, `corte` and `agregados`
    // stay untouched and main ends with 1.
    if (!Coinciden(cifrasCorte, cifrasAgregadas)) {
        std::printf("las cifras no coinciden\n");
        return false;
    }
    corte = Mediana(milisCorte);
    agregados = Mediana(milisAgregados);
    std::printf("mediana corte (efectivo, totales y ticket): %.1f ms\n", corte);
    std::printf("mediana agregados SQL: %.1f ms\n", agregados);
    // The save comes last because it closes the shift and writes the cut into the database that
    // the benchmarks read.
    std::printf("guardado en una transacción: %.1f ms\n", MilisGuardado());
    return true;
}

}

int main(int argc, char** argv)
{
    return CorrerConVentana(argc, argv, [](TfrmTovanel&) {
        double corte = 0;
        double agregados = 0;
        if (!Medir(Ventas, corte, agregados))
            return 1;
        // An unset variable gives 0, and a factor of 1 would only repeat the base size, so both
        // skip the larger run.
        if (const int factor = FactorCrecimiento(); factor > 1) {
            double corteGrande = 0;
            double agregadosGrande = 0;
            if (!Medir(Ventas * factor, corteGrande, agregadosGrande))
                return 1;
            const int ventasGrande = Ventas * factor;
            // A cost that follows the number of sales prints about 1.00: 20 ms for 10,000 and 200
            // ms for 100,000 are both 0.002 ms per sale, while 400 ms would print 2.00. The casts
            // are there because braces reject a variable int for a double.
            ImprimirCrecimiento("ventas", "ms", { Ventas, double(Ventas), corte },
                { ventasGrande, double(ventasGrande), corteGrande });
            std::printf("ratio a %d ventas: %.2f\n", ventasGrande,
                agregadosGrande > 0 ? corteGrande / agregadosGrande : 0.0);
        }
        // Printed after the larger run yet taken from the base size, so the last line means the
        // same with or without a factor.
        std::printf("ratio: %.2f\n", agregados > 0 ? corte / agregados : 0.0);
        return 0;
    });
}
