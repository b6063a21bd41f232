#include "cashoffice/CDPedidosCorteEnvio.h"

#include "cashoffice/CDFormasPagoCaja.h"
#include "cashoffice/CDSkims.h"
#include "cashoffice/CDTurnos.h"
#include "cashoffice/CopiaCentralTurno.h"
#include "cashoffice/FormasPagoCorteEnviadas.h"
#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/TextoRed.h"
#include "platform/ui/Mensajes.h"
#include "services/Respuesta.h"
#include "services/wsComercial.h"

#include <optional>
#include <vector>

namespace {

// IdsCortePagosCompras.Enviado: nothing of the sale reached the central cut, its payment-form
// totals did (its detail is still due), or both did.
constexpr int SinEnviar = 0;
constexpr int Enviado = 1;
constexpr int TotalesEnviados = 2;

// A saved cut and the register it was made on.
struct TCorte {
    int Id = 0;
    int IdCaja = 0;
    QString FechaCorte;
    QString FechaAlta;
    double PagoPendienteCredito = 0;
    double EfectivoEntregado = 0;
    double EfectivoFinal = 0;
    // The sale figures the cut printed and stored.
    double ImporteVentas = 0;
    int Ventas = 0;
    double ImporteCancelado = 0;
    int Canceladas = 0;
};

struct TCajaCorte {
    int IdAlmacen = 0;
    int IdUsuarioVendedor = 0;
};

// One sale of a cut still owed to the central cut.
struct TVentaCorte {
    QString NumeroOrden;
    int IdPedido = 0;
    int Enviado = SinEnviar;
};

int Entero(const QString& texto)
{
    bool numero = false;
    const int valor = texto.trimmed().toInt(&numero);
    if (!numero)
        throw EConvertError("'" + texto + "' is not a valid integer value");
    return valor;
}

std::vector<TCorte> Cortes()
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT ID, IdCaja, FechaCorteRealizadoFormato, FechaHoraAplicaCorte, "
        "PagoPendienteCredito, EfectivoEntregado, EfectivoFinal, PagosSinCancelar, TotalVentas, "
        "PagosCancelados, TotalVentasCanceladas FROM IdsCortesEncabezado ORDER BY ID");
    std::vector<TCorte> cortes;
    for (c.Open(); !c.Eof(); c.Next())
        cortes.push_back({ c.FieldByName("ID").AsInteger(), c.FieldByName("IdCaja").AsInteger(),
            c.FieldByName("FechaCorteRealizadoFormato").AsString(),
            c.FieldByName("FechaHoraAplicaCorte").AsString(),
            c.FieldByName("PagoPendienteCredito").AsFloat(),
            c.FieldByName("EfectivoEntregado").AsFloat(), c.FieldByName("EfectivoFinal").AsFloat(),
            c.FieldByName("PagosSinCancelar").AsFloat(), c.FieldByName("TotalVentas").AsInteger(),
            c.FieldByName("PagosCancelados").AsFloat(),
            c.FieldByName("TotalVentasCanceladas").AsInteger() });
    return cortes;
}

// The sale register row of that register id; the last one wins.
TCajaCorte CajaCorte(int idCaja)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT IdUsuarioVendedor, IdAlmacen FROM idsInformacionVendedor WHERE TipoCaja = 1 AND "
        "IdCaja = :PIdCaja ORDER BY IdsInfoUsuarioVendedor");
    c.ParamByName("PIdCaja").SetAsString(QString::number(idCaja));
    TCajaCorte caja;
    for (c.Open(); !c.Eof(); c.Next())
        caja = { c.FieldByName("IdAlmacen").AsInteger(),
            c.FieldByName("IdUsuarioVendedor").AsInteger() };
    return caja;
}

// The cut's sales whose rows are not all sent, one per sale, in the order the cut stored them.
std::vector<TVentaCorte> VentasSinEnviar(int idCorte)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT NumeroOrdenPedido, IdPedido, MIN(COALESCE(Enviado, 0)) AS Enviado FROM "
        "IdsCortePagosCompras WHERE IdEncabezadoCorte = :PIdCorte AND COALESCE(Enviado, 0) <> 1 "
        "GROUP BY NumeroOrdenPedido, IdPedido ORDER BY MIN(IdsCortePagos)");
    c.ParamByName("PIdCorte").SetAsInteger(idCorte);
    std::vector<TVentaCorte> ventas;
    for (c.Open(); !c.Eof(); c.Next())
        ventas.push_back({ c.FieldByName("NumeroOrdenPedido").AsString(),
            c.FieldByName("IdPedido").AsInteger(), c.FieldByName("Enviado").AsInteger() });
    return ventas;
}

