/*
 * Writes the settings page to the local database in one transaction. GuardarConfiguracion finds
 * the user's row id first and passes it to the helpers that update that row in parts, while the
 * period is written by user name and the scale address goes to the register's own record. A helper
 * that throws ends the transaction, so the helpers need no clean-up of their own. Some helpers
 * return without writing, which leaves the stored values in place.
 */
#include "core/settings/GuardadoConfiguracion.h"

#include "core/Sesion.h"
#include "core/database/TransaccionBD.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/CDCatalogoFormaPago.h"
#include "core/registers/CDInformacionVendedor.h"
#include "core/settings/PeriodoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/Texto.h"

#include <stdexcept>

namespace {

int IdFilaUsuario()
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select ID, IdVendedorAsociado from IdsConfiguracion where Usuario = :Usuario");
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta.FieldByName("ID").AsInteger();
}

void GuardarEncabezado(const TDatosConfiguracion& d, int id)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Update IdsConfiguracion Set Linea1 = :L1, Linea2 = :L2, Linea3 = :L3, Linea4 = :L4, "
        "Linea5 = :L5, Linea6 = :L6, Linea7 = :L7, Observaciones = :Observaciones Where ID = :ID");
    // Index 0 fills L1 and index 6 fills L7. value(i) gives an empty text when the list is shorter
    // than seven, where operator[] would be out of range.
    for (int i = 0; i < 7; ++i)
        consulta.ParamByName(QStringLiteral("L%1").arg(i + 1)).SetAsString(d.Lineas.value(i));
    consulta.ParamByName("Observaciones").SetAsString(d.Observaciones);
    consulta.ParamByName("ID").SetAsInteger(id);
    consulta.ExecSQL();
}

// Writes the columns that are stored on every save. The seller id comes from the chosen sale
// register, not from the page, so `caja` must be the register that matches d.CajaVenta.
void GuardarFila(const TDatosConfiguracion& d, const TCaja& caja, int id)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Update IdsConfiguracion SET TipoImpresion = :TipoImpresion, ImpresoraRemision = '', "
        "NumeroSucursal = :NumeroSucursal, ImpresoraTicket = :ImpresoraTicket, URLWebService = "
        ":URLWebService, IdEmpresa = :IdEmpresa, IdVendedorAsociado = :IdVendedorAsociado, "
        "SincVentaAuto = :SincVentaAuto, LogoEmpresa = :LogoEmpresa, DetallesCorteCaja = "
        ":DetallesCorteCaja, TiempoSincronizacion = :TiempoSincronizacion, ActivaSincAut = "
        ":ActivaSincAut, Fuente = :Fuente, Puntos = :Puntos Where ID = :ID");
    consulta.ParamByName("TipoImpresion")
        .SetAsString(CDConfiguracion::TextoTipoImpresion(d.Ticket, d.Remision));
    consulta.ParamByName("NumeroSucursal").SetAsString(d.Almacen);
    // "NA" is the stored mark for no printer selected.
    consulta.ParamByName("ImpresoraTicket").SetAsString(d.Impresora.isEmpty() ? "NA" : d.Impresora);
    consulta.ParamByName("URLWebService").SetAsString(Trim(d.URLServicioWeb));
    consulta.ParamByName("IdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.ParamByName("IdVendedorAsociado").SetAsInteger(caja.IdInfoVendedor);
    // The switches of this row use different texts: "-1" and "0" here, "true" and "false" for
    // DetallesCorteCaja, "Si" and "No" for ActivaSincAut. Code that reads a column has to compare
    // with that column's own pair.
    consulta.ParamByName("SincVentaAuto").SetAsString(d.SincVentaAuto ? "-1" : "0");
    // QByteArray("") is empty but not null, so a missing logo is bound as empty data instead of a
    // null array.
    consulta.ParamByName("LogoEmpresa").SetAsBytes(d.Logo.isNull() ? QByteArray("") : d.Logo);
    consulta.ParamByName("DetallesCorteCaja").SetAsString(d.DetallesCorteCaja ? "true" : "false");
    consulta.ParamByName("TiempoSincronizacion").SetAsLargeInt(d.IntervaloMs);
    consulta.ParamByName("ActivaSincAut").SetAsString(d.SincAutomatica ? "Si" : "No");
    consulta.ParamByName("Fuente").SetAsString(Trim(d.Fuente));
    consulta.ParamByName("Puntos").SetAsString(Trim(d.TamanoFuente));
    consulta.ParamByName("ID").SetAsInteger(id);
    consulta.ExecSQL();
}

