#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// The peak resident memory of this process so far (VmHWM), in KiB; 0 where it cannot be read.
inline long PicoMemoriaKiB()
{
    QFile estado("/proc/self/status");
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
