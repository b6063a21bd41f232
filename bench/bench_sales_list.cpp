// The sales lists a user browses: the sale screen's sales modal (ListarVentasPantallaVentas, with
// each sale's pending credit) and the sales-history page (ListarHistorialVentas), both for the
// last day of a register that sells 1,000 sales a day, on a new encrypted database of 10,000
// sales (three lines and a charge and a payment each; every 20th on credit). The reference reads
// the same rows through SQLCipher's C API with bare prepared statements: the list's query, and
// for the modal each sale's charge and, for a credit sale, its payments. Prints the medians of
// both lists and of their references; the last line is "ratio: R", the slower list's median over
// its reference's. With TOVANEL_BENCH_CRECIMIENTO=F it runs again on a new database of F times
// the sales (F times the days, the same 1,000 listed) and prints the cost per listed sale at both.

#include "Crecimiento.h"
#include "Mediana.h"
#include "SqliteDirecto.h"
#include "VentanaBench.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/net/Internet.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "sales/ListadoVentas.h"
#include "shell/unidadTovanel.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Ventas = 10000;
constexpr int VentasPorDia = 1000;
int ventas = Ventas; // the sales stored
const char* const Clave = "60418";
const QDate UltimoDia(2024, 3, 5);

using Reloj = std::chrono::steady_clock;

QString Archivo()
{
    return Carpeta().filePath(QStringLiteral("ventas-%1.s3db").arg(ventas));
}

// Sales k = 1..ventas, 86.4 seconds apart, the last ones on UltimoDia; every 20th on credit,
// every 50th cancelled.
void CrearBase()
{
    TConexion& bd = DatosBrivalaVR();
    bd.Abrir(AbridorSQLCipher({ Archivo(), "aes-128", Clave }));
    for (const TTablaLocal& tabla : TablasLocales())
        bd.EjecutarScript(tabla.Sentencia);
    for (const char* indice : IndicesLocales())
        bd.EjecutarScript(indice);
    const QString serie
        = QString("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) ")
              .arg(ventas);
    // Sale k's time: the last sale at 23:59:00 of UltimoDia, 1,000 a day.
    // Its start as a time stamp, its completion as the sale screen writes it.
    const auto fecha = [](const char* formato) {
        return QString("strftime('%1', '%2 23:59:00', '-' || ((%3 - k) * 86.4) || ' seconds')")
            .arg(QLatin1String(formato), UltimoDia.toString(Qt::ISODate))
            .arg(ventas);
    };
    bd.StartTransaction();
    bd.EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 2)");
    bd.EjecutarScript("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                      "IdEmpresa) VALUES (7, 7, 'C7', 'Ana Pérez', 1)");
    bd.EjecutarScript("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                      "('3', 'CANCELADO')");
    bd.EjecutarScript(serie
        + "INSERT INTO IdsPedidos (ID, IDPedido, NumeroOrden, Fecha, FechaTermino, IdEstatus, "
          "IdCaja, IdAlmacen, IdEmpresa, IDCliente, Serie, FolioVenta, ClaveMoneda, "
          "CorteCajaRealizado, Enviado, Pendiente, ValorTipoCambio) SELECT k, 0, 'A-' || k, "
        + fecha("%Y-%m-%d %H:%M:%S") + ", " + fecha("%d/%m/%Y %H:%M:%S")
        + ", CASE WHEN k % 50 = 0 THEN 3 ELSE 2 END, 1, 1, 1, 7, 'A', k, 'MXN', 0, 0, '1', 1 "
          "FROM n");
    bd.EjecutarScript(serie
        + "INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total, Baja) SELECT k, 1, "
          "1, 10.5, 0 FROM n UNION ALL SELECT k, 2, 2, 20.25, 0 FROM n UNION ALL SELECT k, 3, 3, "
          "30, 0 FROM n");
    bd.EjecutarScript(serie
        + "INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, ImporteMovimiento, IdVenta, "
          "TipoPago, FechaMovto, CambioVenta, ValorTipoCambio, ClaveMoneda, TipoPagoCreCon) "
          "SELECT 'C', 'Monto Total Pedido Nuevo', 60.75, k, '', "
        + fecha("%Y-%m-%d %H:%M:%S")
        + ", 0, 1, 'MXN', CASE WHEN k % 20 = 0 THEN 1 ELSE 0 END FROM n UNION ALL SELECT 'A', "
          "'Pago', CASE WHEN k % 20 = 0 THEN 20 ELSE 60.75 END, k, 'Efectivo', "
        + fecha("%Y-%m-%d %H:%M:%S") + ", 0, 1, 'MXN', 0 FROM n");
    bd.Commit();
}

