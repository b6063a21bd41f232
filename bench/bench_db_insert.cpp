// Inserting a large catalogue in one transaction: the query layer (named parameters, shared
// connection) against SQLCipher's C API with one prepared statement. Both write the same rows to
// a new file encrypted and journalled the same way (WAL, the layer's page cache, a transaction
// that takes the write lock at once). The bare API is also timed on a file left in SQLite's
// default rollback journal, for comparison: a WAL file writes each page twice (the log, then
// the checkpoint). The last line printed is "ratio: R", the layer's time over the bare API's on
// the same kind of file.

#include "core/database/EsquemaLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ProductosBench.h"

namespace {

// Rows in each run: k runs from 1 to this number when the rows are made, and the rates printed at
// the end divide it by the mean seconds of a run.
constexpr int Filas = 200000;

// One row, held in the types both ways of inserting bind. The fields follow the order of Columnas,
// which the bare API's binding by position relies on.
struct TArticulo {
    qint64 ID;
    qint64 CIDProducto;
    QString Codigo, Descripcion, Barcode, UnidadMedida;
    std::array<double, 10> Precios;
    double IEPS, Descuento;
    qint64 IDUNIDAD;
    double Existencia, PrecioCosto, MargenUtilidad;
    qint64 IdCategoria, IdEmpresa;
    QString DesglosarImpuestos;
    double CantidadFiscal;
    qint64 UsaUnidades;
    QString ClaveUnidadVenta, ClaveUnidadCompra, ClaveProdServSAT, ClaveUnidadSAT;
};

// The rows are built on the first call and kept until the program ends, so every run reads the
// same data, and text bound without a copy stays valid.
const std::vector<TArticulo>& Articulos()
{
    static const std::vector<TArticulo> articulos = [] {
        std::vector<TArticulo> filas;
        filas.reserve(Filas);
        for (int k = 1; k <= Filas; ++k) {
            TArticulo a;
            a.ID = k;
            a.CIDProducto = 100000 + k;
            // Padded with zeros to a fixed width: k = 42 gives P0000042 here, and ten digits after
            // the 750 in Barcode.
            a.Codigo = QString("P%1").arg(k, 7, 10, QChar('0'));
            a.Descripcion = QString("Artículo de catálogo número %1, presentación de 500 g").arg(k);
            a.Barcode = QString("750%1").arg(k, 10, 10, QChar('0'));
            a.UnidadMedida = "PZA";
            // Ten prices in steps of 0.25 from a base that repeats every 1000 rows: k = 1234 gives
            // 10.5 + 234 = 244.5 for p = 0 and 245.25 for p = 3.
            for (int p = 0; p < 10; ++p)
                a.Precios[p] = 10.5 + k % 1000 + p * 0.25;
            // Every third row gets 8 (k = 3, 6, 9) and the rest 0.
            a.IEPS = k % 3 ? 0 : 8;
            a.Descuento = k % 7;
            a.IDUNIDAD = 1 + k % 5;
            a.Existencia = k % 250;
            a.PrecioCosto = 7.25 + k % 900;
            a.MargenUtilidad = 30;
            a.IdCategoria = 1 + k % 40;
            a.IdEmpresa = 1;
            // Text, not a number: "-1" for odd k and "0" for even k, alongside a UsaUnidades of 1
            // and 0.
            a.DesglosarImpuestos = k % 2 ? "-1" : "0";
            a.CantidadFiscal = 1;
            a.UsaUnidades = k % 2;
            a.ClaveUnidadVenta = "H87";
            a.ClaveUnidadCompra = "H87";
            a.ClaveProdServSAT = "50181900";
            a.ClaveUnidadSAT = "H87";
            filas.push_back(a);
        }
        return filas;
    }();
    return articulos;
}

// The order here sets the position of each "?" in the insert. A column added or moved needs the
// same change in the positional binds of InsertarDirecto, and a new one also needs its ParamByName
// call in InsertarConCapa.
const QStringList Columnas = { "ID", "CIDProducto", "Codigo", "Descripcion", "Barcode",
    "UnidadMedida", "Precio1", "Precio2", "Precio3", "Precio4", "Precio5", "Precio6", "Precio7",
    "Precio8", "Precio9", "Precio10", "IEPS", "Descuento", "IDUNIDAD", "Existencia", "PrecioCosto",
    "MargenUtilidad", "IdCategoria", "IdEmpresa", "DesglosarImpuestos", "CantidadFiscal",
    "UsaUnidades", "ClaveUnidadVenta", "ClaveUnidadCompra", "ClaveProdServSAT", "ClaveUnidadSAT" };

// Builds the same insert for both sides. The prefix ":P" gives named parameters such as :PID and
// :PPrecio1, which the layer sets without the colon; an empty prefix gives a plain "?" for each
// column.
QString Insercion(const QString& prefijoParametro)
{
    QStringList valores;
    for (const QString& columna : Columnas)
        valores.append(prefijoParametro.isEmpty() ? "?" : prefijoParametro + columna);
    return "INSERT INTO IdsArticulos (" + Columnas.join(", ") + ") VALUES (" + valores.join(", ")
        + ")";
}

// Seconds spent inserting, per benchmark, over all its iterations.
double segundosCapa = 0;
double segundosDirecto = 0;
double segundosDiario = 0;
// Each count grows with its total, so main can divide one by the other. A count stays 0 when the
// benchmark did not run, for example because a filter left it out.
int iteracionesCapa = 0;
int iteracionesDirecto = 0;
int iteracionesDiario = 0;

using Reloj = std::chrono::steady_clock;

void InsertarConCapa(benchmark::State& state)
{
    // Makes the rows before the loop, so that the first run does not pay for building them.
    Articulos();
    for (auto _ : state) {
        state.PauseTiming();
        // A new folder for each run, so each insert starts from an empty database.
        QTemporaryDir dir;
        TConexion conexion;
        conexion.Abrir(AbridorSQLCipher({ dir.filePath("capa.s3db"), "aes-128", "36092" }));
        conexion.EjecutarScript(CreacionIdsArticulos());
        // One query object serves all the rows; the text of the insert is built before the clock
        // starts.
        TConsulta consulta(conexion, Insercion(":P"));
        state.ResumeTiming();
        const auto inicio = Reloj::now();

        // One transaction holds all the rows; without it SQLite would commit after each insert and
        // the commits would dominate the time.
        conexion.StartTransaction();
        for (const TArticulo& a : Articulos()) {
            // The look-up of each parameter by name, for every column of every row, is part of the
            // cost being measured.
            consulta.ParamByName("PID").SetAsLargeInt(a.ID);
            consulta.ParamByName("PCIDProducto").SetAsLargeInt(a.CIDProducto);
            consulta.ParamByName("PCodigo").SetAsString(a.Codigo);
            consulta.ParamByName("PDescripcion").SetAsString(a.Descripcion);
            consulta.ParamByName("PBarcode").SetAsString(a.Barcode);
            consulta.ParamByName("PUnidadMedida").SetAsString(a.UnidadMedida);
            // The column numbers start at 1 and the array at 0, so PrecioN takes Precios[N - 1].
            consulta.ParamByName("PPrecio1").SetAsFloat(a.Precios[0]);
            consulta.ParamByName("PPrecio2").SetAsFloat(a.Precios[1]);
            consulta.ParamByName("PPrecio3").SetAsFloat(a.Precios[2]);
            consulta.ParamByName("PPrecio4").SetAsFloat(a.Precios[3]);
            consulta.ParamByName("PPrecio5").SetAsFloat(a.Precios[4]);
            consulta.ParamByName("PPrecio6").SetAsFloat(a.Precios[5]);
            consulta.ParamByName("PPrecio7").SetAsFloat(a.Precios[6]);
            consulta.ParamByName("PPrecio8").SetAsFloat(a.Precios[7]);
            consulta.ParamByName("PPrecio9").SetAsFloat(a.Precios[8]);
            consulta.ParamByName("PPrecio10").SetAsFloat(a.Precios[9]);
            consulta.ParamByName("PIEPS").SetAsFloat(a.IEPS);
            consulta.ParamByName("PDescuento").SetAsFloat(a.Descuento);
            consulta.ParamByName("PIDUNIDAD").SetAsLargeInt(a.IDUNIDAD);
            consulta.ParamByName("PExistencia").SetAsFloat(a.Existencia);
            consulta.ParamByName("PPrecioCosto").SetAsFloat(a.PrecioCosto);
            consulta.ParamByName("PMargenUtilidad").SetAsFloat(a.MargenUtilidad);
            consulta.ParamByName("PIdCategoria").SetAsLargeInt(a.IdCategoria);
            consulta.ParamByName("PIdEmpresa").SetAsLargeInt(a.IdEmpresa);
            consulta.ParamByName("PDesglosarImpuestos").SetAsString(a.DesglosarImpuestos);
            consulta.ParamByName("PCantidadFiscal").SetAsFloat(a.CantidadFiscal);
            consulta.ParamByName("PUsaUnidades").SetAsLargeInt(a.UsaUnidades);
            consulta.ParamByName("PClaveUnidadVenta").SetAsString(a.ClaveUnidadVenta);
            consulta.ParamByName("PClaveUnidadCompra").SetAsString(a.ClaveUnidadCompra);
            consulta.ParamByName("PClaveProdServSAT").SetAsString(a.ClaveProdServSAT);
            consulta.ParamByName("PClaveUnidadSAT").SetAsString(a.ClaveUnidadSAT);
            consulta.ExecSQL();
        }
        conexion.Commit();

        // Read after the commit, so writing the transaction out counts, while closing the
        // connection does not.
        segundosCapa += std::chrono::duration<double>(Reloj::now() - inicio).count();
        ++iteracionesCapa;
        state.PauseTiming();
        conexion.Cerrar();
        state.ResumeTiming();
    }
    // The library divides this by its own measured time; the ratio printed by main uses the
    // seconds added up above instead.
    state.counters["filas/s"]
        = benchmark::Counter(double(Filas) * state.iterations(), benchmark::Counter::kIsRate);
}

// Stops the whole program on an unexpected code, so a failed insert can't end up in the figures.
// `esperado` is there because a finished sqlite3_step returns SQLITE_DONE, not SQLITE_OK.
void Verificar(sqlite3* db, int rc, int esperado = SQLITE_OK)
{
    if (rc != esperado) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The length is in bytes: "PZA" is 3 UTF-16 units, so 6. SQLITE_STATIC makes SQLite keep the
// pointer without copying, so the text must outlive the step; the strings of Articulos() do.
void EnlazarTexto(sqlite3_stmt* sentencia, int posicion, const QString& texto)
{
    sqlite3_bind_text16(
        sentencia, posicion, texto.utf16(), int(texto.size() * sizeof(char16_t)), SQLITE_STATIC);
}

void Ejecutar(sqlite3* db, const char* sql)
{
    Verificar(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// With `comoCapa` the file is set up as the layer's driver sets it up; else SQLite's defaults.
void InsertarDirecto(benchmark::State& state, bool comoCapa, double& segundos, int& iteraciones)
{
    Articulos();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        Verificar(db, sqlite3_open(dir.filePath("directo.s3db").toUtf8().constData(), &db));
        // The key and then the cipher must be set before anything touches the file's pages. The 5
        // is the key's length in bytes.
        Verificar(db, sqlite3_key(db, "36092", 5));
        Ejecutar(db, "PRAGMA cipher = 'aes-128-cbc'");
        if (comoCapa) {
            // Set before the transaction opens, since SQLite can't switch to or from WAL inside
            // one.
            Ejecutar(db, "PRAGMA journal_mode = WAL");
            // A negative size is in KiB, so this is 16 MiB; a positive one would count pages.
            Ejecutar(db, "PRAGMA cache_size = -16384");
        }
        // The table must exist before the insert is prepared, because preparing looks up its
        // columns.
        Verificar(db,
            sqlite3_exec(
                db, CreacionIdsArticulos().toUtf8().constData(), nullptr, nullptr, nullptr));
        sqlite3_stmt* sentencia = nullptr;
        Verificar(db,
            sqlite3_prepare_v2(db, Insercion({}).toUtf8().constData(), -1, &sentencia, nullptr));
        state.ResumeTiming();
        const auto inicio = Reloj::now();

        Ejecutar(db, comoCapa ? "BEGIN IMMEDIATE" : "BEGIN");
        for (const TArticulo& a : Articulos()) {
            // SQLite numbers parameters from 1. The binds below follow Columnas: the prices take 7
            // to 16, IEPS is 17 and ClaveUnidadSAT ends at 31.
            int c = 1;
            sqlite3_bind_int64(sentencia, c++, a.ID);
            sqlite3_bind_int64(sentencia, c++, a.CIDProducto);
            EnlazarTexto(sentencia, c++, a.Codigo);
            EnlazarTexto(sentencia, c++, a.Descripcion);
            EnlazarTexto(sentencia, c++, a.Barcode);
            EnlazarTexto(sentencia, c++, a.UnidadMedida);
            for (double precio : a.Precios)
                sqlite3_bind_double(sentencia, c++, precio);
            sqlite3_bind_double(sentencia, c++, a.IEPS);
            sqlite3_bind_double(sentencia, c++, a.Descuento);
            sqlite3_bind_int64(sentencia, c++, a.IDUNIDAD);
            sqlite3_bind_double(sentencia, c++, a.Existencia);
            sqlite3_bind_double(sentencia, c++, a.PrecioCosto);
            sqlite3_bind_double(sentencia, c++, a.MargenUtilidad);
            sqlite3_bind_int64(sentencia, c++, a.IdCategoria);
            sqlite3_bind_int64(sentencia, c++, a.IdEmpresa);
            EnlazarTexto(sentencia, c++, a.DesglosarImpuestos);
            sqlite3_bind_double(sentencia, c++, a.CantidadFiscal);
            sqlite3_bind_int64(sentencia, c++, a.UsaUnidades);
            EnlazarTexto(sentencia, c++, a.ClaveUnidadVenta);
            EnlazarTexto(sentencia, c++, a.ClaveUnidadCompra);
            EnlazarTexto(sentencia, c++, a.ClaveProdServSAT);
            EnlazarTexto(sentencia, c++, a.ClaveUnidadSAT);
            Verificar(db, sqlite3_step(sentencia), SQLITE_DONE);
            // A statement that has been stepped must be reset before it takes new values. The
            // reset keeps the old ones, but the next row binds all 31 again.
            sqlite3_reset(sentencia);
        }
        Ejecutar(db, "COMMIT");

        segundos += std::chrono::duration<double>(Reloj::now() - inicio).count();
        ++iteraciones;
        state.PauseTiming();
        // The statement goes first: sqlite3_close refuses to close a connection that still has one
        // open.
        sqlite3_finalize(sentencia);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["filas/s"]
        = benchmark::Counter(double(Filas) * state.iterations(), benchmark::Counter::kIsRate);
}

// BENCHMARK registers functions that take only the state, so this and the next one fix the file's
// set-up and the totals to add to.
void InsertarConApiDirecta(benchmark::State& state)
{
    InsertarDirecto(state, true, segundosDirecto, iteracionesDirecto);
}

void InsertarConApiDirectaDiarioPorDefecto(benchmark::State& state)
{
    InsertarDirecto(state, false, segundosDiario, iteracionesDiario);
}

// Run in this order, with the iterations fixed at 3 instead of chosen by the library: 600,000 rows
// for each benchmark.
BENCHMARK(InsertarConApiDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InsertarConApiDirectaDiarioPorDefecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InsertarConCapa)->Unit(benchmark::kMillisecond)->Iterations(3);

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio needs both sides; if either did not run, nothing is printed here and there is no
    // division by zero.
    if (iteracionesCapa > 0 && iteracionesDirecto > 0) {
        const double capa = segundosCapa / iteracionesCapa;
        const double directo = segundosDirecto / iteracionesDirecto;
        std::printf(
            "capa: %.0f filas/s, api directa: %.0f filas/s\n", Filas / capa, Filas / directo);
        if (iteracionesDiario > 0) {
            const double diario = segundosDiario / iteracionesDiario;
            std::printf("api directa, diario por defecto: %.0f filas/s; capa sobre ella: %.3f\n",
                Filas / diario, capa / diario);
        }
        // Above 1 the layer is slower: means of 1.5 s and 1.2 s print 1.250.
        std::printf("ratio: %.3f\n", capa / directo);
    }
    return 0;
}
