/*
 * Checks that FijarZonaHorariaDelSistema names the system zone when TZ is unset and leaves a TZ
 * already chosen alone. TZ belongs to the whole process, so the fixture saves it before each test
 * and puts it back afterwards.
 */
#include "platform/rtl/ZonaHoraria.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Restores TZ as the test found it.
class ZonaHorariaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag is needed because an unset TZ and an empty one both read as an empty array.
        habia_ = qEnvironmentVariableIsSet("TZ");
        antes_ = qgetenv("TZ");
    }
    void TearDown() override
    {
        if (habia_)
            qputenv("TZ", antes_);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it last read until tzset is called.
        tzset();
    }

    // A summer and a winter moment of local time, in UTC.
    static QList<QDateTime> EnUtc()
    {
        return { QDateTime(QDate(2026, 7, 1), QTime(12, 0)).toUTC(),
            QDateTime(QDate(2026, 1, 10), QTime(0, 0)).toUTC() };
    }

private:
    bool habia_ = false;
    QByteArray antes_;
};

TEST_F(ZonaHorariaTest, SinTZNombraLaZonaDelSistemaYConvierteIgual)
{
    qunsetenv("TZ");
    tzset();
    const QList<QDateTime> antes = EnUtc();
    FijarZonaHorariaDelSistema();
    EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(EnUtc(), antes);
}

TEST_F(ZonaHorariaTest, UnaTZElegidaSeConserva)
{
    qputenv("TZ", "CST6");
    tzset();
    FijarZonaHorariaDelSistema();
    EXPECT_EQ(qgetenv("TZ"), "CST6");
    // CST6 is six hours behind UTC with no summer time, so noon is 18:00.
    EXPECT_EQ(EnUtc().constFirst(), QDateTime(QDate(2026, 7, 1), QTime(18, 0), Qt::UTC));
}

}
