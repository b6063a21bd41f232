/*
 * Stores a new cut as a chain of writes tied together by the header's id. GuardarCorteCaja inserts
 * the header first, then copies the window's payments, records and marks the sales, and stamps the
 * id on the movements, skims and refunds the cut counted. The steps pass their results through the
 * database: the detail rows decide which sales are marked, the sale marks decide which movements
 * are stamped, and those stamps decide which later payments are copied, so their order is part of
 * the logic. At the end the number of sales recorded is checked against the counted figures.
 */
#include "cashoffice/GuardadoCorteCaja.h"

#include "cashoffice/DevolucionesCanceladasCorte.h"
#include "cashoffice/DevolucionesCorte.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/UltimoIdInsertado.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/Fechas.h"

namespace {

// Writes the row the rest of the cut hangs from and returns its id. The instant stored is the
// window's end, not the clock, so the cut's date matches the period its figures belong to.
int InsertarEncabezado(const QString& caja, const QString& almacen, const TValoresCorte& v,
    int idTurno, const TVentanaCorte& ventana)
{
    TConsulta alta(DatosBrivalaVR(),
        "INSERT INTO IdsCortesEncabezado(MontoTotalCorte, FechaCorteRealizado, "
        "FechaCorteRealizadoFormato, RealizaCorte, Almacen, Caja, PagosSinCancelar, "
        "PagosCancelados, TotalVentas, TotalVentasCanceladas, IdCajaRealizaCorte, "
        "PagoPendienteCredito, FechaHoraAplicaCorte, EfectivoEntregado, EfectivoFinal, IdTurno, "
        "IdEmpresa, IdCaja, Depositos, Retiros, Faltante, Cambio) VALUES(:PMontoTotalCorte, "
        ":PFechaCorteRealizado, :PFechaCorteRealizadoFormato, :PRealizaCorte, :PAlmacen, :PCaja, "
        ":PPagosSinCancelar, :PPagosCancelados, :PTotalVentas, :PTotalVentasCanceladas, "
        ":PIdCajaRealizaCorte, :PPagoPendienteCredito, :PFechaHoraAplicaCorte, "
        ":PEfectivoEntregado, :PEfectivoFinal, :PIdTurno, :PIdEmpresa, :PIdCaja, :PDepositos, "
        ":PRetiros, :PFaltante, :PCambio)");
    // One instant in two spellings: this text goes to FechaCorteRealizadoFormato and
    // FechaHoraAplicaCorte, while FechaCorteRealizado takes MarcaTiempoATexto, the form
    // ConsultarCortesCaja builds its range bounds with.
    const QString fecha = DateTimeToTexto(ventana.Hasta);
    alta.ParamByName("PMontoTotalCorte").SetAsFloat(v.ImporteVentas);
    alta.ParamByName("PFechaCorteRealizado").SetAsString(MarcaTiempoATexto(ventana.Hasta));
    alta.ParamByName("PFechaCorteRealizadoFormato").SetAsString(fecha);
    alta.ParamByName("PRealizaCorte").SetAsString(Sesion().UsuarioSesion());
    alta.ParamByName("PAlmacen").SetAsString(almacen);
    alta.ParamByName("PCaja").SetAsString(caja);
    alta.ParamByName("PPagosSinCancelar").SetAsFloat(RedondearDecimalesEmpresa(v.ImporteVentas));
    alta.ParamByName("PPagosCancelados").SetAsFloat(RedondearDecimalesEmpresa(v.ImporteCancelado));
    alta.ParamByName("PTotalVentas").SetAsInteger(int(v.VentasCompletadas));
    alta.ParamByName("PTotalVentasCanceladas").SetAsInteger(int(v.VentasCanceladas));
    alta.ParamByName("PIdCajaRealizaCorte").SetAsInteger(ventana.IdCaja);
    alta.ParamByName("PPagoPendienteCredito")
        .SetAsFloat(RedondearDecimalesEmpresa(v.CreditoPendiente));
    alta.ParamByName("PFechaHoraAplicaCorte").SetAsString(fecha);
    alta.ParamByName("PEfectivoEntregado")
        .SetAsFloat(RedondearDecimalesEmpresa(v.EfectivoEntregado));
    alta.ParamByName("PEfectivoFinal").SetAsFloat(RedondearDecimalesEmpresa(v.EfectivoAEntregar));
    alta.ParamByName("PIdTurno").SetAsInteger(idTurno);
    alta.ParamByName("PIdEmpresa").SetAsInteger(ventana.IdEmpresa);
    alta.ParamByName("PIdCaja").SetAsInteger(ventana.IdCaja);
    alta.ParamByName("PDepositos").SetAsFloat(RedondearDecimalesEmpresa(v.Depositos));
    alta.ParamByName("PRetiros").SetAsFloat(RedondearDecimalesEmpresa(v.Retiros));
    // Already rounded inside Faltante(), from the same two rounded amounts stored in EfectivoFinal
    // and EfectivoEntregado, so the three columns agree.
    alta.ParamByName("PFaltante").SetAsFloat(v.Faltante());
    alta.ParamByName("PCambio").SetAsFloat(RedondearDecimalesEmpresa(v.Cambio));
    alta.ExecSQL();
    // Read straight after the insert, because another insert in between would change which id is
    // the last.
    return UltimoIdInsertado();
}

// The payment headers of the sales the cut marks (completed or cancelled) and their details,
// copied once each; an open sale's stay for the cut that takes it.
void CopiarPagos(int idCorte, const TVentanaCorte& ventana)
{
    // Shared by both copies so that they take the same payments. A payment reaches its sale by
    // order number, and status 1 is the open sale, left out here just as AgregarDetallesCorteCaja
    // leaves it out.
    const QString pagosVentana = "SELECT pc.IdPago FROM IdsPagosCompras pc WHERE "
                                 "pc.NumeroOrdenPedido IN (SELECT p.NumeroOrden FROM IdsPedidos p "
                                 "WHERE p.IdEstatus <> 1 AND "
        + CondicionVentanaCorte + ")";
    TConsulta detalles(DatosBrivalaVR(),
        "INSERT INTO IdsDetalleCortePagoCompras (Detalle, Importe, IdPago, ReciboTarjeta, "
        "IdMetodoPago) SELECT d.Detalle, d.Importe, d.IdPago, d.ReciboTarjeta, d.IdMetodoPago "
        "FROM IdsDetallePagosCompras d WHERE d.IdPago IN ("
            + pagosVentana + ") ORDER BY d.IdPago, d.IdDetallePagoCompra");
    // The condition text brings its own parameters, so a statement that embeds
    // CondicionVentanaCorte has to be bound with this call before it runs.
    EnlazarVentanaCorte(detalles, ventana);
    detalles.ExecSQL();
    // The detail copies above keep the IdPago of the original payment but no cut id; these header
    // rows are the ones tied to the cut, through IdEncabezadoCorte, and start with Enviado at 0.
    TConsulta pagos(DatosBrivalaVR(),
        "INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado, "
        "NumeroOrdenPedido, IdEncabezadoCorte) SELECT c.TotalPago, c.IdPedido, :PFechaCorte, 0, "
        "c.NumeroOrdenPedido, :PIdCorte FROM IdsPagosCompras c WHERE c.IdPago IN ("
            + pagosVentana + ") ORDER BY c.IdPago");
    pagos.ParamByName("PFechaCorte").SetAsString(ventana.Hasta.toString("dd/MM/yyyy"));
    pagos.ParamByName("PIdCorte").SetAsInteger(idCorte);
    EnlazarVentanaCorte(pagos, ventana);
    pagos.ExecSQL();
}

// Every movement of money the cut counted, and no other: those no cut took yet, up to the
// window's newest, of the register's and warehouse's sales now in a cut (the sales this cut
// marked and those earlier cuts took: their later payments), charges and the payments of the
// sales it counts as cancelled with them; then the cancellations' movements of the register's
// cut sales (a refund, or part of a cancellation this cut counts). Runs once the sales are
// marked.
void MarcarMovimientos(int idCorte, const TVentanaCorte& ventana)
{
    // The null test on IdCorteCaja stops two cuts from taking the same movement, and IdMovtoHasta
    // leaves out those recorded after the window's newest. For example, a sale marked by cut 7
    // that is paid further afterwards gets a new movement with no cut; cut 8 stamps that movement
    // although the sale itself stays with cut 7.
    TConsulta pagos(DatosBrivalaVR(),
        "UPDATE idsMovtosVentas SET IdCorteCaja = :PIdCorte WHERE IdCorteCaja IS NULL AND "
        "IdMovtoVenta <= :PIdMovtoHasta AND EXISTS (SELECT 1 FROM IdsPedidos p WHERE p.ID = "
        "idsMovtosVentas.IdVenta AND p.IdCaja = :PIdCaja AND p.IdAlmacen = :PIdAlmacen AND "
        "p.CorteCajaRealizado = 1)");
    pagos.ParamByName("PIdCorte").SetAsInteger(idCorte);
    pagos.ParamByName("PIdMovtoHasta").SetAsInteger(ventana.IdMovtoHasta);
    pagos.ParamByName("PIdCaja").SetAsInteger(ventana.IdCaja);
    pagos.ParamByName("PIdAlmacen").SetAsInteger(ventana.IdAlmacen);
    pagos.ExecSQL();
    // Matches the sale by order number instead of IdVenta, to reach cancellation movements the
    // first update left without a cut. Rows stamped a moment ago no longer have a null
    // IdCorteCaja, so they are not touched twice.
    TConsulta cancelaciones(DatosBrivalaVR(),
        "UPDATE idsMovtosVentas SET IdCorteCaja = :PIdCorte WHERE IdCorteCaja IS NULL AND "
        "Referencia = 'CANCELACION' AND IdMovtoVenta <= :PIdMovtoHasta AND EXISTS (SELECT 1 FROM "
        "IdsPedidos p WHERE p.NumeroOrden = idsMovtosVentas.NumeroOrdenPedido AND p.IdCaja = "
        ":PIdCaja AND p.CorteCajaRealizado = 1)");
    cancelaciones.ParamByName("PIdCorte").SetAsInteger(idCorte);
    cancelaciones.ParamByName("PIdMovtoHasta").SetAsInteger(ventana.IdMovtoHasta);
    cancelaciones.ParamByName("PIdCaja").SetAsInteger(ventana.IdCaja);
    cancelaciones.ExecSQL();
}

// The sales of earlier cuts whose later payments the cut took, one row each with what they
// brought in the base currency net of change, for the upload to send with this cut.
void CopiarPagosPosteriores(int idCorte, const TVentanaCorte& ventana)
{
    // A null or zero rate is taken as 1 and null change as 0: 10 units at 18.50 with 5 of change
    // add 180. The NOT EXISTS drops sales that have a detail row in this cut, whose payments
    // CopiarPagos takes; without it they would get a second row here.
    TConsulta filas(DatosBrivalaVR(),
        "INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado, "
        "NumeroOrdenPedido, IdEncabezadoCorte) SELECT SUM(m.ImporteMovimiento * (CASE WHEN "
        "COALESCE(m.ValorTipoCambio, 0) = 0 THEN 1 ELSE m.ValorTipoCambio END) - "
        "COALESCE(m.CambioVenta, 0)), p.ID, :PFechaCorte, 0, p.NumeroOrden, :PIdCorte FROM "
        "idsMovtosVentas m INNER JOIN IdsPedidos p ON p.ID = m.IdVenta WHERE m.IdCorteCaja = "
        ":PIdCorte AND m.TipoMovimiento = 'A' AND NOT EXISTS (SELECT 1 FROM IdsDetallesCorteCaja "
        "dc WHERE dc.IdEncabezadoCorte = :PIdCorte AND dc.IdPedido = p.ID) GROUP BY p.ID, "
        "p.NumeroOrden ORDER BY p.ID");
    filas.ParamByName("PFechaCorte").SetAsString(ventana.Hasta.toString("dd/MM/yyyy"));
    filas.ParamByName("PIdCorte").SetAsInteger(idCorte);
    filas.ExecSQL();
}

// The open shift's deposits and withdrawals the cut counted.
void MarcarSkims(int idCorte, int idTurno, const TVentanaCorte& ventana)
{
    // The id limit matters because a withdrawal recorded after the window's newest skim is not in
    // the cut's figures; it keeps its null IdCorteCaja and stays free for a later cut.
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsSkims SET IdCorteCaja = :PIdCorte WHERE IdTurno = :PIdTurno AND IdCorteCaja "
        "IS NULL AND IdSkim <= :PIdSkimHasta");
    marca.ParamByName("PIdCorte").SetAsInteger(idCorte);
    marca.ParamByName("PIdTurno").SetAsInteger(idTurno);
    marca.ParamByName("PIdSkimHasta").SetAsInteger(ventana.IdSkimHasta);
    marca.ExecSQL();
}

}

