// A full product download of 250,000 products from the fake central service on loopback into a
// new encrypted database, beside the bare limit measured in the same run: the same reply bytes
// read with libxml2's push parser (the program's, fed in pieces as a reply arrives) plus the same
// rows inserted with one prepared SQLCipher statement into the same table in one transaction, on
// a file in the program's journal mode (WAL) with its page cache. Then the look-ups by barcode and by product number
// on that catalogue. Times are medians of 3 runs. The last line printed is "ratio: R",
// R = download time / bare time. With TOVANEL_BENCH_CRECIMIENTO=F it runs again with F times the
// products (the program folder's configuration raising the reply limit to its largest, 1024 MiB,
// which the answer at 3 times the size fits) and prints the cost per row at both sizes.
#include "Crecimiento.h"
#include "FilasSax.h"
#include "Mediana.h"
#include "core/Configuracion.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "fakes/FakeCentral.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/ZonaHoraria.h"
#include "platform/soap/Sobre.h"
#include "products/CDProductos.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"
#include "shell/unidadTovanel.h"

#include "ProductosBench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int FilasBase = 250000;
int Filas = FilasBase; // the size being measured
constexpr int Busquedas = 2000;
const QString Operacion = QStringLiteral("ObtenerProductosPorVendedorPorEmpresa");
// The depth of a list's rows (Envelope, Body, Response, Result, row).
constexpr int NivelLista = 5;
using Reloj = std::chrono::steady_clock;

QByteArray respuesta; // the answer of the size being measured

std::vector<double> segundosDescarga;
std::vector<double> segundosLimite;
double msCodigo = 0;
double msNumero = 0;

// The program's download: the fake serves the envelope over HTTP, the SOAP layer reads it, the
// rows go through the download helper into a new encrypted database with the program's schema.
void DescargaCompleta(benchmark::State& state)
{
    FakeCentral central;
    central.Apuntar();
    central.ResponderXml("wsComercial.asmx", Operacion, respuesta);
    central.Responder("wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa",
        std::vector { wsComercial::clProductoImpuestoComercial() });
    EstablecerCredencialesServicio({ "cuenta", "usuario", "clave" });
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        ObtenerParametrosConexion();
        DatosBrivalaVR().Abrir(
            AbridorSQLCipher({ dir.filePath("descarga.s3db"), "aes-128", "36092" }));
        for (const TTablaLocal& tabla : TablasLocales())
            DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
        for (const char* indice : IndicesLocales())
            DatosBrivalaVR().EjecutarScript(indice);
        DatosBrivalaVR().EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
        CambiarSesion().ElegirEmpresa(1);
        state.ResumeTiming();
        const auto inicio = Reloj::now();

        DatosBrivalaVR().StartTransaction();
        const bool bien = CDProductos::InsertarDatosProductos(true, {});
        DatosBrivalaVR().Commit();

        segundosDescarga.push_back(std::chrono::duration<double>(Reloj::now() - inicio).count());
        state.PauseTiming();
        if (!bien)
            state.SkipWithError("la descarga no guardó todo");
        const auto busqueda = [](auto buscar) {
            const auto inicio = Reloj::now();
            int encontrados = 0;
            for (int k = 0; k < Busquedas; ++k)
                encontrados += buscar(1 + (k * 7919) % Filas).IdProducto != 0;
            if (encontrados != Busquedas)
                std::fprintf(stderr, "búsquedas sin producto: %d\n", Busquedas - encontrados);
            return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count()
                / Busquedas;
        };
        msCodigo = busqueda([](int i) {
            return CDProductos::ObtenerProductoPorCodigo(
                QStringLiteral("75010%1").arg(i, 8, 10, QLatin1Char('0')));
        });
        msNumero = busqueda([](int i) {
            return CDProductos::ObtenerProductoPorNumero(
                QStringLiteral("PRD-%1").arg(i, 6, 10, QLatin1Char('0')));
        });
        DatosBrivalaVR().Cerrar();
        state.ResumeTiming();
    }
}