// How the cut holds the sale of one of its rows: as its own sale, with the status it stored
// (for a cut stored without its sales, the sale's own), or as an earlier cut's sale whose later
// payments it took (`Posterior`), which it counted as paid whatever became of the sale since.
struct TVentaEnCorte {
    bool Cancelada = false;
    bool Posterior = false;
};

TVentaEnCorte VentaEnCorte(int idCorte, int idPedido)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT (SELECT dc.IdEstatusPedido FROM IdsDetallesCorteCaja dc WHERE "
        "dc.IdEncabezadoCorte = :PIdCorte AND dc.IdPedido = p.ID) AS Propia, (SELECT COUNT(*) "
        "FROM IdsDetallesCorteCaja dc WHERE dc.IdEncabezadoCorte <> :PIdCorte AND dc.IdPedido = "
        "p.ID) AS Otros, p.IdEstatus FROM IdsPedidos p WHERE p.ID = :PID");
    c.ParamByName("PIdCorte").SetAsInteger(idCorte);
    c.ParamByName("PID").SetAsInteger(idPedido);
    c.Open();
    if (c.IsEmpty())
        return {};
    if (!c.FieldByName("Propia").IsNull())
        return { c.FieldByName("Propia").AsInteger() == 3, false };
    if (c.FieldByName("Otros").AsInteger() > 0)
        return { false, true };
    return { c.FieldByName("IdEstatus").AsInteger() == 3, false };
}

// A cut without sale rows goes up when it moved money: a movement, skim or refund it took.
bool MovioDinero(int idCorte)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM IdsCortePagosCompras WHERE IdEncabezadoCorte = "
        ":PIdCorte) THEN 0 WHEN EXISTS (SELECT 1 FROM idsMovtosVentas WHERE IdCorteCaja = "
        ":PIdCorte) OR EXISTS (SELECT 1 FROM IdsSkims WHERE IdCorteCaja = :PIdCorte) OR EXISTS "
        "(SELECT 1 FROM IdsDevoluciones WHERE (IdCorteCaja = :PIdCorte AND CorteCaja = 1) OR "
        "IdCorteCancelacion = :PIdCorte) THEN 1 ELSE 0 END AS Movio");
    c.ParamByName("PIdCorte").SetAsInteger(idCorte);
    c.Open();
    return c.FieldByName("Movio").AsInteger() == 1;
}

QString ClaveControl(int idCorte)
{
    return "IdCorteCajaServidor " + QString::number(idCorte);
}

// The central id of the cut kept by an earlier run: on its shift, or in the control row of the
// local cut made at that instant (a local id used again by another cut does not match).
int IdServidorGuardado(const TCorte& corte, const TTurno& turno)
{
    if (turno.IdCorteCajaServidor > 0)
        return turno.IdCorteCajaServidor;
    TConsulta c(DatosBrivalaVR(),
        "SELECT Valor FROM IdsControl WHERE Descripcion = :PDescripcion AND "
        "ValorFechaSincronizacion = :PFecha ORDER BY IdControl DESC");
    c.ParamByName("PDescripcion").SetAsString(ClaveControl(corte.Id));
    c.ParamByName("PFecha").SetAsString(corte.FechaAlta);
    c.Open();
    return c.FieldByName("Valor").AsInteger();
}

void GuardarIdServidor(const TCorte& corte, TTurno& turno, int idServidor)
{
    turno.IdCorteCajaServidor = idServidor;
    EnTransaccion([&] {
        TConsulta alta(DatosBrivalaVR(),
            "INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion) "
            "VALUES(:PDescripcion, :PValor, :PFecha)");
        alta.ParamByName("PDescripcion").SetAsString(ClaveControl(corte.Id));
        alta.ParamByName("PValor").SetAsInteger(idServidor);
        alta.ParamByName("PFecha").SetAsString(corte.FechaAlta);
        alta.ExecSQL();
        if (turno.IdTurno > 0)
            CDTurnos::AgregarIdTurnoServidor(turno);
    });
}