// Rounds each amount before subtracting, so the result is the difference between the figures as
// stored; the outer rounding removes the binary residue of the subtraction. With two decimals,
// 1000.004 to deliver and 950 handed in give 50.00, while 1010 handed in gives -10.00.
double TValoresCorte::Faltante() const
{
    return RedondearDecimalesEmpresa(RedondearDecimalesEmpresa(EfectivoAEntregar)
        - RedondearDecimalesEmpresa(EfectivoEntregado));
}

namespace CDCorteCaja {

int GuardarCorteCaja(const QString& Caja, const QString& Almacen, const TValoresCorte& Valores,
    int IdTurno, const TVentanaCorte& Ventana)
{
    const int idCorte = InsertarEncabezado(Caja, Almacen, Valores, IdTurno, Ventana);
    CopiarPagos(idCorte, Ventana);
    // Has to run before the movements are marked, because MarcarMovimientos selects sales by the
    // CorteCajaRealizado that this call sets.
    const int ventas = AgregarDetallesCorteCaja(idCorte, Ventana);
    MarcarMovimientos(idCorte, Ventana);
    // Depends on the stamps just written and on the detail rows; run any earlier, it would find no
    // movement with this cut's id and insert nothing.
    CopiarPagosPosteriores(idCorte, Ventana);
    MarcarSkims(idCorte, IdTurno, Ventana);
    MarcarDevolucionesCorte(Ventana, idCorte);
    MarcarDevolucionesCanceladasCorte(Ventana, idCorte);
    const int contadas = int(Valores.VentasCompletadas + Valores.VentasCanceladas);
    // With 12 completed and 1 cancelled sale counted, a window that now yields 14 rows means the
    // printed figures lack one sale. The writes above are already done by then, so the exception
    // is what makes the caller undo them.
    if (ventas != contadas)
        throw EDatabaseError(
            QString("El corte cuenta %1 ventas y su ventana tiene %2").arg(contadas).arg(ventas));
    return idCorte;
}

// Records first and marks second. The marking reads the recorded rows instead of testing the
// window again, so it cannot mark a sale that has no detail row in this cut.
int AgregarDetallesCorteCaja(int IdCorte, const TVentanaCorte& Ventana)
{
    TConsulta detalles(DatosBrivalaVR(),
        "INSERT INTO IdsDetallesCorteCaja(IdEncabezadoCorte, IdPedido, IdEstatusPedido) SELECT "
        ":PIdEncabezadoCorte, p.ID, p.IdEstatus FROM IdsPedidos p WHERE p.IdEstatus <> 1 AND "
            + CondicionVentanaCorte + " ORDER BY p.ID");
    detalles.ParamByName("PIdEncabezadoCorte").SetAsInteger(IdCorte);
    EnlazarVentanaCorte(detalles, Ventana);
    // The count of inserted rows, which GuardarCorteCaja compares with its figures.
    const int ventas = int(detalles.ExecSQL());
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET CorteCajaRealizado = 1 WHERE ID IN (SELECT IdPedido FROM "
        "IdsDetallesCorteCaja WHERE IdEncabezadoCorte = :PIdEncabezadoCorte)");
    marca.ParamByName("PIdEncabezadoCorte").SetAsInteger(IdCorte);
    marca.ExecSQL();
    return ventas;
}

}
