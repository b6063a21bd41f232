// Decoding scale labels on a large catalogue: the program's decoder (configurations, product,
// tax lines and setting read through the query layer) against the same reads as prepared
// SQLCipher statements. The database is new and encrypted: 250,000 products with one IVA line
// each and three configurations. Each iteration decodes another product's label. Prints both
// medians per label; the last line is "ratio: R", the decoder's median over the statements'.

#include "Mediana.h"
#include "core/Configuracion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "products/LNConfiguracionesBascula.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Also the modulus with which both benchmarks cycle through the products. With 250,000 the numbers
// run from 100001 to 350000, so each keeps the six digits that the CCCCCC of the masks takes.
constexpr int Productos = 250000;
// DecodificarConSentencias passes the length of this key to sqlite3_key as a literal 5, so a key
// of another length needs that call changed too.
const char* const Clave = "36092";

using Reloj = std::chrono::steady_clock;

// Created at the first call and removed with its contents when the static is destroyed, after main
// returns.
QTemporaryDir& Carpeta()
{
    static QTemporaryDir carpeta;
    return carpeta;
}

QString Archivo()
{
    return Carpeta().filePath("etiquetas.s3db");
}

// Product k has number 100000 + k; its label weighs 1.250 kg.
QString Etiqueta(int k)
{
    // For k = 1 this gives 1000010012505, which the mask CCCCCCWWWWWWD splits into product 100001,
    // weight 001250 (1.250 with three decimals) and a last digit 5.
    return QString::number(100000 + k) + "0012505";
}

void CrearBase()
{
    EstablecerCarpetaPrograma(Carpeta().path());
    ObtenerParametrosConexion();
    DatosBrivalaVR().Abrir(AbridorSQLCipher({ Archivo(), "aes-128", Clave }));
    TConexion& bd = DatosBrivalaVR();
    for (const TTablaLocal& tabla : TablasLocales())
        bd.EjecutarScript(tabla.Sentencia);
    for (const char* indice : IndicesLocales())
        bd.EjecutarScript(indice);
    // One transaction spares a commit per statement. The benchmark with bare statements opens its
    // own connection, which sees these rows only once they are committed.
    bd.StartTransaction();
    // The recursive n counts from 1 to Productos. Row k = 1 gets code 100001 and price 11; k % 500
    // keeps prices between 10 and 509.
    bd.EjecutarScript(QString("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                              "Barcode, UnidadMedida, Precio1, IdEmpresa, CantidadFiscal, "
                              "UsaUnidades, Existencia) WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL "
                              "SELECT k + 1 FROM n WHERE k < %1) SELECT k, k, CAST(100000 + k AS "
                              "TEXT), 'Producto ' || k, '750' || k, 'KG', 10 + k % 500, 1, 1, 0, 0 "
                              "FROM n")
                          .arg(Productos));
    // Selects from the products just inserted, so it must come after them. IDProducto is therefore
    // k, the value the direct read binds.
    bd.EjecutarScript("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                      "TasaOCuota, Desglosar, AplicarEn, Orden) SELECT CIDProducto, 'Trasladado', "
                      "'IVA', 'Tasa', 0.16, 'Si', 'Afecta SubTotal', 1 FROM IdsArticulos");
    // Rows 1 to 3 belong to warehouse 1, the one both benchmarks ask for; row 4 repeats the first
    // mask under warehouse 2, so the filter on IdAlmacen has something to leave out. Only the
    // 13-character masks have the length of the labels made here.
    bd.EjecutarScript(
        "INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, Prefijo, "
        "TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, DigitoVerificador, Mascara, "
        "NumeroDecimalesPrecio, NumeroDecimalesPeso, IdUnidadMedida, ClaveUnidad, "
        "FactorConversionUnidad, IdEmpresa) VALUES "
        "(1, 1, '', 'EAN-13', 0, 1, 0, '', 'CCCCCCWWWWWWD', 0, 3, 4, 'KG', 1, 1), "
        "(2, 1, '02', 'UPC-12', 1, 0, 0, '', 'XXCCCCC$$$$D', 2, 0, 0, '', 1, 1), "
        "(3, 1, '', 'Desconocido', 1, 1, 0, '', 'CCCCCCWWWW$$$$D', 2, 3, 4, 'KG', 1, 1), "
        "(4, 2, '', 'EAN-13', 0, 1, 0, '', 'CCCCCCWWWWWWD', 0, 3, 4, 'KG', 1, 1)");
    bd.Commit();
}

