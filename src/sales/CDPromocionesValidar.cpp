/*
 * Decides whether a stored promotion applies now, to a given customer and to a given product, by
 * querying the local database. The three Validar functions are independent tests: none calls
 * another, and a promotion's row is read afresh on each call. The date test turns stored texts
 * into local time through FechaPromocionLocal, then checks the period and the daily windows. The
 * customer and product tests look for matching rows in IdsPromocionesAplica, directly or through a
 * category.
 */
#include "core/Sesion.h"
#include "sales/CDPromociones.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/HorarioCategoria.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"

#include <QTimeZone>

namespace CDPromociones {

namespace {

    // The statement must use :PIdPromocion and the parameter named in parametro. The callers just
    // compare the row count with 0, so duplicate rows change nothing.
    int Contar(const QString& sentencia, int IdPromocion, const char* parametro, int valor)
    {
        TConsulta consulta(DatosBrivalaVR(), sentencia);
        consulta.ParamByName("PIdPromocion").SetAsInteger(IdPromocion);
        consulta.ParamByName(parametro).SetAsInteger(valor);
        consulta.Open();
        return consulta.RecordCount();
    }

    // Reads one integer from the first row found for the session's current company, so the
    // statement must also use :PIdEmpresa. No row gives 0, which the callers treat as having no
    // category.
    int Campo(const QString& sentencia, const char* parametro, int valor, const char* campo)
    {
        TConsulta consulta(DatosBrivalaVR(), sentencia);
        consulta.ParamByName(parametro).SetAsInteger(valor);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        return consulta.IsEmpty() ? 0 : consulta.FieldByName(campo).AsInteger();
    }

    // ABIERTO ignores both dates, FECHA ESPECIAL looks at inicio alone, and RANGO FECHAS includes
    // both end days. An unknown period text counts as not in force.
    bool PeriodoVigente(const QString& periodo, const QDate& inicio, const QDate& fin)
    {
        const QDate hoy = Hoy();
        if (periodo == u"ABIERTO")
            return true;
        if (periodo == u"FECHA ESPECIAL")
            return inicio == hoy;
        if (periodo == u"RANGO FECHAS")
            return inicio <= hoy && hoy <= fin;
        return false;
    }

}

QDateTime FechaPromocionLocal(const QString& Texto)
{
    QDateTime momento = QDateTime::fromString(Texto.trimmed(), FormatoFechaPromocion);
    if (!momento.isValid())
        momento = QDateTime::fromString(Texto.trimmed(), Qt::ISODate);
    if (!momento.isValid())
        throw EConvertError("'" + Texto + "' no es una fecha válida");
    // A text without a zone is parsed as local time. setTimeZone keeps its clock reading and
    // relabels it as UTC, so the conversion below shifts it: at UTC-6, 03:00 on the 10th becomes
    // 21:00 on the 9th.
    if (momento.timeSpec() == Qt::LocalTime)
        momento.setTimeZone(QTimeZone::utc());
    return momento.toLocalTime();
}

bool ValidarVigenciaPromocion(int IdPromocion)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT PeriodoPromocion, FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, "
        "Horario1HoraFin, Horario2, Horario2HoraInicio, Horario2HoraFin, Horario3, "
        "Horario3HoraInicio, Horario3HoraFin FROM IdsPromociones WHERE IdPromocionServidor = "
        ":PIdPromocion");
    consulta.ParamByName("PIdPromocion").SetAsInteger(IdPromocion);
    consulta.Open();
    if (consulta.IsEmpty())
        return false;
    // Both dates are converted before the period is known, so they must be readable even for
    // ABIERTO; otherwise EConvertError reaches the caller.
    const QDate inicio
        = FechaPromocionLocal(consulta.FieldByName("FechaInicial").AsString()).date();
    const QDate fin = FechaPromocionLocal(consulta.FieldByName("FechaFinal").AsString()).date();
    if (!PeriodoVigente(consulta.FieldByName("PeriodoPromocion").AsString(), inicio, fin))
        return false;
    const QTime ahora = Ahora().time();
    // Dropping the milliseconds keeps the last second inside a window: 14:00:00.500 is compared as
    // 14:00:00 and still fits one ending at 14:00:00.
    const QTime hora(ahora.hour(), ahora.minute(), ahora.second());
    bool conVentana = false;
    for (int v = 1; v <= 3; ++v) {
        const QString ventana = QStringLiteral("Horario%1").arg(v);
        const QTime desde = LeerHoraDelDia(consulta.FieldByName(ventana + "HoraInicio").AsString());
        const QTime hasta = LeerHoraDelDia(consulta.FieldByName(ventana + "HoraFin").AsString());
        if (!consulta.FieldByName(ventana).AsBoolean())
            continue;
        conVentana = true;
        if (desde <= hora && hora <= hasta)
            return true;
    }
    // With no window switched on the promotion runs all day; with at least one on, reaching this
    // point means none contained the present time.
    return !conVentana;
}

bool ValidarPromocionCliente(int IdPromocion, int IdCliente, const QString& AplicaTodosClientes)
{
    const int categoria = Campo("Select * from IdsClientes Where CIDCliente = :PIdCliente and "
                                "IdEmpresa = :PIdEmpresa",
        "PIdCliente", IdCliente, "IdCatCliente");
    // One match is enough: the customer's own row, then the "-1" flag for all customers, then the
    // category. A category of 0 skips the last query.
    return Contar("Select * From IdsPromocionesAplica Where IdPromocion = :PIdPromocion and "
                  "IdCliente = :PIdCliente",
               IdPromocion, "PIdCliente", IdCliente)
        > 0
        || AplicaTodosClientes == u"-1"
        || (categoria > 0
            && Contar("Select * From IdsPromocionesAplica Where IdPromocion = :PIdPromocion and "
                      "IdCategoriaCliente = :PIdCatCliente",
                   IdPromocion, "PIdCatCliente", categoria)
                > 0);
}

bool ValidarPromocionProducto(int IdPromocion, int IdProducto, const QString& AplicaTodosProductos)
{
    const int categoria = Campo("Select * from IdsArticulos Where CIDProducto = :PIdProducto and "
                                "IdEmpresa = :PIdEmpresa",
        "PIdProducto", IdProducto, "IdCategoria");
    // Same order as for customers: the product's own row, the "-1" flag, then the product's
    // category if it is above 0.
    return Contar("Select * From IdsPromocionesAplica Where IdPromocion = :PIdPromocion and "
                  "IdProducto = :PIdProducto",
               IdPromocion, "PIdProducto", IdProducto)
        > 0
        || AplicaTodosProductos == u"-1"
        || (categoria > 0
            && Contar("Select * From IdsPromocionesAplica Where IdPromocion = :PIdPromocion and "
                      "IdCategoria = :PIdCatProducto",
                   IdPromocion, "PIdCatProducto", categoria)
                > 0);
}

}
