/*
 * Turns a cash cut into a printed ticket and, for a new cut, into stored rows. GenerarCorteCaja
 * branches on the id: 0 goes through GuardarCorteNuevo, which reads the figures, writes the ticket
 * and stores the cut inside one transaction; another id goes through Reimprimir, which reads the
 * stored values. Both fill a TValoresCorte and hand it to EscribirTicketCorte, so the two tickets
 * share one layout. Two pieces of shared state tie the steps together: the ticket buffer
 * MemoFormato, and Cajon, whose cut totals must be set before ValoresCorteNuevo reads them.
 * Printing comes last, once the ticket is built and a new cut is stored.
 */
#include "cashoffice/GenerarCorteCaja.h"

#include "cashoffice/CDPedidosCorte.h"
#include "cashoffice/CDPedidosDetalleCorte.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/GanchosCorteCaja.h"
#include "cashoffice/GenerarCorteCajaFormato.h"
#include "cashoffice/GenerarCorteCajaSecciones.h"
#include "cashoffice/LNTurnos.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/CacheLecturaAmplia.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "printing/ImpresionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/VistaPreviaTicket.h"
#include "sales/LNPedidosDetalle.h"
#include "services/Credenciales.h"

using namespace FormatoCorte;

namespace {

// New and stored cuts share this format, so a reprint writes its cut date in the same form as the
// first ticket.
const QString FormatoFechaCorte = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// A number of sales, printed whole.
QString Cuenta(double ventas)
{
    return QString::number(qRound64(ventas));
}

// Label and field widths add up to the 40 columns of the ticket: "Caja: " takes 6 and its field
// 34, "Total a Entregar: " 18 and its field 22. Changing a label means changing its width too.
void Cabecera(TMemoFormato& memo, int idCorte, const TValoresCorte& v, const TNombresCaja& n)
{
    const QString hoy = Ahora().toString("dd/MM/yyyy");
    if (idCorte != 0) {
        memo.Add(Centro("*** REIMPRESIÓN ***", 23));
        memo.Add("");
        memo.Add("");
    }
    memo.Add(Centro("== CORTE CAJA ==", 24));
    memo.Add("");
    memo.Add(idCorte == 0 ? "Fecha: " + Izq(hoy, 33) : "Fecha Reimp.: " + Izq(hoy, 26));
    memo.Add("Fecha Corte: " + Izq(v.FechaCorte, 27));
    memo.Add("Usuario: " + Izq(Trim(CredencialesServicioTalCual().EditUsuario), 31));
    memo.Add("Caja: " + Izq(n.Caja, 34));
    memo.Add("Almacén: " + Izq(n.Almacen, 31));
    memo.Add("Total Ventas: " + Izq(Dinero(v.ImporteVentas), 26));
    memo.Add("Importe Crédito Pendiente: " + Izq(Dinero(v.CreditoPendiente), 13));
    memo.Add("Número de Ventas: " + Izq(Cuenta(v.VentasCompletadas), 22));
    memo.Add("Importe Cancelado: " + Izq(Dinero(v.ImporteCancelado), 21));
    memo.Add("Ventas Canceladas: " + Izq(Cuenta(v.VentasCanceladas), 21));
    memo.Add("Depósitos: " + Izq(Dinero(v.Depositos), 29));
    memo.Add("Retiros: " + Izq(Dinero(v.Retiros), 31));
    memo.Add("Total a Entregar: " + Izq(Dinero(v.EfectivoAEntregar), 22));
    memo.Add("Efectivo Entregado: " + Izq(Dinero(v.EfectivoEntregado), 20));
    memo.Add(Izq(CDCorteCaja::LineaDiferenciaCorte(v.Faltante()), 40));
}

void Secciones(TMemoFormato& memo, int idCorte, const TValoresCorte& v,
    const TVentanaCorte& ventana, const TTurno& turno)
{
    // One TPagosCorte serves the five section writers that take payments, so they describe the
    // same cut and window. Those writers fetch MemoFormato themselves, the same buffer as `memo`;
    // the order of the calls here is therefore the order on paper.
    TPagosCorte pagos(idCorte, ventana);
    CDCorteCaja::ObtenerTotalAEntregarPorMoneda(pagos, turno);
    memo.Add("");
    memo.Add(Regla());
    ObtenerSkimsparaCorte(idCorte, turno, ventana);
    EscribirDevolucionesCorte(idCorte, ventana);
    EscribirDevolucionesCanceladasCorte(idCorte, ventana);
    memo.Add("");
    memo.Add(Regla());
    memo.Add("");
    memo.Add(Centro("== FORMA DE PAGO ==", 24));
    memo.Add("");
    CDCorteCaja::ObtenerFormasdePagoPorVendedor(pagos);
    CDCorteCaja::EscribirDiferenciaTipoCambio(pagos, v.EfectivoAEntregar, v.Depositos, v.Retiros);
    CDCorteCaja::ObtenerTotalVentasEfectivo(pagos);
    CDCorteCaja::ObtenerTotalVentasEfectivoPorVendedor(pagos);
    memo.Add("");
    memo.Add(Centro("==IMPORTE TOTAL CAMBIO==", 24));
    memo.Add(Izq(
        Izq("Cambio Total ", 18) + " " + Der(TextoDinero(Sesion().MascaraMoneda(), v.Cambio), 20),
        40));
    memo.Add("");
    CDCorteCaja::ObtenerVentasParaCorteCaja(idCorte, ventana);
}

void DetalleVentas(TMemoFormato& memo, int idCorte, const TVentanaCorte& ventana)
{
    memo.Add(Regla());
    memo.Add(Centro("== DETALLE VENTAS ==", 20));
    memo.Add("");
    memo.Add(Izq(Izq("ARTÍCULO", 18) + " " + Der("CANTIDAD", 8) + " " + Der("PRECIO", 12), 40));
    memo.Add(Izq("DESCRIPCIÓN", 40));
    memo.Add("");
    // A new cut has no stored rows yet, so its products are read by window; a stored cut reads
    // them by id. The total is the return value of that call, which is why it can only be written
    // afterwards.
    const double vendido = idCorte == 0
        ? CDPedidosDetalle::AgregarProductosVendidosTicketCorte(ventana)
        : CDPedidosDetalle::AgregarProductosVendidosTicketCorteCerrado(idCorte);
    memo.Add("");
    memo.Add("Total Ventas: " + Der(Dinero(vendido), 26));
    memo.Add("");
    memo.Add("");
    memo.Add(Regla());
    memo.Add("");
    memo.Add(Centro("== VENTAS CANCELADAS ==", 29));
    memo.Add("");
    const double cancelado = idCorte == 0
        ? CDPedidosDetalle::AgregarProductosCanceladosTicketCorte(ventana)
        : CDPedidosDetalle::AgregarProductosCanceladosTicketCorteCerrado(idCorte);
    memo.Add("");
    memo.Add("Importe Cancelado: " + Der(Dinero(cancelado), 21));
}

// The ticket as built; drawing and printing failures are the printer's to report.
void Imprimir()
{
    try {
        MemoToBitmap(MemoFormato());
        ImprimirTicket();
    } catch (const std::exception&) {
        // The cut is stored (or reprinted) whatever the printer does.
    }
}

bool DetalleVentasActivo()
{
    // The hook is called without testing for an empty function: its default answers false, so the
    // ticket leaves out the product lines until another hook is installed.
    return GanchosCorteCaja().IncluirDetallesVenta();
}

// A new cut in one transaction: its figures, its ticket, header, snapshots, sales and the
// shift's closing. The transaction holds the database's write lock from its start, so the
// figures are read after every sale stored before the save and before any stored after it:
// the saved cut always agrees with the sales it marks. `generado` tells whether the ticket was
// built when it throws. Returns the stored cut's shortfall.
double GuardarCorteNuevo(const TVentanaCorte& ventana, double entregado, bool& generado)
{
    const TCacheLecturaAmplia cache(CDCorteCaja::CacheCorteMiB);
    double faltante = 0;
    EnTransaccion([&] {
        // Must run first: it leaves the deposits, withdrawals and cash to deliver in Cajon, where
        // ValoresCorteNuevo picks them up. Without it the cut would store whatever totals an
        // earlier calculation left there.
        CDSkims::CalcularEfectivoEnCaja(ventana);
        const TValoresCorte v = CDCorteCaja::ValoresCorteNuevo(ventana, entregado);
        const TNombresCaja n = CDCorteCaja::ObtenerNombresCaja(ventana.IdCaja);
        CDCorteCaja::EscribirTicketCorte(
            0, v, n, ventana, Cajon().TurnoActual(), DetalleVentasActivo());
        // From here on a failure counts as a failed save, not as a ticket that could not be built;
        // GenerarCorteCaja picks its message and result by this flag.
        generado = true;
        faltante = v.Faltante();
        TTurno turno = Cajon().TurnoActual();
        // The cut's id goes into a copy of the open shift, which links the two when the shift is
        // closed. Throwing when the closing fails makes the transaction undo the cut as well, so
        // no cut is stored with its shift left open. With an IdTurno of 0 there is no shift to
        // close and the cut is stored alone.
        turno.IdCorteCaja
            = CDCorteCaja::GuardarCorteCaja(n.Caja, n.Almacen, v, turno.IdTurno, ventana);
        if (turno.IdTurno > 0 && !LNTurnos::CerrarTurno(turno))
            throw EDatabaseError("No se pudo cerrar el turno " + QString::number(turno.IdTurno));
    });
    // Only reached when the transaction ended without throwing, so a failed save leaves the
    // application's open shift as it was.
    Cajon().TerminarTurno();
    return faltante;
}

void InformarErrorGenerar(const std::exception& e)
{
    EscribirLogExcepciones(NombreClase(e) + " Error al generar de corte caja : " + MensajeDe(e));
    ShowMessage("Ocurrio un error al generar de corte caja.");
}

bool Reimprimir(int idCorte)
{
    try {
        const TValoresCorte valores = CDCorteCaja::ValoresCorteGuardado(idCorte);
        const TNombresCaja nombres = CDCorteCaja::ObtenerNombresCaja(Sesion().IdCajaActual());
        // The sections find a stored cut's rows by its id, so the last two fields stay empty; the
        // company id is still needed for its sellers and currency descriptions.
        const TVentanaCorte ventana { Sesion().IdEmpresaActual(), Sesion().IdCajaActual(),
            Sesion().IdAlmacenActual(), {}, {} };
        CDCorteCaja::EscribirTicketCorte(
            idCorte, valores, nombres, ventana, {}, DetalleVentasActivo());
    } catch (const std::exception& e) {
        InformarErrorGenerar(e);
        return false;
    }
    Imprimir();
    return true;
}
}

