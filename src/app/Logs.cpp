/*
 * Appends time-stamped lines to the operations and exceptions logs through one shared routine.
 */
#include "app/Logs.h"

#include "platform/rtl/CarpetaPrograma.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

namespace {

// One lock for both files: lines are whole and in call order.
QMutex mutexLogs;

void EscribirLinea(const char* archivo, const QString& mensaje)
{
    const QString linea = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss") + "-"
        + mensaje + "\r\n";
    QMutexLocker bloqueo(&mutexLogs);
    QFile file(RutaEnCarpetaPrograma(archivo));
    // A log that cannot be opened loses the line silently; callers are not told.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The file, declared after the lock, closes before the lock is released.
    file.write(linea.toUtf8());
}

}

void EscribirLogOperaciones(const QString& Mensaje)
{
    EscribirLinea(ArchivoLogOperaciones, Mensaje);
}

void EscribirLogExcepciones(const QString& Mensaje)
{
    EscribirLinea(ArchivoLogExcepciones, Mensaje);
}