void PrepararEstado()
{
    EstablecerDestinoInternet("127.0.0.1", 1);
    CambiarSesion().EstablecerMascaras("#,##0.00", "$ #,##0.00");
    CambiarSesion().ElegirEmpresa(1);
    TCaja caja;
    caja.IdCaja = 1;
    caja.IdAlmacen = 1;
    CambiarSesion().ElegirCaja(caja);
}

std::vector<double> milisModal;
std::vector<double> milisHistorial;
std::vector<double> milisModalDirecto;
std::vector<double> milisHistorialDirecto;
std::size_t filasModal = 0;
std::size_t filasHistorial = 0;

double Desde(Reloj::time_point inicio)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
}

void ListaModalVentas(benchmark::State& state)
{
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        filasModal = CDPedidos::ListarVentasPantallaVentas(UltimoDia, UltimoDia).size();
        milisModal.push_back(Desde(inicio));
    }
}

void ListaHistorial(benchmark::State& state)
{
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        filasHistorial = CDPedidos::ListarHistorialVentas(UltimoDia, UltimoDia, {}).size();
        milisHistorial.push_back(Desde(inicio));
    }
}

// The lists' query as the program runs it, with the modal's or the history's filter.
QByteArray ConsultaLista(const char* filtro)
{
    return QByteArray(
               "SELECT p.ID, p.IDPedido, p.Fecha, p.FechaTermino, p.NumeroOrden, p.ImporteTotal, "
               "p.Serie, p.FolioVenta, p.CorteCajaRealizado, p.ClaveMoneda, p.Enviado, "
               "p.Pendiente, (SELECT c.RazonSocial FROM IdsClientes c WHERE c.CIDCliente = "
               "p.IDCliente AND c.IdEmpresa = ?4) AS RazonSocial, (SELECT e.Estatus FROM "
               "idsEstatusPedido e WHERE e.IdEstatusPedido = p.IdEstatus) AS Estatus, (SELECT "
               "COUNT(*) FROM IdsPedidosDetalle d WHERE d.IDPEd = p.ID AND d.Baja = 0) AS Lineas, "
               "(SELECT COALESCE(SUM(d.Total), 0) FROM IdsPedidosDetalle d WHERE d.IDPEd = p.ID "
               "AND d.Baja = 0) AS ImporteLineas FROM IdsPedidos p WHERE p.Fecha BETWEEN ?1 AND ?2 "
               "AND p.IdCaja = ?3 AND p.IdAlmacen = 1")
        + filtro + " ORDER BY p.ID";
}

// Steps through every row touching every column; the ids of the rows.
std::vector<int> LeerFilas(sqlite3_stmt* s)
{
    std::vector<int> ids;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            benchmark::DoNotOptimize(sqlite3_column_bytes(s, c));
        ids.push_back(sqlite3_column_int(s, 0));
    }
    sqlite3_reset(s);
    return ids;
}

