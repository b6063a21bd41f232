#pragma once

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

// A benchmark of work that should cost the same per item however large the shop is runs at its
// base size and, when TOVANEL_BENCH_CRECIMIENTO holds a factor (e.g. 10), again at that many
// times the size. The default run stays short.
inline int FactorCrecimiento()
{
    return qMax(0, qEnvironmentVariableIntValue("TOVANEL_BENCH_CRECIMIENTO"));
}

// One size's measure: how many items (codes, sales, rows) and the median of the whole work.
struct TMedidaTamano {
    long long Tamano = 0; // the shop's size (products, sales)
    double Items = 1; // items the median covers
    double Mediana = 0;
};

// Prints the cost per item at both sizes and "crecimiento del costo por item: R", the larger
// size's cost per item over the base's.
inline void ImprimirCrecimiento(
    const char* tamano, const char* unidad, const TMedidaTamano& base, const TMedidaTamano& grande)
{
    const auto porItem
        = [](const TMedidaTamano& m) { return m.Items > 0 ? m.Mediana / m.Items : 0; };
    for (const TMedidaTamano* m : { &base, &grande })
        std::printf("%lld %s: mediana %.4g %s, %.4g %s por item\n", m->Tamano, tamano, m->Mediana,
            unidad, porItem(*m), unidad);
    std::printf("crecimiento del costo por item (%lld / %lld %s): %.2f\n", grande.Tamano,
        base.Tamano, tamano, porItem(base) > 0 ? porItem(grande) / porItem(base) : 0.0);
}

// Runs the registered benchmarks once more (those whose names match `filtro` when given; else
// those of --benchmark_filter); each run reports through a reporter of its own (the library's
// default one does not survive a second run).
inline void CorrerBenchmarks(const std::string& filtro = {})
{
    benchmark::ConsoleReporter informe;
    if (filtro.empty())
        benchmark::RunSpecifiedBenchmarks(&informe);
    else
        benchmark::RunSpecifiedBenchmarks(&informe, filtro);
}
