#pragma once

#include <functional>

// The steps of storing a return line, reported to an observer as each one ends (tests stop the
// process there to prove the transaction).
enum class TPasoDevolucion { Encabezado, Folio, Detalle, Totales, Confirmado };

// What the return's save reports as it goes. Until one is installed, nothing is told.
struct TGanchosGuardadoDevolucion {
    std::function<void(TPasoDevolucion Paso)> AlTerminarPasoDevolucion = [](TPasoDevolucion) {};
};

TGanchosGuardadoDevolucion& GanchosGuardadoDevolucion();
