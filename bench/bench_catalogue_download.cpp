// A full product download of 250,000 products from the fake central service on loopback into a
// new encrypted database, beside the bare limit measured in the same run: the same reply bytes
// parsed with pugixml alone plus the same rows inserted with one prepared SQLCipher statement into
// the same table. Then the look-ups by barcode and by product number on that catalogue. The last
// line printed is "ratio: R", R = download time / bare time.
#include "core/Configuracion.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "fakes/FakeCentral.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/soap/Sobre.h"
#include "products/CDProductos.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"
#include "shell/unidadTovanel.h"

#include "ProductosBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Filas = 250000;
constexpr int Busquedas = 2000;
const QString Operacion = QStringLiteral("ObtenerProductosPorVendedorPorEmpresa");
// The parse options of the SOAP layer's reader, so that both sides parse alike.
constexpr unsigned OpcionesAnalisis = pugi::parse_default | pugi::parse_embed_pcdata;
using Reloj = std::chrono::steady_clock;

const QByteArray& Respuesta()
{
    static const QByteArray xml = [] { return SobreProductos(Operacion, Filas); }();
    return xml;
}

double segundosDescarga = 0;
double segundosLimite = 0;
double msCodigo = 0;
double msNumero = 0;

// The program's download: the fake serves the envelope over HTTP, the SOAP layer reads it, the
// rows go through the download helper into a new encrypted database with the program's schema.
void DescargaCompleta(benchmark::State& state)
{
    FakeCentral central;
    central.Apuntar();
    central.ResponderXml("wsComercial.asmx", Operacion, Respuesta());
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

        segundosDescarga += std::chrono::duration<double>(Reloj::now() - inicio).count();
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

// The bare limit: pugixml on the same bytes, one prepared statement on the same table.
void LimiteDirecto(benchmark::State& state)
{
    const QByteArray& xml = Respuesta();
    const QByteArray insercion = InsercionProductos();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        Verificar(db, sqlite3_open(dir.filePath("directo.s3db").toUtf8().constData(), &db));
        Verificar(db, sqlite3_key(db, "36092", 5));
        Verificar(db, sqlite3_exec(db, "PRAGMA cipher = 'aes-128-cbc'", nullptr, nullptr, nullptr));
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

        pugi::xml_document documento;
        documento.load_buffer(xml.constData(), std::size_t(xml.size()), OpcionesAnalisis);
        const pugi::xml_node lista = documento.first_child()
                                         .first_element_by_path("soap:Body")
                                         .first_child()
                                         .first_child();
        Verificar(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
        int posicion = 0;
        for (pugi::xml_node p = lista.first_child(); p; p = p.next_sibling()) {
            if (posicion++ == 0)
                continue;
            EnlazarProducto(s, p, posicion - 1);
            Verificar(db, sqlite3_step(s), SQLITE_DONE);
            sqlite3_reset(s);
        }
        Verificar(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));

        segundosLimite += std::chrono::duration<double>(Reloj::now() - inicio).count();
        state.PauseTiming();
        if (posicion != Filas + 1)
            state.SkipWithError("el análisis no trajo todas las filas");
        sqlite3_finalize(s);
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

BENCHMARK(LimiteDirecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DescargaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    TfrmTovanel ventana;
    benchmark::Initialize(&argc, argv);
    std::printf("answer: %d rows, %.1f MB\n", Filas, Respuesta().size() / 1e6);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double descarga = segundosDescarga / 3;
    const double limite = segundosLimite / 3;
    std::printf("download: %.3f s, bare limit: %.3f s\n", descarga, limite);
    std::printf("look-up by barcode: %.4f ms, by number: %.4f ms (mean of %d)\n", msCodigo,
        msNumero, Busquedas);
    std::fflush(stdout);
    std::printf("ratio: %.2f\n", limite > 0 ? descarga / limite : 0.0);
    return 0;
}
