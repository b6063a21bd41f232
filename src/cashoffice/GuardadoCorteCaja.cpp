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
    alta.ParamByName("PFaltante").SetAsFloat(v.Faltante());
    alta.ParamByName("PCambio").SetAsFloat(RedondearDecimalesEmpresa(v.Cambio));
    alta.ExecSQL();
    return UltimoIdInsertado();
}

// The payment headers of the sales the cut marks (completed or cancelled) and their details,
// copied once each; an open sale's stay for the cut that takes it.
void CopiarPagos(int idCorte, const TVentanaCorte& ventana)
{
    const QString pagosVentana = "SELECT pc.IdPago FROM IdsPagosCompras pc WHERE "
                                 "pc.NumeroOrdenPedido IN (SELECT p.NumeroOrden FROM IdsPedidos p "
                                 "WHERE p.IdEstatus <> 1 AND "
        + CondicionVentanaCorte + ")";
    TConsulta detalles(DatosBrivalaVR(),
        "INSERT INTO IdsDetalleCortePagoCompras (Detalle, Importe, IdPago, ReciboTarjeta, "
        "IdMetodoPago) SELECT d.Detalle, d.Importe, d.IdPago, d.ReciboTarjeta, d.IdMetodoPago "
        "FROM IdsDetallePagosCompras d WHERE d.IdPago IN ("
            + pagosVentana + ") ORDER BY d.IdPago, d.IdDetallePagoCompra");
    EnlazarVentanaCorte(detalles, ventana);
    detalles.ExecSQL();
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

}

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
    const int ventas = AgregarDetallesCorteCaja(idCorte, Ventana);
    MarcarDevolucionesCorte(Ventana, idCorte);
    MarcarDevolucionesCanceladasCorte(Ventana, idCorte);
    const int contadas = int(Valores.VentasCompletadas + Valores.VentasCanceladas);
    if (ventas != contadas)
        throw EDatabaseError(
            QString("El corte cuenta %1 ventas y su ventana tiene %2").arg(contadas).arg(ventas));
    return idCorte;
}

int AgregarDetallesCorteCaja(int IdCorte, const TVentanaCorte& Ventana)
{
    TConsulta detalles(DatosBrivalaVR(),
        "INSERT INTO IdsDetallesCorteCaja(IdEncabezadoCorte, IdPedido, IdEstatusPedido) SELECT "
        ":PIdEncabezadoCorte, p.ID, p.IdEstatus FROM IdsPedidos p WHERE p.IdEstatus <> 1 AND "
            + CondicionVentanaCorte + " ORDER BY p.ID");
    detalles.ParamByName("PIdEncabezadoCorte").SetAsInteger(IdCorte);
    EnlazarVentanaCorte(detalles, Ventana);
    const int ventas = int(detalles.ExecSQL());
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET CorteCajaRealizado = 1 WHERE ID IN (SELECT IdPedido FROM "
        "IdsDetallesCorteCaja WHERE IdEncabezadoCorte = :PIdEncabezadoCorte)");
    marca.ParamByName("PIdEncabezadoCorte").SetAsInteger(IdCorte);
    marca.ExecSQL();
    return ventas;
}

}
