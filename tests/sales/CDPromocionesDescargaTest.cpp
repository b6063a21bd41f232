/*
 * Downloads promotions from a simulated central service and checks what reaches the IdsPromociones
 * table, including how its dates are later judged. Dates are stored in UTC but compared in local
 * time, so the fixture fixes the process time zone before the station is set up. An answer is
 * accepted only if its first element reports no error and promotions follow it.
 */
#include "sales/LNPromociones.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/rtl/Reloj.h"
#include "services/wsPromociones.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace {

wsPromociones::clPromociones Promocion(int id, const char* nombre)
{
    wsPromociones::clPromociones p;
    p.IdPromocion = id;
    p.Nombre = nombre;
    p.IdTipoPromocion = 1;
    p.MontoPorcentaje = soap::Decimal::DesdeTexto(std::string_view("10.5"));
    p.PeriodoPromocion = "RANGO FECHAS";
    // The offset is explicit, so the instant does not depend on the time zone of the machine.
    p.FechaInicial = QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone(-6 * 3600));
    p.FechaFinal = QDateTime(QDate(2024, 3, 31), QTime(23, 59), QTimeZone(-6 * 3600));
    p.IdEstatusPromocion = 1;
    p.AplicaTodosClientes = true;
    p.TipoDescuento = "A";
    p.Horario1 = true;
    p.Horario1HoraInicio = "08:00:00";
    p.Horario1HoraFin = "20:00:00";
    p.Horario2HoraInicio = p.Horario2HoraFin = p.Horario3HoraInicio = p.Horario3HoraFin
        = "00:00:00";
    p.IdEmpresa = 1;
    return p;
}

class DescargaPromocionesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        // In a TZ value the number counts hours west of UTC, so CST6 means UTC-6 without daylight
        // saving. The C library picks it up through tzset.
        qputenv("TZ", "CST6");
        tzset();
        EstacionPrueba::SetUp();
    }
    void TearDown() override
    {
        qunsetenv("TZ");
        tzset();
    }

    QStringList Filas() const
    {
        return bd.Filas("SELECT IdPromocionServidor, Nombre, MontoPorcentaje, FechaInicial, "
                        "FechaFinal, IdEstatusPromocion, AplicaTodosClientes, "
                        "AplicaTodosProductos, Horario1, Horario2 FROM IdsPromociones ORDER BY 1");
    }
};

TEST_F(DescargaPromocionesTest, GuardaLasFechasEnUTCYLasBanderasComoTexto)
{
    central.Responder("wsPromociones.asmx", "ObtenerPromocionesPorEmpresa",
        std::vector { wsPromociones::clPromociones(), Promocion(9, "Nueve") });

    EXPECT_TRUE(LNPromociones::ActualizarPromociones(1).SinFallas());

    // Midnight at UTC-6 is 06:00 UTC, and 23:59 on 31 March becomes 05:59 UTC on 1 April. True
    // flags are stored as -1 and false ones as 0.
    EXPECT_EQ(Filas(),
        QStringList({ "9|Nueve|10.5|01/03/2024 06:00:00|01/04/2024 05:59:00|1|-1|0|-1|0" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(DescargaPromocionesTest, LaFechaFinalSeComparaEnHoraLocal)
{
    central.Responder("wsPromociones.asmx", "ObtenerPromocionesPorEmpresa",
        std::vector { wsPromociones::clPromociones(), Promocion(9, "Nueve") });
    LNPromociones::ActualizarPromociones(1);

    {
        // The inner block ends this fixed clock before the next one is created.
        const TRelojFijo reloj(QDateTime(QDate(2024, 3, 31), QTime(12, 0)));
        EXPECT_TRUE(LNPromociones::ValidarVigenciaPromocion(9));
    }
    const TRelojFijo reloj(QDateTime(QDate(2024, 4, 1), QTime(12, 0)));
    // The stored end falls on 1 April in UTC but on 31 March locally; comparing UTC days would
    // still accept the promotion here.
    EXPECT_FALSE(LNPromociones::ValidarVigenciaPromocion(9));
}

TEST_F(DescargaPromocionesTest, LaMismaPromocionSeReemplazaYLasDemasSeQuedan)
{
    bd.Ejecutar("INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdEmpresa) VALUES (9, "
                "'Vieja', 1), (4, 'Otra', 1)");
    central.Responder("wsPromociones.asmx", "ObtenerPromocionesPorEmpresa",
        std::vector { wsPromociones::clPromociones(), Promocion(9, "Nueva") });

    LNPromociones::ActualizarPromociones(1);

    // Rows are replaced by server id: 9 takes the new name, while 4, absent from the answer,
    // stays.
    EXPECT_EQ(bd.Filas("SELECT IdPromocionServidor, Nombre FROM IdsPromociones ORDER BY 1"),
        QStringList({ "4|Otra", "9|Nueva" }));
}

TEST_F(DescargaPromocionesTest, SoloElEstadoOUnErrorNoGuardanNada)
{
    wsPromociones::clPromociones error;
    // A nonzero IdRespuesta in the first element rejects the whole answer, even with a complete
    // promotion behind it.
    error.IdRespuesta = 3;
    for (const auto& respuesta : { std::vector { wsPromociones::clPromociones() },
             std::vector { error, Promocion(9, "Nueve") } }) {
        EstadoSincronizacion().EmpezarDescarga();
        central.Responder("wsPromociones.asmx", "ObtenerPromocionesPorEmpresa", respuesta);

        EXPECT_FALSE(LNPromociones::ActualizarPromociones(1).Usable);

        EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
        EXPECT_TRUE(Filas().isEmpty());
    }
}

}
