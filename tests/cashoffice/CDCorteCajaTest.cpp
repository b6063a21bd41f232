/*
 * Checks how the window of a cash cut is bounded: it starts at the newest cut stored for this
 * register, or at the start of 1900 if there is none, and ends at the current clock time. The
 * dates are stored as day/month/year text, and text in another form raises an error instead of
 * falling back to 1900.
 */
#include "cashoffice/CDCorteCaja.h"

#include "EstacionCaja.h"
#include "platform/rtl/Errores.h"
#include "support/Casos.h"

namespace {

struct CasoUltimoCorte : CasoTabla {
    const char* cortes; // rows (ID, IdCaja, FechaHoraAplicaCorte) or empty
    QDateTime esperado;
};

class CDCorteCajaUltimo : public EstacionCaja,
                          public ::testing::WithParamInterface<CasoUltimoCorte> { };

const QDateTime Inicio(QDate(1900, 1, 1), QTime(0, 0));

// In the last case register 9 has the newest cut, at 11:00 on 5 March, but register 3 must get its
// own from 08:15:30 that day.
const CasoUltimoCorte CasosUltimo[] = {
    { { "SinCortesEs1900" }, "", Inicio },
    { { "SoloCortesDeOtraCajaEs1900" }, "(1, 9, '05/03/2024 11:00:00')", Inicio },
    { { "ElCorteDeLaCaja" }, "(1, 3, '04/03/2024 18:00:00')",
        QDateTime(QDate(2024, 3, 4), QTime(18, 0)) },
    { { "ElMasNuevoDeLaCaja" },
        "(1, 3, '04/03/2024 18:00:00'), (2, 3, '05/03/2024 08:15:30'), (3, 9, '05/03/2024 "
        "11:00:00')",
        QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30)) },
};

TEST_P(CDCorteCajaUltimo, LeeLaFechaQueAplicaElCorte)
{
    // An empty list would leave VALUES with no rows, which is not valid SQL.
    if (*GetParam().cortes)
        bd.Ejecutar(QString("INSERT INTO IdsCortesEncabezado (ID, IdCaja, FechaHoraAplicaCorte) "
                            "VALUES %1")
                        .arg(GetParam().cortes));
    EXPECT_EQ(GetParam().esperado, CDCorteCaja::ObtenerFechaUltimoCorte());
}

INSTANTIATE_TEST_SUITE_P(Tabla, CDCorteCajaUltimo, ::testing::ValuesIn(CasosUltimo), NombreCaso);

class CDCorteCajaTest : public EstacionCaja { };

TEST_F(CDCorteCajaTest, LaVentanaTomaUnSoloInstanteSinMilisegundos)
{
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, IdCaja, FechaHoraAplicaCorte) VALUES (1, "
                "3, '04/03/2024 18:00:00')");
    // The clock stands at 12:30:15.870 and Hasta must be 12:30:15.
    TRelojFijo reloj(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 15, 870)));
    const TVentanaCorte ventana = CDCorteCaja::VentanaCorteActual();
    EXPECT_EQ(1, ventana.IdEmpresa);
    EXPECT_EQ(3, ventana.IdCaja);
    EXPECT_EQ(5, ventana.IdAlmacen);
    EXPECT_EQ(QDateTime(QDate(2024, 3, 4), QTime(18, 0)), ventana.Desde);
    EXPECT_EQ(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 15)), ventana.Hasta);
}

TEST_F(CDCorteCajaTest, UnaFechaGuardadaIlegibleLlegaAlLlamador)
{
    bd.Ejecutar("INSERT INTO IdsCortesEncabezado (ID, IdCaja, FechaHoraAplicaCorte) VALUES (1, "
                "3, '2024-03-04')");
    EXPECT_THROW(CDCorteCaja::ObtenerFechaUltimoCorte(), EConvertError);
}

}
