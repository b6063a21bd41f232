// Reading a product catalogue answer of wsComercial (100,000 rows, about 60 MB) into typed
// rows, each handed to a sink as it closes as the catalogue download reads it (a list this long
// is never held whole: it is past the reading budget), beside a bare pugixml parse of the same
// bytes. The last line printed is "ratio: R", R = typed read time / bare parse time.
#include "platform/soap/Sobre.h"
#include "platform/soap/SumideroFilas.h"
#include "services/wsComercial.h"

#include "ProductosBench.h"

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

const QByteArray& Respuesta()
{
    static const QByteArray xml = SobreProductos(Operacion, Filas);
    return xml;
}

void LecturaTipada(benchmark::State& state)
{
    const QByteArray& xml = Respuesta();
    for (auto _ : state) {
        int filas = 0;
        qint64 codigos = 0;
        const soap::SumideroLista<wsComercial::clProductoComercial> sumidero(
            {}, [&](const wsComercial::clProductoComercial& p) {
                ++filas;
                codigos += p.Codigo.size();
            });
        soap::RespuestaLista<wsComercial::clProductoComercial> r;
        soap::LeerSobreRespuesta(xml, Operacion, r.elementos);
        if (r.size() != 1 || filas != Filas)
            state.SkipWithError("la lectura no trajo todas las filas");
        benchmark::DoNotOptimize(codigos);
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
