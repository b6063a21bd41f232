#pragma once

#include <algorithm>
#include <vector>

// The median of the timings of a run (the upper one of an even count); 0 for none.
inline double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores.empty() ? 0 : valores[valores.size() / 2];
}