// Sends the header with the figures the cut printed and was handed in with, whatever happened
// to its sales since; its central id, or 0 when the service refused it or answered no usable id.
int EnviarEncabezado(const TCorte& corte)
{
    const TCajaCorte caja = CajaCorte(corte.IdCaja);
    const respuesta r
        = wsComercial::GetwsComercialSoap().AgregarCorteCajaRetornaId2(caja.IdAlmacen, corte.IdCaja,
            soap::Decimal(corte.ImporteVentas), corte.Ventas, soap::Decimal(corte.ImporteCancelado),
            corte.Canceladas, StrToDateTimeSqlLite(corte.FechaCorte), caja.IdUsuarioVendedor,
            soap::Decimal(corte.PagoPendienteCredito), StrToDateTimeSqlLite(corte.FechaAlta),
            float(corte.EfectivoEntregado), float(corte.EfectivoFinal));
    if (!Exitosa(r)) {
        ShowMessage(r.mensajeRespuesta + " (ENVÍA DATOS CORTE ENCABEZADO)");
        EstadoSincronizacion().AnotarEnvioCorte(false);
        return 0;
    }
    const int id = ValorComoId(r);
    if (id > 0)
        return id;
    // Not an id the cut can be kept under: the next run sends the header again.
    EscribirLogExcepciones("Respuesta no clara al enviar encabezado corte caja "
        + QString::number(corte.Id) + " : id " + TextoRedParaLog(r.valorRespuesta, 40));
    EstadoSincronizacion().AnotarEnvioCorte(false);
    return 0;
}

// The central shift of a resumed cut that lacks its id locally (a reply lost): its id, kept on
// the shift; 0 when the service holds none, nothing when its answer is not clear.
std::optional<int> TurnoCentral(TTurno& turno)
{
    const std::optional<int> id = CopiaCentralTurno::IdTurnoCentral(turno.IdCorteCajaServidor);
    if (id.value_or(0) > 0) {
        turno.IdTurnoServidor = *id;
        CDTurnos::AgregarIdTurnoServidor(turno);
    }
    return id;
}

// The shift of the cut and its skims that the central service lacks. A cut resumed after a run
// that broke off first looks up the shift and skims the service holds, so that none whose reply
// was lost goes up twice; without a clear answer they wait for a later run.
void EnviarTurno(TTurno turno, bool reanudado)
{
    if (turno.IdTurno <= 0)
        return;
    if (turno.IdTurnoServidor <= 0 && reanudado && !TurnoCentral(turno))
        return;
    const bool turnoNuevo = turno.IdTurnoServidor <= 0;
    if (turnoNuevo)
        turno.IdTurnoServidor = CDTurnos::SincronizarTurno(turno);
    if (turno.IdTurnoServidor <= 0)
        return;
    ASkim faltan;
    for (TSkim skim : CDSkims::ObtenerSkimsPorIdTurno(turno.IdTurno)) {
        skim.IdTurnoServidor = turno.IdTurnoServidor;
        if (skim.IdSkimServidor == 0)
            faltan.push_back(skim);
    }
    if (!turnoNuevo && !faltan.empty()
        && !CopiaCentralTurno::BuscarSkimsCentrales(turno.IdTurnoServidor, faltan))
        return;
    for (const TSkim& skim : faltan) {
        if (skim.IdSkimServidor > 0)
            CDSkims::AgregarIdSkimServidor(skim);
        else
            CDSkims::SincronizarSkim(skim);
    }
}

// Marks the sale's rows; from then on its totals are never sent again, so their marks go with it.
void MarcarVenta(int idCorte, int idServidor, const QString& numeroOrden, int enviado)
{
    EnTransaccion([&] {
        TConsulta c(DatosBrivalaVR(),
            "UPDATE IdsCortePagosCompras SET Enviado = :PEnviado WHERE IdEncabezadoCorte = "
            ":PIdCorte AND NumeroOrdenPedido = :PNumeroOrden AND COALESCE(Enviado, 0) <> 1");
        c.ParamByName("PEnviado").SetAsInteger(enviado);
        c.ParamByName("PIdCorte").SetAsInteger(idCorte);
        c.ParamByName("PNumeroOrden").SetAsString(numeroOrden);
        c.ExecSQL();
        FormasPagoCorteEnviadas::Olvidar(idServidor, numeroOrden);
    });
}

// The payment-form totals the cut took of the sale unless they went up already, then its
// detail; each step that the service accepted is marked (each total on its own as it is
// accepted), so a later run sends only what is missing. A sale the cut counted as cancelled is
// left unsent; one cancelled since goes as the cut counted it. An earlier cut's sale sends only
// the totals of the later payments this cut took: the sale is listed by its own cut.
void EnviarVenta(const TCorte& corte, int idServidor, const TVentaCorte& venta)
{
    const TVentaEnCorte enCorte = VentaEnCorte(corte.Id, venta.IdPedido);
    if (enCorte.Cancelada)
        return;
    const QString id = QString::number(idServidor);
    if (venta.Enviado == SinEnviar) {
        if (!CDFormasPagoCaja::AgregarFormasDePagoCorteAutomatico(
                id, venta.NumeroOrden, corte.IdCaja, corte.Id))
            return;
        MarcarVenta(
            corte.Id, idServidor, venta.NumeroOrden, enCorte.Posterior ? Enviado : TotalesEnviados);
        if (enCorte.Posterior)
            return;
    }
    if (CDPedidos::AgregarDetalleEnCorteConPedidosAutomatico(id, venta.NumeroOrden, corte.IdCaja))
        MarcarVenta(corte.Id, idServidor, venta.NumeroOrden, Enviado);
}

