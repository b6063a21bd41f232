/*
 * Checks whether a product may be sold at a given moment, according to its category's schedule.
 * SetUp stores one restricted product and one without a category, and each test fixes the clock
 * before asking, since the check takes no time argument. The table of cases walks the edges of the
 * time windows; the other tests cover locale, absent schedules and unreadable hours.
 */
#include "masterdata/HorarioCategoria.h"

#include "core/EstacionPrueba.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// 2026-12-12 is a Saturday.
const QDate Sabado(2026, 12, 12);

struct CasoHorario : CasoTabla {
    QDate dia;
    const char* hora;
    bool permitido;
};

// Deriving from WithParamInterface lets the same fixture serve the table of cases and the plain
// tests. GetParam() works only in the former.
class HorarioCategoriaTest : public EstacionPrueba,
                             public ::testing::WithParamInterface<CasoHorario> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa, IdCategoria) "
                    "VALUES (1, 11, 'CERVEZA', 1, 3), (2, 12, 'PAN', 1, 0)");
        // Saturdays only: 08:00-10:00 and 18:00-22:00, window 2 disabled.
        bd.Ejecutar("INSERT INTO IdsCategoriasHorarios (IdCategoria, Lun, Mar, Mie, Jue, Vie, Sab, "
                    "Dom, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
                    "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, "
                    "Horario3HoraFin, Mensaje, Baja) VALUES (3, 'False', 'False', 'False', "
                    "'False', 'False', 'True', 'False', 'True', '08:00:00', '10:00:00', 'False', "
                    "'', '', 'True', '18:00:00', '22:00:00', 'Venta de alcohol restringida', 0)");
    }
};

TEST_P(HorarioCategoriaTest, DecidePorDiaYVentanas)
{
    const CasoHorario& c = GetParam();
    const TRelojFijo reloj(QDateTime(c.dia, QTime::fromString(c.hora, "HH:mm:ss")));

    // The product can be given by code with id 0, or by id with an empty code. That id is
    // CIDProducto, 11 here, not the table's ID of 1.
    const THorarioCategoria porCodigo = CDCategoriasHorarios::ValidarHorarioCategoria("CERVEZA", 0);
    const THorarioCategoria porId = CDCategoriasHorarios::ValidarHorarioCategoria("", 11);

    EXPECT_EQ(porCodigo.Permitido, c.permitido);
    EXPECT_EQ(porId.Permitido, c.permitido);
    EXPECT_EQ(porCodigo.Mensaje, c.permitido ? "" : "Venta de alcohol restringida");
}

// Both ends of a window count as inside: 08:00:00 and 22:00:00 are allowed, 22:00:01 is not. A day
// not marked in the schedule is unrestricted, so Sunday at noon is allowed while Saturday at noon
// is refused.
INSTANTIATE_TEST_SUITE_P(Casos, HorarioCategoriaTest,
    ::testing::Values(CasoHorario { { "SabadoAlFinDeLaVentana" }, Sabado, "22:00:00", true },
        CasoHorario { { "SabadoUnSegundoDespues" }, Sabado, "22:00:01", false },
        CasoHorario { { "SabadoEnLaPrimera" }, Sabado, "09:00:00", true },
        CasoHorario { { "SabadoEntreVentanas" }, Sabado, "12:00:00", false },
        CasoHorario { { "SabadoEnLaTercera" }, Sabado, "19:00:00", true },
        CasoHorario { { "SabadoAlInicio" }, Sabado, "08:00:00", true },
        CasoHorario { { "DomingoSinRestriccion" }, Sabado.addDays(1), "12:00:00", true }),
    NombreCaso);

TEST_F(HorarioCategoriaTest, ElDiaNoDependeDelIdioma)
{
    // Holds the current default locale, which is put back before the check so that a failed
    // expectation cannot leave English set for later tests.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English));
    const TRelojFijo reloj(QDateTime(Sabado, QTime(12, 0)));
    const bool permitido = CDCategoriasHorarios::ValidarHorarioCategoria("CERVEZA", 0).Permitido;
    QLocale::setDefault(anterior);

    // Saturday noon is between windows and must be refused. If the day were matched by a
    // translated name, it would not be recognised and the sale would be allowed.
    EXPECT_FALSE(permitido);
}

TEST_F(HorarioCategoriaTest, SinCategoriaOSinHorarioVigenteSePermite)
{
    // At this moment the schedule refuses CERVEZA, so each permission below comes from a missing
    // category, product or active schedule and not from the hour.
    const TRelojFijo reloj(QDateTime(Sabado, QTime(12, 0)));
    EXPECT_TRUE(CDCategoriasHorarios::ValidarHorarioCategoria("PAN", 0).Permitido);
    EXPECT_TRUE(CDCategoriasHorarios::ValidarHorarioCategoria("NO EXISTE", 0).Permitido);
    bd.Ejecutar("UPDATE IdsCategoriasHorarios SET Baja = 1");
    EXPECT_TRUE(CDCategoriasHorarios::ValidarHorarioCategoria("CERVEZA", 0).Permitido);
}

TEST_F(HorarioCategoriaTest, UnaHoraIlegibleFalla)
{
    // Window 1 is enabled, so its end has to be parsed; 'diez' raises an error instead of counting
    // as permitted or refused.
    bd.Ejecutar("UPDATE IdsCategoriasHorarios SET Horario1HoraFin = 'diez'");
    const TRelojFijo reloj(QDateTime(Sabado, QTime(12, 0)));

    EXPECT_THROW(CDCategoriasHorarios::ValidarHorarioCategoria("CERVEZA", 0), EConvertError);
}

}
