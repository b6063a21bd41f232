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

// Starts the peak over from the present resident memory (Linux's clear_refs); false where the
// kernel refuses.
inline bool ReiniciarPicoMemoria()
{
    QFile referencias("/proc/self/clear_refs");
    return referencias.open(QIODevice::WriteOnly) && referencias.write("5") == 1;
}
