/*
 * Checks the conversions between date-times and two text forms, one day first with slashes and one
 * year first with hyphens. The writers turn an invalid date-time into 30 December 1899, while the
 * readers throw EConvertError on text they cannot take. The day-first reader accepts missing
 * zeros, seconds or time; the year-first one wants the full form.
 */
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Errores.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

QDateTime Fecha(int a, int m, int d, int h = 0, int n = 0, int s = 0, int z = 0)
{
    return QDateTime(QDate(a, m, d), QTime(h, n, s, z));
}

TEST(RtlDateTimeToTexto, EscribeDiaMesAnioYHoraConCeros)
{
    EXPECT_EQ(DateTimeToTexto(Fecha(2024, 3, 5, 7, 8, 9)), "05/03/2024 07:08:09");
    // Milliseconds are dropped, not rounded: 999 of them leave the second at 59 instead of
    // carrying into the next year.
    EXPECT_EQ(DateTimeToTexto(Fecha(1999, 12, 31, 23, 59, 59, 999)), "31/12/1999 23:59:59");
    // Every year in four digits, the last one a date can carry here included.
    EXPECT_EQ(DateTimeToTexto(Fecha(7, 1, 2, 3, 4, 5)), "02/01/0007 03:04:05");
    EXPECT_EQ(MarcaTiempoATexto(Fecha(987, 6, 5, 4, 3, 2)), "0987-06-05 04:03:02");
    EXPECT_EQ(MarcaTiempoATexto(Fecha(9999, 12, 31, 23, 59, 59)), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTimeToTexto(Fecha(2024, 2, 29, 12, 0, 0)), "29/02/2024 12:00:00");
    // Past four digits the year keeps its sign and digits.
    EXPECT_EQ(DateTimeToTexto(Fecha(10000, 1, 1)), "01/01/10000 00:00:00");
    // The sign comes before the four padded digits, so year -44 is written -0044.
    EXPECT_EQ(MarcaTiempoATexto(Fecha(-44, 3, 15)), "-0044-03-15 00:00:00");
}

TEST(RtlDateTimeToTexto, FechaInvalidaEsLaFechaCero)
{
    EXPECT_EQ(DateTimeToTexto(QDateTime()), "30/12/1899 00:00:00");
}

struct CasoFecha : CasoTabla {
    const char* texto;
    QDateTime esperado;
};

class StrToDateTimeSqlLiteTest : public ::testing::TestWithParam<CasoFecha> { };

TEST_P(StrToDateTimeSqlLiteTest, LeeDiaPrimero)
{
    EXPECT_EQ(StrToDateTimeSqlLite(GetParam().texto), GetParam().esperado);
}

// The digits after the point are a fraction of a second, so ".25" is 250 ms, not 25. A two-digit
// year 24 is read as 2024.
INSTANTIATE_TEST_SUITE_P(Rtl, StrToDateTimeSqlLiteTest,
    ::testing::Values(
        CasoFecha { "ConBlancosAlrededor", " 05/03/2024 07:08:09 ", Fecha(2024, 3, 5, 7, 8, 9) },
        CasoFecha { "SoloFechaEsMedianoche", "05/03/2024", Fecha(2024, 3, 5) },
        CasoFecha { "SinCerosNiSegundos", "5/3/2024 7:08", Fecha(2024, 3, 5, 7, 8) },
        CasoFecha { "ConMilisegundos", "05/03/2024 07:08:09.25", Fecha(2024, 3, 5, 7, 8, 9, 250) },
        CasoFecha { "AnioDeDosDigitos", "05/03/24", Fecha(2024, 3, 5) },
        CasoFecha { "Bisiesto", "29/02/2024 23:59:59", Fecha(2024, 2, 29, 23, 59, 59) }),
    NombreCaso);

TEST(RtlStrToDateTimeSqlLite, TextoNoValidoLanzaEConvertError)
{
    // Some of these have the right shape but name no real moment, such as 29 February 2023 or
    // 24:00:00. Others break the shape: an hour without minutes, a trailing letter, a year of five
    // digits.
    for (const char* texto : { "", "2024-03-05", "05-03-2024", "03/2024", "32/01/2024",
             "29/02/2023", "05/13/2024", "05/03/2024 24:00:00", "05/03/2024 07:60", "05/03/2024x",
             "05/03/2024 07", "05/03/02024" }) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(StrToDateTimeSqlLite(texto), EConvertError);
    }
}

TEST(RtlStrToDateTimeSqlLite, LeeLoQueEscribeDateTimeToTexto)
{
    // The value has no milliseconds because the text does not carry them; with them the round trip
    // would not compare equal.
    const QDateTime valor = Fecha(2023, 11, 30, 18, 45, 1);
    EXPECT_EQ(StrToDateTimeSqlLite(DateTimeToTexto(valor)), valor);
}

TEST(RtlMarcaTiempo, EscribeYLeeAnioMesDia)
{
    const QDateTime valor = Fecha(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(MarcaTiempoATexto(valor), "2024-03-05 07:08:09");
    EXPECT_EQ(TextoAMarcaTiempo(" 2024-03-05 07:08:09 "), valor);
    EXPECT_EQ(MarcaTiempoATexto(QDateTime()), "1899-12-30 00:00:00");
}

TEST(RtlMarcaTiempo, TextoNoValidoLanzaEConvertError)
{
    // "2024-3-5 7:08:09" and the bare date fail here, though the day-first reader accepts their
    // counterparts.
    for (const char* texto : { "", "2024-3-5 7:08:09", "05/03/2024 07:08:09", "2024-02-30 00:00:00",
             "2024-03-05", "2024-03-05T07:08:09" }) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(TextoAMarcaTiempo(texto), EConvertError);
    }
}

}