namespace CDCorteCaja {

TValoresCorte ValoresCorteNuevo(const TVentanaCorte& Ventana, double EfectivoEntregado)
{
    const TTotalesCorte totales = ObtenerTotalesCorte(Ventana);
    TValoresCorte v;
    v.FechaCorte = Ventana.Hasta.toString(FormatoFechaCorte);
    v.ImporteVentas = totales.ImporteVentas;
    v.ImporteCancelado = totales.ImporteCancelado;
    v.VentasCompletadas = totales.VentasCompletadas;
    v.VentasCanceladas = totales.VentasCanceladas;
    v.Cambio = totales.CambioEfectivo;
    v.CreditoPendiente = totales.CreditoPendiente;
    v.Depositos = RedondearDecimalesEmpresa(Cajon().TotalDepositosCorte());
    v.Retiros = RedondearDecimalesEmpresa(Cajon().TotalRetirosCorte());
    v.EfectivoAEntregar = RedondearDecimalesEmpresa(Cajon().EfectivoAEntregarCorte());
    v.EfectivoEntregado = EfectivoEntregado;
    return v;
}

TValoresCorte ValoresCorteGuardado(int IdCorte)
{
    TConsulta corte(
        DatosBrivalaVR(), "Select * From IdsCortesEncabezado where ID = :PIdEncabezado");
    corte.ParamByName("PIdEncabezado").SetAsInteger(IdCorte);
    corte.Open();
    TValoresCorte v;
    // Returning here also leaves Cajon's totals untouched, since there are no stored ones to load.
    if (corte.IsEmpty())
        return v;
    const auto redondeado
        = [&](const char* c) { return RedondearDecimalesEmpresa(corte.FieldByName(c).AsFloat()); };
    v.FechaCorte = StrToDateTimeSqlLite(corte.FieldByName("FechaHoraAplicaCorte").AsString())
                       .toString(FormatoFechaCorte);
    v.ImporteVentas = redondeado("PagosSinCancelar");
    v.ImporteCancelado = redondeado("PagosCancelados");
    v.Cambio = redondeado("Cambio");
    v.CreditoPendiente = redondeado("PagoPendienteCredito");
    v.EfectivoEntregado = redondeado("EfectivoEntregado");
    v.VentasCompletadas = corte.FieldByName("TotalVentas").AsFloat();
    v.VentasCanceladas = corte.FieldByName("TotalVentasCanceladas").AsFloat();
    v.Depositos = redondeado("Depositos");
    v.Retiros = redondeado("Retiros");
    v.EfectivoAEntregar = redondeado("EfectivoFinal");
    Cajon().CargarTotalesCorte(v.Depositos, v.Retiros, v.EfectivoAEntregar);
    return v;
}

TNombresCaja ObtenerNombresCaja(int IdCaja)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Caja, Almacen FROM IdsInformacionVendedor WHERE TipoCaja = 1 AND IdCaja = "
        ":PIdCaja");
    consulta.ParamByName("PIdCaja").SetAsString(QString::number(IdCaja));
    consulta.Open();
    return { consulta.FieldByName("Caja").AsString(), consulta.FieldByName("Almacen").AsString() };
}

