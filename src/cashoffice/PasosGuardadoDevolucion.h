#pragma once

// The steps of storing a return line, reported to an observer as each one ends (tests stop the
// process there to prove the transaction).
enum class TPasoDevolucion { Encabezado, Folio, Detalle, Totales, Confirmado };

inline void (*AlTerminarPasoDevolucion)(TPasoDevolucion) = nullptr;

inline void AvisarPasoDevolucion(TPasoDevolucion Paso)
{
    if (AlTerminarPasoDevolucion)
        AlTerminarPasoDevolucion(Paso);
}