void LeerDirecto(benchmark::State& state, bool modal)
{
    sqlite3* db = AbrirDirecto(Archivo(), Clave);
    sqlite3_stmt* lista
        = Preparar(db, ConsultaLista(modal ? " AND p.IdEmpresa = ?4" : "").constData());
    sqlite3_stmt* cargo = Preparar(db,
        "Select IdVenta, ImporteMovimiento, CambioVenta, ValorTipoCambio, ClaveMoneda From "
        "idsMovtosVentas Where TipoMovimiento = 'C' and Referencia = 'Monto Total Pedido Nuevo' "
        "and TipoPagoCreCon = 1 and IdVenta = ?");
    sqlite3_stmt* pagos
        = Preparar(db, "Select * from idsMovtosVentas where TipoMovimiento = 'A' and IdVenta = ?");
    const QByteArray inicial = (UltimoDia.toString(Qt::ISODate) + " 00:00:00").toUtf8();
    const QByteArray final = (UltimoDia.addDays(1).toString(Qt::ISODate) + " 00:00:00").toUtf8();
    std::vector<double>& milis = modal ? milisModalDirecto : milisHistorialDirecto;
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        sqlite3_bind_text(lista, 1, inicial.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(lista, 2, final.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(lista, 3, 1);
        sqlite3_bind_int(lista, 4, 1);
        const std::vector<int> ids = LeerFilas(lista);
        for (int id : modal ? ids : std::vector<int>()) {
            sqlite3_bind_int(cargo, 1, id);
            const bool credito = sqlite3_step(cargo) == SQLITE_ROW;
            sqlite3_reset(cargo);
            if (credito) {
                sqlite3_bind_int(pagos, 1, id);
                LeerFilas(pagos);
            }
        }
        milis.push_back(Desde(inicio));
        if (ids.size() != (modal ? filasModal : filasHistorial)) {
            state.SkipWithError("la referencia no leyó las mismas ventas");
            break;
        }
    }
    for (sqlite3_stmt* s : { lista, cargo, pagos })
        sqlite3_finalize(s);
    sqlite3_close(db);
}

void ModalDirecto(benchmark::State& state)
{
    LeerDirecto(state, true);
}

void HistorialDirecto(benchmark::State& state)
{
    LeerDirecto(state, false);
}

}

BENCHMARK(ListaModalVentas)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ModalDirecto)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ListaHistorial)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(HistorialDirecto)->Unit(benchmark::kMillisecond)->Iterations(30);

namespace {

struct TMedianas {
    double Modal = 0;
    double ModalDirecto = 0;
    double Historial = 0;
    double HistorialDirecto = 0;
};

// The four medians on a new database of `total` sales; the lists must show one day's sales.
TMedianas Medir(int total)
{
    ventas = total;
    for (auto* milis : { &milisModal, &milisHistorial, &milisModalDirecto, &milisHistorialDirecto })
        milis->clear();
    CrearBase();
    PrepararEstado();
    CorrerBenchmarks();
    const TMedianas m { Mediana(milisModal), Mediana(milisModalDirecto), Mediana(milisHistorial),
        Mediana(milisHistorialDirecto) };
    std::printf("%d ventas, %zu en la lista de ventas, %zu en el historial\n", total, filasModal,
        filasHistorial);
    if (filasModal != VentasPorDia || filasHistorial != VentasPorDia) {
        std::printf("las listas no muestran las ventas del día\n");
        std::exit(1);
    }
    std::printf("mediana lista de ventas (pantalla de venta): %.2f ms\n", m.Modal);
    std::printf("mediana mismas lecturas directas: %.2f ms\n", m.ModalDirecto);
    std::printf("mediana historial de ventas: %.2f ms\n", m.Historial);
    std::printf("mediana misma lectura directa: %.2f ms\n", m.HistorialDirecto);
    return m;
}

double Ratio(const TMedianas& m)
{
    const double modal = m.ModalDirecto > 0 ? m.Modal / m.ModalDirecto : 0;
    const double historial = m.HistorialDirecto > 0 ? m.Historial / m.HistorialDirecto : 0;
    return std::max(modal, historial);
}

}

int main(int argc, char** argv)
{
    return CorrerConVentana(argc, argv, [](TfrmTovanel&) {
        const TMedianas base = Medir(Ventas);
        if (const int factor = FactorCrecimiento(); factor > 1) {
            const TMedianas grande = Medir(Ventas * factor);
            std::printf("lista de ventas de la pantalla de venta:\n");
            ImprimirCrecimiento("ventas", "ms", { Ventas, VentasPorDia, base.Modal },
                { Ventas * factor, VentasPorDia, grande.Modal });
            std::printf("historial de ventas:\n");
            ImprimirCrecimiento("ventas", "ms", { Ventas, VentasPorDia, base.Historial },
                { Ventas * factor, VentasPorDia, grande.Historial });
            std::printf("ratio a %d ventas: %.2f\n", Ventas * factor, Ratio(grande));
        }
        std::printf("ratio: %.2f\n", Ratio(base));
        return 0;
    });
}