void Verificar(sqlite3* db, int rc, int esperado = SQLITE_OK)
{
    if (rc != esperado) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The bare limit: libxml2's push parser on the same bytes, one prepared statement on the same
// table.
void LimiteDirecto(benchmark::State& state)
{
    const QByteArray insercion = InsercionProductos();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        Verificar(db, sqlite3_open(dir.filePath("directo.s3db").toUtf8().constData(), &db));
        Verificar(db, sqlite3_key(db, "36092", 5));
        Verificar(db, sqlite3_exec(db, "PRAGMA cipher = 'aes-128-cbc'", nullptr, nullptr, nullptr));
        Verificar(db, sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr));
        // The page cache the program's connection keeps (16 MiB).
        Verificar(
            db, sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr));
        Verificar(db,
            sqlite3_exec(
                db, CreacionIdsArticulos().toUtf8().constData(), nullptr, nullptr, nullptr));
        for (const char* indice : IndicesLocales())
            if (std::strstr(indice, " IdsArticulos "))
                Verificar(db, sqlite3_exec(db, indice, nullptr, nullptr, nullptr));
        sqlite3_stmt* s = nullptr;
        Verificar(db, sqlite3_prepare_v2(db, insercion.constData(), -1, &s, nullptr));
        state.ResumeTiming();
        const auto inicio = Reloj::now();

        Verificar(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
        int posicion = 0;
        TFilasSax lector(NivelLista, [&](const TFilaSax& p) {
            if (posicion++ == 0)
                return;
            EnlazarProducto(s, p, posicion - 1);
            Verificar(db, sqlite3_step(s), SQLITE_DONE);
            sqlite3_reset(s);
        });
        const bool leida = lector.Leer(respuesta);
        Verificar(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));

        segundosLimite.push_back(std::chrono::duration<double>(Reloj::now() - inicio).count());
        state.PauseTiming();
        if (!leida || posicion != Filas + 1)
            state.SkipWithError("el análisis no trajo todas las filas");
        sqlite3_finalize(s);
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

BENCHMARK(LimiteDirecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DescargaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

struct TMedida {
    double Descarga = 0;
    double Limite = 0;
};

// Both benchmarks on an answer of `filas` products.
TMedida Medir(int filas)
{
    Filas = filas;
    respuesta = SobreProductos(Operacion, Filas);
    segundosDescarga.clear();
    segundosLimite.clear();
    std::printf("answer: %d rows, %.1f MB\n", Filas, respuesta.size() / 1e6);
    CorrerBenchmarks();
    respuesta = QByteArray();
    const TMedida m { Mediana(segundosDescarga), Mediana(segundosLimite) };
    std::printf("download: %.3f s, bare limit: %.3f s (medians of %zu), ratio %.2f\n", m.Descarga,
        m.Limite, segundosDescarga.size(), m.Limite > 0 ? m.Descarga / m.Limite : 0.0);
    std::printf("look-up by barcode: %.4f ms, by number: %.4f ms (mean of %d)\n", msCodigo,
        msNumero, Busquedas);
    std::fflush(stdout);
    return m;
}

}

int main(int argc, char** argv)
{
    // The time zone as the program sets it at its start.
    FijarZonaHorariaDelSistema();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    const int factor = FactorCrecimiento();
    // A shop with the larger catalogue raises the reply limit in its configuration file.
    if (factor > 1) {
        QFile configuracion(carpeta.filePath(ArchivoConfiguracion));
        if (!configuracion.open(QIODevice::WriteOnly)
            || configuracion.write("[Configuracion]\r\nLimiteRespuestaMB=1024\r\n") < 0)
            return 1;
    }
    TfrmTovanel ventana;
    benchmark::Initialize(&argc, argv);
    const TMedida base = Medir(FilasBase);
    if (factor > 1) {
        const TMedida grande = Medir(FilasBase * factor);
        ImprimirCrecimiento("products", "s", { FilasBase, FilasBase, base.Descarga },
            { FilasBase * factor, double(FilasBase) * factor, grande.Descarga });
        std::printf("ratio at %d products: %.2f\n", FilasBase * factor,
            grande.Limite > 0 ? grande.Descarga / grande.Limite : 0.0);
    }
    benchmark::Shutdown();
    std::printf("ratio: %.2f\n", base.Limite > 0 ? base.Descarga / base.Limite : 0.0);
    return 0;
}
