/*
 * Lists one register's stored cuts over a range of days as rows of display text.
 * ConsultarCortesCaja runs the query and Fila turns each record into cells, whose positions must
 * follow ColumnaHistorialCortes.
 */
#include "cashoffice/HistorialCortesCaja.h"

#include "cashoffice/GenerarCorteCajaFormato.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Numeros.h"

namespace {

QString Medianoche(const QDate& dia)
{
    return MarcaTiempoATexto(QDateTime(dia, QTime(0, 0)));
}

QStringList Fila(const TConsulta& corte)
{
    const auto texto = [&](const char* c) { return corte.FieldByName(c).AsString(); };
    const auto dinero = [&](const char* c) {
        return TextoDinero(Sesion().MascaraMoneda(), corte.FieldByName(c).AsFloat());
    };
    // The order is the contract with the grid: the first seven cells match the named columns, ID
    // being the seventh, and the ten after them bring the total to ColumnasHistorialCortes.
    return { StrToDateTimeSqlLite(texto("FechaCorteRealizadoFormato")).toString("dd/MM/yyyy"),
        texto("RealizaCorte"), texto("Almacen"), texto("Caja"), dinero("MontoTotalCorte"),
        dinero("PagosCancelados"), texto("ID"), texto("Almacen"), texto("Caja"),
        texto("PagosSinCancelar"), texto("PagosCancelados"), texto("TotalVentas"),
        texto("TotalVentasCanceladas"), texto("IdCajaRealizaCorte"), texto("PagoPendienteCredito"),
        texto("IdTurno"), FloatToStr(corte.FieldByName("EfectivoEntregado").AsFloat()) };
}

}

namespace CDCorteCaja {

std::vector<QStringList> ConsultarCortesCaja(const QDate& Inicio, const QDate& Fin, int IdCaja)
{
    TConsulta corte(DatosBrivalaVR(),
        "SELECT * FROM IdsCortesEncabezado WHERE FechaCorteRealizado BETWEEN :PInicio AND :PFin "
        "And IdCaja = :PCaja ORDER BY FechaCorteRealizado DESC");
    // The bounds are midnights, the upper one of the day after Fin. With Inicio equal to Fin the
    // range runs from that day's midnight to the next, so its evening cuts are included.
    corte.ParamByName("PInicio").SetAsString(Medianoche(Inicio));
    corte.ParamByName("PFin").SetAsString(Medianoche(Fin.addDays(1)));
    corte.ParamByName("PCaja").SetAsInteger(IdCaja);
    corte.Open();
    std::vector<QStringList> filas;
    for (; !corte.Eof(); corte.Next())
        filas.push_back(Fila(corte));
    return filas;
}

}
