#pragma once

#include <QString>

// The operation and exception logs beside the program. Each call appends one line
// "DD/MM/YYYY hh:nn:ss-message" + CR LF; callable from any thread, never blocks on the main
// thread, and swallows input/output errors.
void EscribirLogOperaciones(const QString& Mensaje);
void EscribirLogExcepciones(const QString& Mensaje);

inline constexpr const char* ArchivoLogOperaciones = "LogOperacionPosDesconectado.txt";
inline constexpr const char* ArchivoLogExcepciones = "LogExcepcionesPosDesconectado.txt";
