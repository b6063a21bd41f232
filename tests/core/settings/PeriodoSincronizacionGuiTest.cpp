/*
 * Exercises how a user's synchronisation period is loaded, shown on the page and saved, reading
 * the outcome from the widgets and from IdsConfiguracion. The tests share a fixture with two
 * stored rows and a fixed clock, so the expected dates can be written as literals. One test loads
 * the stored period, another picks periods in the combo box, and a parameterised suite calls the
 * save with a start and an end. Where juan's row is compared, ana's is too, so a write that
 * reaches another user fails the test.
 */
#include "core/settings/PeriodoSincronizacion.h"

#include "core/EstacionPrueba.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "shell/settings/PaginaConfiguracion.h"

#include <QComboBox>
#include <QDateEdit>

namespace {

// Sorting by user puts ana before juan although juan is inserted first, so expected lists can be
// compared by position.
const QString Periodos = "SELECT Usuario, FechaInicioSinc, FechaFinSinc, PeriodoSinc FROM "
                         "IdsConfiguracion ORDER BY Usuario";

// Juan and Ana with a stored period; today is 10/05/2026.
class PeriodoSincronizacionGuiTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Neither stored range matches what the 10/05/2026 clock gives, which lets a test tell an
        // untouched row from a rewritten one.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, FechaInicioSinc, FechaFinSinc, "
                    "PeriodoSinc) VALUES ('juan', '01/01/2026', '02/01/2026', 'Un Mes'), ('ana', "
                    "'03/03/2026', '04/03/2026', 'Una Semana')");
    }

    TPaginaConfiguracion* Pagina() const { return ventana.tbitemConfPrincipal; }

    // Built before SetUp runs and destroyed after the test body, so the fixed time covers both.
    TRelojFijo reloj { QDateTime(QDate(2026, 5, 10), QTime(18, 0)) };
    ContestadorMensajes mensajes;
};

// "Un Mes" on 10/05/2026 starts on 10/04/2026, not a week back.
TEST_F(PeriodoSincronizacionGuiTest, LaCargaGuardaUnMesSoloParaElUsuario)
{
    CDConfiguracion::PeriodoInicialSincronizacion();

    EXPECT_EQ(Pagina()->cmbPeriodoSincronizacion->currentText(), "Un Mes");
    EXPECT_EQ(Pagina()->deFechaInicial->date(), QDate(2026, 4, 10));
    EXPECT_EQ(bd.Filas(Periodos),
        QStringList(
            { "ana|03/03/2026|04/03/2026|Una Semana", "juan|10/04/2026|10/05/2026|Un Mes" }));
}

// Choosing a period on the page shows where it starts: on 10/05/2026 a week back is 03/05, a
// month back 10/04, a custom period starts today until it is changed; on 31/03/2024 a month back
// is the last day of February, 29/02/2024.
TEST_F(PeriodoSincronizacionGuiTest, ElegirUnPeriodoMuestraSuInicio)
{
    struct Caso {
        const char* nombre;
        QDateTime ahora;
        const char* periodo;
        QDate inicio;
    };
    const QDateTime mayo(QDate(2026, 5, 10), QTime(18, 0));
    const Caso casos[] = {
        { "UnaSemana", mayo, "Una Semana", QDate(2026, 5, 3) },
        { "UnMes", mayo, "Un Mes", QDate(2026, 4, 10) },
        { "Personalizado", mayo, "Personalizado", QDate(2026, 5, 10) },
        { "UnMesDesdeElTreintaYUno", QDateTime(QDate(2024, 3, 31), QTime(10, 0)), "Un Mes",
            QDate(2024, 2, 29) },
    };
    QComboBox* periodo = Pagina()->cmbPeriodoSincronizacion;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Scoped to one pass: it is destroyed before the next case builds its own clock.
        TRelojFijo hoy(caso.ahora);
        // Qt signals an index change only when the index differs, so returning to 0 makes the
        // selection below a real change.
        periodo->setCurrentIndex(0);
        // A date that no case expects, so a page that fails to update the field cannot pass by
        // chance.
        Pagina()->deFechaInicial->setDate(QDate(2000, 1, 1));

        periodo->setCurrentIndex(periodo->findText(caso.periodo));

        EXPECT_EQ(Pagina()->deFechaInicial->date(), caso.inicio);
    }
}

// The window is 01/05/2026 to 10/05/2026; the page shows `periodo` and the date `fecha`.
struct CasoVentana {
    const char* nombre;
    // Index in the combo box, not its text: the cases use 2 for "Una Semana" and 3 for
    // "Personalizado".
    int periodo;
    QDate fecha;
    // The whole expected row of juan, its columns joined by '|'.
    const char* juan;
    const char* mensaje;
};

class VentanaVentasGuiTest : public PeriodoSincronizacionGuiTest,
                             public ::testing::WithParamInterface<CasoVentana> { };

TEST_P(VentanaVentasGuiTest, GuardaLaVentanaDelUsuario)
{
    // The period goes first because choosing one rewrites the start date; in the opposite order
    // `fecha` would be lost.
    Pagina()->cmbPeriodoSincronizacion->setCurrentIndex(GetParam().periodo);
    Pagina()->deFechaInicial->setDate(GetParam().fecha);

    // "Una Semana" stores the start passed here, 01/05, and ignores the page's 01/01;
    // "Personalizado" stores the page's date, 20/04. Both take 10/05 as the end.
    CDConfiguracion::ActualizarFechaInicioSincronizacion(
        QDateTime(QDate(2026, 5, 1), QTime(9, 0)), QDateTime(QDate(2026, 5, 10), QTime(18, 0)));

    EXPECT_EQ(bd.Filas(Periodos),
        QStringList({ "ana|03/03/2026|04/03/2026|Una Semana", GetParam().juan }));
    // Joining an empty list gives an empty text, so a case with "" also proves that no message
    // appeared.
    EXPECT_EQ(mensajes.Textos().join('\n'), QString(GetParam().mensaje));
}

// The limit is the window's last day: a custom start on 10/05 is saved, while 11/05 is refused
// with a message and leaves the row as SetUp stored it.
INSTANTIATE_TEST_SUITE_P(Configuracion, VentanaVentasGuiTest,
    ::testing::Values(CasoVentana { "UnaSemana", 2, QDate(2026, 1, 1),
                          "juan|01/05/2026|10/05/2026|Una Semana", "" },
        CasoVentana { "PersonalizadoAntes", 3, QDate(2026, 4, 20),
            "juan|20/04/2026|10/05/2026|Personalizado", "" },
        CasoVentana { "PersonalizadoElDiaFinal", 3, QDate(2026, 5, 10),
            "juan|10/05/2026|10/05/2026|Personalizado", "" },
        CasoVentana { "PersonalizadoDespues", 3, QDate(2026, 5, 11),
            "juan|01/01/2026|02/01/2026|Un Mes",
            "No puede asignar una fecha inicial mayor a la fecha actual" }),
    [](const auto& info) { return std::string(info.param.nombre); });

}