// An empty choice or the placeholder item keeps the register stored before. `columna` goes into
// the SQL text because column names cannot be bound; the calls below pass literals.
void GuardarCaja(const char* columna, const QString& caja, int id)
{
    if (!EsCajaReal(caja))
        return;
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("UPDATE IdsConfiguracion SET %1 = :Caja WHERE ID = :ID")
            .arg(QLatin1String(columna)));
    consulta.ParamByName("Caja").SetAsString(caja);
    consulta.ParamByName("ID").SetAsInteger(id);
    consulta.ExecSQL();
}

// The synchronisation period of this row; a custom start after today writes nothing.
void GuardarPeriodo(const TDatosConfiguracion& d)
{
    // "Seleccione.." keeps the period already stored.
    if (d.IndicePeriodo == 0)
        return;
    const QDate hoy = Hoy();
    // Starting from midnight today, "Una Semana" on 10/03 gives 03/03. value_or covers a period
    // text that yields no start although the index is not 0; the page's date is used then.
    const QDate inicio
        = InicioPeriodoSincronizacion(d.Periodo, QDateTime(hoy, QTime(0, 0)), d.FechaInicial)
              .value_or(d.FechaInicial)
              .date();
    if (inicio > hoy)
        return;
    CDConfiguracion::EscribirPeriodoSincronizacion(inicio, hoy, d.Periodo);
}

void GuardarUrlBascula(const TDatosConfiguracion& d, const TCaja& caja)
{
    // Addresses are compared trimmed, so a change of outer blanks alone writes nothing. A register
    // without a positive IdInfoUsuarioVendedor is skipped.
    if (caja.IdInfoUsuarioVendedor <= 0 || Trim(d.UrlBascula) == Trim(caja.UrlBascula))
        return;
    TInfoVendedor info = InfoVendedorDeCaja(caja);
    info.UrlBascula = Trim(d.UrlBascula);
    const TRespuesta r = CDInformacionVendedor::ModificarUlrBascula(info);
    // The failure arrives as a response code; throwing turns it into an error that undoes the
    // whole save.
    if (r.IdRespuesta != 0)
        throw std::runtime_error(r.MensajeRespuesta.toStdString());
}

}

namespace CDConfiguracion {

QString TextoTipoImpresion(bool Ticket, bool Remision)
{
    // Both boxes must be tested first, otherwise the Ticket case would hide Remisión. With neither
    // checked the text is empty.
    if (Ticket && Remision)
        return QStringLiteral("Ticket, Remisión");
    if (Ticket)
        return QStringLiteral("Ticket");
    return Remision ? QStringLiteral("Remisión") : QString();
}

void GuardarConfiguracion(const TDatosConfiguracion& Datos, const TCaja& CajaVenta)
{
    EnTransaccion([&] {
        const int id = IdFilaUsuario();
        // The catalogue is emptied before it is filled, so it ends up with just the page's forms;
        // an empty list leaves it empty.
        CDCatalogoFormaPago::EliminarCatalogoFormaPago();
        CDCatalogoFormaPago::InsertarCatalogoFormaPago(Datos.MetodosPago);
        if (Datos.Remision)
            GuardarEncabezado(Datos, id);
        GuardarFila(Datos, CajaVenta, id);
        GuardarCaja("NumeroCaja", Datos.CajaVenta, id);
        GuardarCaja("NumeroCajaDevolucion", Datos.CajaDevolucion, id);
        GuardarPeriodo(Datos);
        GuardarUrlBascula(Datos, CajaVenta);
    });
}

}
