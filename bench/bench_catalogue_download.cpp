// A full product download of 250,000 products from the fake central service on loopback into a
// new encrypted database, beside the bare limit measured in the same run: the same reply bytes
// parsed with pugixml alone plus the same rows inserted with one prepared SQLCipher statement into
// the same table. Then the look-ups by barcode and by product number on that catalogue. The last
// line printed is "ratio: R", R = download time / bare time.
#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/EsquemaLocal.h"
#include "app/unidadTovanel.h"
#include "fakes/FakeCentral.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/soap/Sobre.h"
#include "products/CDProductos.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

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

wsComercial::clProductoComercial Producto(int i)
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = i;
    p.Codigo = QStringLiteral("prd-%1").arg(i, 6, 10, QLatin1Char('0'));
    p.Descripcion
        = QStringLiteral("Producto de catálogo número %1 en presentación estándar").arg(i);
    p.UnidadMedida = QStringLiteral("PZA");
    for (soap::Decimal* precio : { &p.Precio1, &p.Precio2, &p.Precio3, &p.Precio4, &p.Precio5,
             &p.Precio6, &p.Precio7, &p.Precio8, &p.Precio9, &p.Precio10 })
        *precio = soap::Decimal(10.0 + (i % 997) * 0.25 + double(precio - &p.Precio1));
    p.PorcentajeDescuento = soap::Decimal(2.5);
    p.CodigoProducto = QStringLiteral("75010%1").arg(i, 8, 10, QLatin1Char('0'));
    p.IdEstatusProducto = 1;
    p.EstatusProducto = QStringLiteral("Activo");
    p.PrecioCosto = soap::Decimal(7.125);
    p.MargenUtilidad = soap::Decimal(30.0);
    p.IdCategoria = i % 40;
    p.IdEmpresa = 1;
    p.CantidadFiscal = soap::Decimal(1.0);
    p.DesglosarImpuestos = i % 2 == 0;
    p.ClaveUnidadVenta = QStringLiteral("H87");
    p.ClaveUnidadCompra = QStringLiteral("H87");
    p.ControlExistencia = 1;
    p.ClaveProdServSAT = QStringLiteral("50202306");
    p.ClaveUnidadSAT = QStringLiteral("H87");
    return p;
}

const QByteArray& Respuesta()
{
    static const QByteArray xml = [] {
        std::vector<wsComercial::clProductoComercial> lista;
        lista.reserve(Filas + 1);
        lista.emplace_back().Codigo = QStringLiteral("Exito");
        for (int i = 1; i <= Filas; ++i)
            lista.push_back(Producto(i));
        return soap::SobreRespuesta(Operacion, lista);
    }();
    return xml;
}

QString CreacionIdsArticulos()
{
    for (const TTablaLocal& tabla : TablasLocales())
        if (QLatin1String(tabla.Nombre) == QLatin1String("IdsArticulos"))
            return QString::fromLatin1(tabla.Sentencia);
    return {};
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
        MotorBaseDatos = 1;
        DatosBrivalaVR().Abrir(
            AbridorSQLCipher({ dir.filePath("descarga.s3db"), "aes-128", "36092" }));
        for (const TTablaLocal& tabla : TablasLocales())
            DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
        for (const char* indice : IndicesLocales())
            DatosBrivalaVR().EjecutarScript(indice);
        DatosBrivalaVR().EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
        IdEmpresaActual = 1;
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

void EnlazarTexto(sqlite3_stmt* s, int posicion, const char* texto)
{
    sqlite3_bind_text(s, posicion, texto, -1, SQLITE_STATIC);
}

void EnlazarReal(sqlite3_stmt* s, int posicion, const char* texto)
{
    sqlite3_bind_double(s, posicion, std::strtod(texto, nullptr));
}

// The bare limit: pugixml on the same bytes, one prepared statement on the same table.
void LimiteDirecto(benchmark::State& state)
{
    const QByteArray& xml = Respuesta();
    const char* const columnas = "ID, CIDProducto, Codigo, Descripcion, Barcode, UnidadMedida, "
                                 "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, "
                                 "Precio8, Precio9, Precio10, IEPS, Descuento, IDUNIDAD, "
                                 "Existencia, PrecioCosto, MargenUtilidad, IdCategoria, IdEmpresa, "
                                 "DesglosarImpuestos, CantidadFiscal, UsaUnidades, "
                                 "ClaveUnidadVenta, ClaveUnidadCompra, ClaveProdServSAT, "
                                 "ClaveUnidadSAT";
    const QByteArray insercion = QByteArray("INSERT INTO IdsArticulos (") + columnas + ") VALUES ("
        + QByteArray("?,").repeated(30) + "?)";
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
            const auto v = [&](const char* nombre) { return p.child_value(nombre); };
            sqlite3_bind_int(s, 1, std::atoi(v("CIDProducto")));
            sqlite3_bind_int(s, 2, std::atoi(v("CIDProducto")));
            EnlazarTexto(s, 3, v("Codigo"));
            EnlazarTexto(s, 4, v("Descripcion"));
            EnlazarTexto(s, 5, v("CodigoProducto"));
            EnlazarTexto(s, 6, v("UnidadMedida"));
            const char* precios[] = { "Precio1", "Precio2", "Precio3", "Precio4", "Precio5",
                "Precio6", "Precio7", "Precio8", "Precio9", "Precio10" };
            for (int k = 0; k < 10; ++k)
                EnlazarReal(s, 7 + k, v(precios[k]));
            EnlazarReal(s, 17, v("IEPS"));
            EnlazarReal(s, 18, v("PorcentajeDescuento"));
            sqlite3_bind_int(s, 19, posicion - 1);
            sqlite3_bind_int(s, 20, std::atoi(v("ControlExistencia")));
            EnlazarReal(s, 21, v("PrecioCosto"));
            EnlazarReal(s, 22, v("MargenUtilidad"));
            sqlite3_bind_int(s, 23, std::atoi(v("IdCategoria")));
            sqlite3_bind_int(s, 24, std::atoi(v("IdEmpresa")));
            EnlazarTexto(s, 25, std::strcmp(v("DesglosarImpuestos"), "true") == 0 ? "-1" : "0");
            EnlazarReal(s, 26, v("CantidadFiscal"));
            sqlite3_bind_int(s, 27, std::strcmp(v("UsaUnidades"), "true") == 0 ? -1 : 0);
            EnlazarTexto(s, 28, v("ClaveUnidadVenta"));
            EnlazarTexto(s, 29, v("ClaveUnidadCompra"));
            EnlazarTexto(s, 30, v("ClaveProdServSAT"));
            EnlazarTexto(s, 31, v("ClaveUnidadSAT"));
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
