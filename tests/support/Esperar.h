#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

// Processes events until `condicion` holds or `milisegundos` pass; returns the last result.
inline bool EsperarHasta(const std::function<bool()>& condicion, int milisegundos = 5000)
{
    QDeadlineTimer limite(milisegundos);
    while (!condicion()) {
        if (limite.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}
