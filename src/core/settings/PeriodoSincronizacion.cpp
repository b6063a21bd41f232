/*
 * Works out where a synchronisation period starts and stores it in the user's row. Both entry
 * points that use the page end in EscribirPeriodoSincronizacion: one sets the default month, the
 * other takes the window of a quick synchronisation and lets the page's custom date replace its
 * start.
 */
#include "core/settings/PeriodoSincronizacion.h"

#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/settings/GanchosConfiguracion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

std::optional<QDateTime> InicioPeriodoSincronizacion(
    const QString& Periodo, const QDateTime& Ahora, const QDateTime& FechaInicial)
{
    if (Periodo == QStringLiteral("Seleccione.."))
        return std::nullopt;
    if (Periodo == QStringLiteral("Una Semana"))
        return Ahora.addDays(-7);
    if (Periodo == QStringLiteral("Un Mes"))
        return Ahora.addMonths(-1);
    // The texts are compared untrimmed, and one that matches none of the three above lands here
    // too, not just "Personalizado".
    return FechaInicial;
}

namespace CDConfiguracion {

void EscribirPeriodoSincronizacion(const QDate& Inicio, const QDate& Fin, const QString& Periodo)
{
    // In Qt formats MM is the month and mm the minutes. These texts do not sort by date across
    // months: "02/01/2024" comes before "31/12/2023".
    const QString formato = QStringLiteral("dd/MM/yyyy");
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsConfiguracion SET FechaInicioSinc = :PFechaInicio, FechaFinSinc = :PFechaFin, "
        "PeriodoSinc = :PPeriodoSinc WHERE Usuario = :Usuario");
    consulta.ParamByName("PFechaInicio").SetAsString(Inicio.toString(formato));
    consulta.ParamByName("PFechaFin").SetAsString(Fin.toString(formato));
    consulta.ParamByName("PPeriodoSinc").SetAsString(Trim(Periodo));
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.ExecSQL();
}

void PeriodoInicialSincronizacion()
{
    // One clock reading serves both ends, so midnight cannot fall between them.
    const QDateTime ahora = Ahora();
    // Dereferencing is valid because "Un Mes" gives a value for each call.
    const QDateTime inicio = *InicioPeriodoSincronizacion(QStringLiteral("Un Mes"), ahora, ahora);
    // The page is changed first because its period text is read back for storing. The hooks are
    // called directly, so this function has to run on the main thread.
    GanchosConfiguracion().MostrarPeriodoInicial(inicio);
    EscribirPeriodoSincronizacion(
        inicio.date(), ahora.date(), GanchosConfiguracion().PeriodoElegido());
}

void ActualizarFechaInicioSincronizacion(const QDateTime& Inicio, const QDateTime& Fin)
{
    QString periodo;
    QDate inicio = Inicio.date();
    EjecutarEnHiloPrincipal([&] {
        periodo = GanchosConfiguracion().PeriodoElegido();
        if (Trim(periodo) == QStringLiteral("Personalizado"))
            inicio = GanchosConfiguracion().FechaInicialElegida();
    });
    // Dates are compared without the time, so a start on the same day as `Fin` is accepted. The
    // test also covers periods other than "Personalizado", whose start is the date of `Inicio`.
    if (inicio > Fin.date()) {
        EjecutarEnHiloPrincipal([] {
            ShowMessage(
                QStringLiteral("No puede asignar una fecha inicial mayor a la fecha actual"));
        });
        return;
    }
    EscribirPeriodoSincronizacion(inicio, Fin.date(), periodo);
}

}
