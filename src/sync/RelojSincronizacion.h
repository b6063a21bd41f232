#pragma once

#include <QDateTime>

// The clock the synchronisation reads its start time from; tests fix it.

// The current local date-time, or the fixed one.
QDateTime AhoraSincronizacion();

// Fixes the clock at `Momento`; an invalid date-time gives the system clock back.
void FijarRelojSincronizacion(const QDateTime& Momento);
