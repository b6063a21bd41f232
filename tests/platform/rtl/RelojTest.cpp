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
    EXPECT_GE(ahora, antes);
    EXPECT_LE(ahora, QDateTime::currentDateTime());
}

}
