// Reading a product catalogue answer of wsComercial (100,000 rows, about 60 MB) into typed
// rows, beside a bare pugixml parse of the same bytes. The last line printed is
// "ratio: R", R = typed read time / bare parse time.
#include "platform/soap/Sobre.h"
#include "services/wsComercial.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QString Operacion = QStringLiteral("ObtenerProductosPorVendedorPorEmpresa");
constexpr int Filas = 100000;
// The parse options of the SOAP layer's reader, so that both sides parse alike.
constexpr unsigned OpcionesAnalisis = pugi::parse_default | pugi::parse_embed_pcdata;

wsComercial::clProductoComercial Producto(int i)
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = i;
    p.Codigo = QStringLiteral("PRD-%1").arg(i, 6, 10, QLatin1Char('0'));
    p.Descripcion
        = QStringLiteral("Producto de catálogo número %1 en presentación estándar").arg(i);
    p.UnidadMedida = QStringLiteral("PZA");
    for (soap::Decimal* precio : { &p.Precio1, &p.Precio2, &p.Precio3, &p.Precio4, &p.Precio5,
             &p.Precio6, &p.Precio7, &p.Precio8, &p.Precio9, &p.Precio10 })
        *precio = soap::Decimal(10.0 + (i % 997) * 0.25 + double(precio - &p.Precio1));
    p.PorcentajeDescuento = soap::Decimal(2.5);
    p.IEPS = soap::Decimal(0.0);
    p.CodigoProducto = QStringLiteral("75010%1").arg(i, 8, 10, QLatin1Char('0'));
    p.IdEstatusProducto = 1;
    p.EstatusProducto = QStringLiteral("Activo");
    p.PrecioCosto = soap::Decimal(7.125);
    p.MargenUtilidad = soap::Decimal(30.0);
    p.IdCategoria = i % 40;
    p.IdEmpresa = 1;
    p.CantidadFiscal = soap::Decimal(1.0);
    p.DesglosarImpuestos = i % 2 == 0;
    p.UsaUnidades = false;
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

void LecturaTipada(benchmark::State& state)
{
    const QByteArray& xml = Respuesta();
    for (auto _ : state) {
        soap::RespuestaLista<wsComercial::clProductoComercial> r;
        soap::LeerSobreRespuesta(xml, Operacion, r.elementos);
        if (r.size() != Filas + 1)
            state.SkipWithError("la lectura no trajo todas las filas");
        benchmark::DoNotOptimize(r.elementos.data());
    }
    state.SetBytesProcessed(state.iterations() * xml.size());
}

void AnalisisPugixml(benchmark::State& state)
{
    const QByteArray& xml = Respuesta();
    for (auto _ : state) {
        pugi::xml_document documento;
        if (!documento.load_buffer(xml.constData(), std::size_t(xml.size()), OpcionesAnalisis))
            state.SkipWithError("pugixml no pudo analizar la respuesta");
        benchmark::DoNotOptimize(documento.first_child());
    }
    state.SetBytesProcessed(state.iterations() * xml.size());
}

BENCHMARK(LecturaTipada)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(AnalisisPugixml)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Console output plus the mean real time of each benchmark.
class Registro : public benchmark::ConsoleReporter {
public:
    Registro()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& corridas) override
    {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run& r : corridas)
            tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> tiempos;
};

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("answer: %d rows, %.1f MB\n", Filas, Respuesta().size() / 1e6);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    const double tipada = registro.tiempos["LecturaTipada"];
    const double pugixml = registro.tiempos["AnalisisPugixml"];
    std::fflush(stdout);
    std::printf("ratio: %.2f\n", pugixml > 0 ? tipada / pugixml : 0.0);
    return 0;
}
