#pragma once

#include <QDate>
#include <QDateTime>

// The program's one clock: every "now" and "today" of the business code comes from here, so
// that tests can fix the moment. Reading it is safe from any thread.

// The current local date-time (the fixed one while a test fixed it).
QDateTime Ahora();

// The current local date.
QDate Hoy();

// Fixes the clock at `momento` until RestablecerReloj (tests).
void FijarReloj(const QDateTime& momento);

// The system clock again.
void RestablecerReloj();

// Milliseconds of a clock that only moves forward, whatever the date is set to: for waits that
// changing the date must not shorten. Its zero is arbitrary.
qint64 MilisegundosMonotonos();

// Fixes the monotonic clock at `milisegundos` until RestablecerRelojMonotono (tests).
void FijarRelojMonotono(qint64 milisegundos);
void RestablecerRelojMonotono();

// Fixes the clock for its lifetime and restores the system clock at its end.
class TRelojFijo {
public:
    explicit TRelojFijo(const QDateTime& momento) { FijarReloj(momento); }
    ~TRelojFijo() { RestablecerReloj(); }
    TRelojFijo(const TRelojFijo&) = delete;
    TRelojFijo& operator=(const TRelojFijo&) = delete;
};

// Fixes the monotonic clock for its lifetime and lets it run again at its end.
class TRelojMonotonoFijo {
public:
    explicit TRelojMonotonoFijo(qint64 milisegundos) { FijarRelojMonotono(milisegundos); }
    ~TRelojMonotonoFijo() { RestablecerRelojMonotono(); }
    TRelojMonotonoFijo(const TRelojMonotonoFijo&) = delete;
    TRelojMonotonoFijo& operator=(const TRelojMonotonoFijo&) = delete;
};