void EscribirTicketCorte(int IdCorte, const TValoresCorte& Valores, const TNombresCaja& Nombres,
    const TVentanaCorte& Ventana, const TTurno& TurnoAbierto, bool Detalle)
{
    TMemoFormato& memo = MemoFormato();
    memo.Clear();
    const TLoteMemoFormato lote(memo);
    Cabecera(memo, IdCorte, Valores, Nombres);
    Secciones(memo, IdCorte, Valores, Ventana, TurnoAbierto);
    if (Detalle)
        DetalleVentas(memo, IdCorte, Ventana);
    memo.Add("");
    for (int i = 0; i < 5; ++i)
        memo.Add(".");
    memo.SetAbrirCajon(false);
    memo.SetCortarPapel(true);
}

QString LineaDiferenciaCorte(double Faltante)
{
    // More cash handed in than due is a surplus, not a shortage of 0.
    const double faltante = RedondearDecimalesEmpresa(Faltante);
    // Rounding first settles the wording: with two decimals, -0.004 becomes 0 and prints as
    // "Faltante", while -399.42 is below 0 and prints "Sobrante: $ 399.42" with its sign turned.
    if (faltante < 0)
        return "Sobrante: " + Dinero(-faltante);
    return "Faltante: " + Dinero(faltante);
}

TFinCorte GenerarCorteCaja(int IdCorte, const TVentanaCorte& Ventana, double EfectivoEntregado)
{
    // Only Terminado is filled; Guardado stays false, so the caller does not take a reprint for a
    // new cut with a shortfall.
    if (IdCorte != 0)
        return { Reimprimir(IdCorte) };
    bool generado = false;
    TFinCorte fin { true, true };
    try {
        fin.Faltante = GuardarCorteNuevo(Ventana, EfectivoEntregado, generado);
    } catch (const std::exception& e) {
        // The buffer may hold the full ticket of a cut that was rolled back; clearing it keeps
        // that ticket from being printed later.
        MemoFormato().Clear();
        // Without a ticket the default result, with Terminado false, lets the page keep its
        // overlay open. A failure after the ticket was built returns Terminado true and Guardado
        // false: the flow is over, yet no cut was stored.
        if (!generado) {
            InformarErrorGenerar(e);
            return {};
        }
        EscribirLogExcepciones(
            NombreClase(e) + " Error al guardar el corte de caja : " + MensajeDe(e));
        ShowMessage("Ocurrio un error al guardar el corte de caja");
        return { true };
    }
    Imprimir();
    ShowMessage("Corte realizado correctamente.");
    return fin;
}

}
