/*
 * Checks the clock that tests can replace: while a TRelojFijo is alive, Ahora and Hoy answer with
 * its moment, and once it is destroyed they follow the system again.
 */
#include "platform/rtl/Reloj.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

const QDateTime Momento(QDate(2024, 3, 5), QTime(23, 59, 30));

TEST(RtlReloj, UnRelojFijoDaSuMomentoYSuFechaEnCualquierHilo)
{
    const TRelojFijo reloj(Momento);
    EXPECT_EQ(Ahora(), Momento);
    EXPECT_EQ(Hoy(), QDate(2024, 3, 5));
    QDateTime enOtroHilo;
    // The join comes before the comparison, so the other thread has finished writing the variable.
    std::thread([&] { enOtroHilo = Ahora(); }).join();
    EXPECT_EQ(enOtroHilo, Momento);
}

TEST(RtlReloj, AlTerminarVuelveElRelojDelSistema)
{
    {
        const TRelojFijo reloj(Momento);
    }
    const QDateTime antes = QDateTime::currentDateTime();
    const QDateTime ahora = Ahora();
    // Time moves between calls, so the value is held between two system readings.
    EXPECT_GE(ahora, antes);
    EXPECT_LE(ahora, QDateTime::currentDateTime());
}

// The date of the system clock, read again after a fixed clock in the same second.
TEST(RtlReloj, HoyEsLaFechaDelSistemaAntesYDespuesDeFijarElReloj)
{
    // The second lap calls Hoy after the first lap's clock has died; a date left over from it
    // would be three days ahead.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        const QDate antes = QDate::currentDate();
        const QDate hoy = Hoy();
        EXPECT_GE(hoy, antes);
        EXPECT_LE(hoy, QDate::currentDate());
        const QDate fijada = antes.addDays(3);
        const TRelojFijo reloj(QDateTime(fijada, QTime(0, 0)));
        EXPECT_EQ(Hoy(), fijada);
    }
}

}
