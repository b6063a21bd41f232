/*
 * Decides whether a product may be sold at this moment with two local queries: the product gives
 * its category, and the category gives a row of weekday flags and three time windows. A lookup
 * that finds nothing permits the sale, and so does an unflagged weekday. Refusal comes only on a
 * flagged weekday when no enabled window contains the current time, and it carries the row's
 * message.
 */
#include "masterdata/HorarioCategoria.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"

#include <QTime>

#include <array>

QTime LeerHoraDelDia(const QString& Texto)
{
    const QString texto = Texto.trimmed();
    // The formats must match the whole text, so "8:00" fails the first and is read by the second.
    for (const char* formato : { "H:mm:ss", "H:mm" })
        if (const QTime hora = QTime::fromString(texto, formato); hora.isValid())
            return hora;
    // Only the time is kept: "2024-01-05T08:30:00" gives 08:30:00.
    if (const QDateTime momento = QDateTime::fromString(texto, Qt::ISODate); momento.isValid())
        return momento.time();
    throw EConvertError("'" + texto + "' no es una hora válida");
}

namespace CDCategoriasHorarios {

namespace {

    QString ColumnaDia(const QDate& fecha)
    {
        static const std::array<const char*, 7> dias { "Lun", "Mar", "Mie", "Jue", "Vie", "Sab",
            "Dom" };
        // dayOfWeek() runs from 1 (Monday) to 7 (Sunday), so Sunday reads dias[6], "Dom". The
        // result is joined into the SQL as a column name, which a parameter cannot supply.
        return QString::fromLatin1(dias[fecha.dayOfWeek() - 1]);
    }

    int Categoria(const QString& Codigo, int IdProducto)
    {
        const bool porCodigo = IdProducto <= 0;
        TConsulta consulta(DatosBrivalaVR(),
            porCodigo ? "Select IdCategoria From IdsArticulos Where Codigo = :PCodigo and "
                        "IdEmpresa = :PIdEmpresa"
                      : "Select IdCategoria From IdsArticulos Where CIDProducto = :PCIDProducto "
                        "and IdEmpresa = :PIdEmpresa");
        if (porCodigo)
            consulta.ParamByName("PCodigo").SetAsString(Codigo);
        else
            consulta.ParamByName("PCIDProducto").SetAsInteger(IdProducto);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        return consulta.IsEmpty() ? 0 : consulta.FieldByName("IdCategoria").AsInteger();
    }

}

THorarioCategoria ValidarHorarioCategoria(const QString& Codigo, int IdProducto)
{
    const int categoria = Categoria(Codigo, IdProducto);
    if (categoria <= 0)
        return {};
    const QDateTime ahora = Ahora();
    const QString dia = ColumnaDia(ahora.date());
    TConsulta consulta(DatosBrivalaVR(),
        "Select " + dia
            + ", Horario1, Horario2, Horario3, Horario1HoraInicio, Horario1HoraFin, "
              "Horario2HoraInicio, Horario2HoraFin, Horario3HoraInicio, Horario3HoraFin, Mensaje "
              "From IdsCategoriasHorarios Where IdCategoria = :PIdCategoria and Baja = 0 ");
    consulta.ParamByName("PIdCategoria").SetAsInteger(categoria);
    consulta.Open();
    if (consulta.IsEmpty() || !consulta.FieldByName(dia).AsBoolean())
        return {};
    // Milliseconds are dropped so that a window ending at 14:00:00 still admits 14:00:00.500.
    const QTime hora(ahora.time().hour(), ahora.time().minute(), ahora.time().second());
    for (int v = 1; v <= 3; ++v) {
        const QString ventana = QStringLiteral("Horario%1").arg(v);
        // The enabled flag is tested first, so the bounds of a disabled window are never parsed
        // and cannot throw. Both bounds are inclusive.
        if (consulta.FieldByName(ventana).AsBoolean()
            && LeerHoraDelDia(consulta.FieldByName(ventana + "HoraInicio").AsString()) <= hora
            && hora <= LeerHoraDelDia(consulta.FieldByName(ventana + "HoraFin").AsString()))
            return {};
    }
    return { false, consulta.FieldByName("Mensaje").AsString() };
}

}
