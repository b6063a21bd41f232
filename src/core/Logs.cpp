/*
 * Appends each message to one of two log files, working out the path under the program folder on
 * every call.
 */
#include "core/Logs.h"

#include "platform/rtl/ArchivoLog.h"
#include "platform/rtl/CarpetaPrograma.h"

void EscribirLogOperaciones(const QString& Mensaje)
{
    AgregarLineaLog(RutaEnCarpetaPrograma(ArchivoLogOperaciones), Mensaje);
}

void EscribirLogExcepciones(const QString& Mensaje)
{
    AgregarLineaLog(RutaEnCarpetaPrograma(ArchivoLogExcepciones), Mensaje);
}
