#include "documents/LineaTicketVenta.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoPartir : CasoTabla {
    QString texto;
    QStringList lineas;
};

const QString Palabra40 = QString(40, u'a');

const CasoPartir casosPartir[] = {
    { { "PalabrasQueCabenVanJuntas" }, "uno dos  tres", { "uno dos tres" } },
    // "aaaa...a" (40) fills a line; "b" goes to the next.
    { { "LineaLlenaPasaALaSiguiente" }, Palabra40 + " b", { Palabra40, "b" } },
    // 85 letters: 40, 40 and the last 5, joined by the next word.
    { { "PalabraLargaSeCorta" }, QString(85, u'c') + " d",
        { QString(40, u'c'), QString(40, u'c'), "ccccc d" } },
    // A word of a million letters gives the first 50 lines of 40 and nothing more.
    { { "PalabraDeUnMillonSeAcota" }, QString(1000000, u'e'), QStringList(50, QString(40, u'e')) },
    // 200,000 words of 19 letters: two to a line (19 + 1 + 19 = 39), 50 lines.
    { { "MuchasPalabrasSeAcotan" }, (QString(19, u'f') + u' ').repeated(200000),
        QStringList(50, QString(19, u'f') + u' ' + QString(19, u'f')) },
};

class PartirEnPalabrasTest : public ::testing::TestWithParam<CasoPartir> { };

TEST_P(PartirEnPalabrasTest, LineasDeCuarentaColumnasComoMaximoCincuenta)
{
    EXPECT_EQ(PartirEnPalabras(GetParam().texto), GetParam().lineas);
}

INSTANTIATE_TEST_SUITE_P(Casos, PartirEnPalabrasTest, ::testing::ValuesIn(casosPartir), NombreCaso);

}
