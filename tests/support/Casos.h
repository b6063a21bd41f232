#pragma once

#include <ostream>
#include <string>

// Base of a table row: its readable name, first. A row prints as its name (gtest and ctest
// test names, failure messages) and NombreCaso names each INSTANTIATE_TEST_SUITE_P row by it.
struct CasoTabla {
    const char* nombre;
};

inline std::ostream& operator<<(std::ostream& os, const CasoTabla& caso)
{
    return os << caso.nombre;
}

inline constexpr auto NombreCaso = [](const auto& info) { return std::string(info.param.nombre); };