// One sample per iteration. The library may call a benchmark several times while it settles the
// iteration count, and the samples of all those calls accumulate here.
std::vector<double> milisCapa;
std::vector<double> milisDirecto;

void DecodificarConCapa(benchmark::State& state)
{
    int k = 0;
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        const TCodigoAlterno r = LNConfiguracionesBascula::DecodificarCodigoBascula(
            Etiqueta(k++ % Productos + 1), 1, 1, "601", QString(), "Producto / Paquete");
        milisCapa.push_back(
            std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
        // Checked after the sample is taken, so the check is not part of the measured time.
        if (!r.Valido)
            state.SkipWithError("etiqueta no leída");
        benchmark::DoNotOptimize(r);
    }
}

// Meant for calls whose success is SQLITE_OK; sqlite3_step reports success with other codes and
// must not go through it.
void Verificar(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// Steps through every row, reading every column, as the query layer does.
int Leer(sqlite3_stmt* s)
{
    // Asking for the byte length makes SQLite produce each value, and NULL counts too with length
    // 0, so the result is rows times columns.
    int valores = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            valores += sqlite3_column_bytes(s, c) >= 0;
    // Without the reset, the next bind on this statement would be refused.
    sqlite3_reset(s);
    return valores;
}

void DecodificarConSentencias(benchmark::State& state)
{
    sqlite3* db = nullptr;
    Verificar(db, sqlite3_open(Archivo().toUtf8().constData(), &db));
    // Key and cipher must be set before the first read of the file, and must agree with those
    // CrearBase used, or preparing the statements below fails.
    Verificar(db, sqlite3_key(db, Clave, 5));
    Verificar(db, sqlite3_exec(db, "PRAGMA cipher = 'aes-128-cbc'", nullptr, nullptr, nullptr));
    const auto preparar = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        Verificar(db, sqlite3_prepare_v2(db, sql, -1, &s, nullptr));
        return s;
    };
    // The four statements are prepared once, outside the loop, so the samples hold binding,
    // stepping and resetting but no SQL parsing.
    sqlite3_stmt* configuraciones
        = preparar("Select * from IdsConfiguracionesBasculas Where IdAlmacen = ? and Baja = 0");
    sqlite3_stmt* ajuste = preparar("Select Valor from Configuraciones where Configuracion = "
                                    "'TodosLosProductosEnCONTPAQiTienenIVA' and IdEmpresa = 1");
    sqlite3_stmt* producto
        = preparar("Select * From IdsArticulos WHERE Codigo = ? COLLATE NOCASE and IdEmpresa = 1");
    sqlite3_stmt* impuestos
        = preparar("Select * from idsProductosImpuestos where IdProducto = ? Order by Orden asc");
    int k = 0;
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        const int n = k++ % Productos + 1;
        sqlite3_bind_int(configuraciones, 1, 1);
        int valores = Leer(configuraciones) + Leer(ajuste);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so this buffer has to live
        // until the product has been read.
        const QByteArray numero = QByteArray::number(100000 + n);
        sqlite3_bind_text(producto, 1, numero.constData(), int(numero.size()), SQLITE_STATIC);
        valores += Leer(producto);
        sqlite3_bind_int(impuestos, 1, n);
        valores += Leer(impuestos);
        milisDirecto.push_back(
            std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
        benchmark::DoNotOptimize(valores);
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    for (sqlite3_stmt* s : { configuraciones, ajuste, producto, impuestos })
        sqlite3_finalize(s);
    sqlite3_close(db);
}

}

BENCHMARK(DecodificarConCapa)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodificarConSentencias)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The database must be filled before the benchmarks run, since both read it.
    CrearBase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double capa = Mediana(milisCapa);
    const double directo = Mediana(milisDirecto);
    std::printf("mediana decodificador: %.3f ms por etiqueta\n", capa);
    std::printf("mediana sentencias preparadas: %.3f ms por etiqueta\n", directo);
    // Prints 0.00 instead of dividing when the reference median is zero.
    std::printf("ratio: %.2f\n", directo > 0 ? capa / directo : 0.0);
    // Closes the program's connection before the temporary directory is removed at exit.
    DatosBrivalaVR().Cerrar();
    return 0;
}