// A cut goes up while it has sale rows to send, and a cut without sale rows that moved money
// (a refund, a returned cash, a fund) until its header went; one that moved nothing never does.
void EnviarCorte(const TCorte& corte)
{
    const std::vector<TVentaCorte> ventas = VentasSinEnviar(corte.Id);
    if (ventas.empty() && !MovioDinero(corte.Id))
        return;
    TTurno turno = CDTurnos::ObtenerTurnoPorIdCorteCaja(corte.Id);
    int idServidor = IdServidorGuardado(corte, turno);
    if (ventas.empty() && idServidor != 0)
        return;
    const bool reanudado = idServidor != 0;
    if (!reanudado) {
        idServidor = EnviarEncabezado(corte);
        if (idServidor == 0)
            return;
        GuardarIdServidor(corte, turno, idServidor);
    }
    EstadoSincronizacion().AnotarEnvioCorte(true);
    turno.IdCorteCajaServidor = idServidor;
    EnviarTurno(turno, reanudado);
    for (const TVentaCorte& venta : ventas)
        EnviarVenta(corte, idServidor, venta);
}

}

namespace CDPedidos {

void ActualizarCorteCajaPedidos()
{
    try {
        TConsulta marca(DatosBrivalaVR(),
            "UPDATE IdsPedidos SET CorteCajaRealizado = 1 WHERE CorteCajaRealizado = 0 AND "
            "IdEmpresa = :PIdEmpresa AND ID IN (SELECT IdPedido FROM IdsCortePagosCompras)");
        marca.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        marca.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Excepción al actualizar Corte Caja Pedidos : " + NombreClase(e)
            + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
    }
}

void AgregarCorteCajaRetornaDatoAutomatico()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la sincronización de cortes de caja"));
    try {
        const std::vector<TCorte> cortes = Cortes();
        if (!cortes.empty())
            IniciarAvanceDescarga(
                QStringLiteral("Sincronizando Cortes de Caja"), int(cortes.size()) - 1);
        for (int i = 0; i < int(cortes.size()); ++i) {
            EnviarCorte(cortes[i]);
            MoverAvanceDescarga(i);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Excepción al enviar encabezado corte caja  : " + NombreClase(e)
            + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
        return;
    }
    EscribirLogOperaciones(QStringLiteral("Se terminó la sincronización de cortes de caja"));
}

bool AgregarDetalleEnCorteConPedidosAutomatico(
    const QString& IdCorteCajaServidor, const QString& NumeroOrden, int IdCaja)
{
    try {
        const int idCorte = Entero(IdCorteCajaServidor);
        // The status the sale's cut stored, when it stored one.
        TConsulta ventas(DatosBrivalaVR(),
            "SELECT p.IDPedido, COALESCE((SELECT MAX(dc.IdEstatusPedido) FROM "
            "IdsDetallesCorteCaja dc WHERE dc.IdPedido = p.ID), p.IdEstatus) AS IdEstatus FROM "
            "IdsPedidos p WHERE p.IdCaja = :PIdCaja AND p.CorteCajaRealizado = 1 AND "
            "p.NumeroOrden = :PNumeroOrden");
        ventas.ParamByName("PIdCaja").SetAsInteger(IdCaja);
        ventas.ParamByName("PNumeroOrden").SetAsString(NumeroOrden);
        ventas.Open();
        bool aceptados = !ventas.IsEmpty();
        for (; !ventas.Eof(); ventas.Next()) {
            const int idPedidoWeb = ventas.FieldByName("IDPedido").AsInteger();
            if (idPedidoWeb <= 0) {
                aceptados = false;
                continue;
            }
            const respuesta r = wsComercial::GetwsComercialSoap().AgregarDetalleCorteCaja(
                idCorte, idPedidoWeb, ventas.FieldByName("IdEstatus").AsInteger());
            if (Exitosa(r))
                continue;
            ShowMessage(r.mensajeRespuesta);
            aceptados = false;
        }
        EstadoSincronizacion().AnotarEnvioCorte(aceptados);
        return aceptados;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Excepción al enviar detalles corte caja : " + NombreClase(e) + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
        EstadoSincronizacion().AnotarEnvioCorte(false);
        return false;
    }
}

}
