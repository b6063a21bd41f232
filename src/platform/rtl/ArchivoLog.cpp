#include "platform/rtl/ArchivoLog.h"

#include "platform/rtl/Fechas.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

namespace {
QMutex mutexLog;
}

void AgregarLineaLog(const QString& ruta, const QString& mensaje)
{
    QMutexLocker bloqueo(&mutexLog);
    const QString linea
        = DateTimeToTexto(QDateTime::currentDateTime()) + u'-' + mensaje + QStringLiteral("\r\n");
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Append))
        archivo.write(linea.toUtf8());
}
