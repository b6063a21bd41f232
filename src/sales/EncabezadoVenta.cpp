/*
 * Writes a new sale to the local database as one chain of steps. The status, register, series and
 * folio are looked up first, then the header row is inserted, the folio advanced, the lines and
 * taxes stored under the new id, and the completion values added by an update. The id returned by
 * the insert ties the later rows to the header, so that order cannot change. A failed lookup or a
 * nonzero answer passed to Exigir becomes an exception that stops the chain. The total of an open
 * sale is written separately, once its header exists.
 */
#include "sales/EncabezadoVenta.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/UltimoIdInsertado.h"
#include "core/registers/CDCajas.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "sales/CDImpuestosDetalles.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/FotoVenta.h"

#include <stdexcept>

namespace {

// Inserts only what is known when the sale starts; Finalizar fills the end values of the same row
// later. The folio goes in twice, as a number in FolioVenta and as part of the text in
// NumeroOrden.
int InsertarEncabezado(const TVentaPorGuardar& venta, const QString& estatus,
    const QString& numeroOrden, const QString& serie, int folio)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into IdsPedidos (Fecha, IDCliente, IdEstatus, Enviado, FotoAntes, LatA, LonA, "
        "NumeroOrden, Serie, FolioVenta, IdCaja, CorteCajaRealizado, ObservacionesPedido, "
        "Pendiente, IdAlmacen,IdEmpresa, DescuentoTotal, IdVendedor, ClaveMoneda, "
        "ValorTipoCambio, ClaveMonedaBase) values (:Fecha, :IDCliente, :IdEstatus, :Enviado, "
        ":FotoAntes, :LatA, :LonA, :NumeroOrden, :serie, :fventa, :idcaja, :corterealizado, "
        ":observacion, :pendiente, :almac, :PIdEmpresa, :PDescuentoTotal, :PIdVendedor, "
        ":PClaveMoneda, :PValorTipoCambio, :PClaveMonedaBase)");
    insercion.ParamByName("Fecha").SetAsString(MarcaTiempoATexto(::Ahora()));
    insercion.ParamByName("IDCliente").SetAsInteger(venta.IdCliente);
    insercion.ParamByName("IdEstatus").SetAsString(estatus);
    insercion.ParamByName("Enviado").SetAsInteger(0);
    // The photo and the coordinates get fixed values, the blank picture and 0, because
    // TVentaPorGuardar supplies none of them to this insert.
    insercion.ParamByName("FotoAntes").SetAsBytes(FotoSinFoto());
    insercion.ParamByName("LatA").SetAsFloat(0);
    insercion.ParamByName("LonA").SetAsFloat(0);
    insercion.ParamByName("NumeroOrden").SetAsString(numeroOrden);
    insercion.ParamByName("serie").SetAsString(serie);
    insercion.ParamByName("fventa").SetAsInteger(folio);
    insercion.ParamByName("idcaja").SetAsInteger(venta.IdCaja);
    insercion.ParamByName("corterealizado").SetAsInteger(0);
    insercion.ParamByName("observacion").SetAsString(venta.Observaciones);
    insercion.ParamByName("pendiente").SetAsString(QStringLiteral("0"));
    insercion.ParamByName("almac").SetAsInteger(venta.IdAlmacen);
    insercion.ParamByName("PIdEmpresa").SetAsInteger(venta.IdEmpresa);
    insercion.ParamByName("PDescuentoTotal").SetAsFloat(venta.DescuentoTotal);
    insercion.ParamByName("PIdVendedor").SetAsInteger(venta.IdVendedor);
    insercion.ParamByName("PClaveMoneda").SetAsString(venta.ClaveMoneda);
    insercion.ParamByName("PValorTipoCambio").SetAsFloat(venta.ValorTipoCambio);
    insercion.ParamByName("PClaveMonedaBase").SetAsString(venta.ClaveMonedaBase);
    insercion.ExecSQL();
    // Read right after the insert, before the line and tax steps run, so the id is the one of this
    // header.
    return UltimoIdInsertado();
}

// Completes the row that InsertarEncabezado created. FechaTermino takes its own reading of the
// clock, so it can be later than Fecha.
void Finalizar(int idPedido, double porcDescuentoGlobal, int diasCredito)
{
    TConsulta finaliza(DatosBrivalaVR(),
        "update  IdsPedidos set  FotoDespues = :FotoAntes, LatD =:LatD, LonD = :LonD, "
        "FechaTermino = :FechaTermino, PorcDescuentoGlobal = :PorcDescuentoGlobal, DiasCredito = "
        ":PDiasCredito where id = :ID");
    // The parameter is called FotoAntes, but in this statement it fills the FotoDespues column.
    finaliza.ParamByName("FotoAntes").SetAsBytes(FotoSinFoto());
    finaliza.ParamByName("LatD").SetAsFloat(0);
    finaliza.ParamByName("LonD").SetAsFloat(0);
    finaliza.ParamByName("FechaTermino").SetAsString(DateTimeToTexto(::Ahora()));
    finaliza.ParamByName("PorcDescuentoGlobal").SetAsFloat(porcDescuentoGlobal);
    finaliza.ParamByName("PDiasCredito").SetAsInteger(diasCredito);
    finaliza.ParamByName("ID").SetAsInteger(idPedido);
    finaliza.ExecSQL();
}

}

namespace EncabezadoVenta {

// The id is returned as text, the form in which the header insert binds it.
QString IdEstatus(const QString& Estatus)
{
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT IdEstatusPedido FROM idsEstatusPedido WHERE Estatus = :Estatus");
    consulta.ParamByName("Estatus").SetAsString(Estatus);
    consulta.Open();
    // Checked before the first field is read. GuardarEncabezado calls this before its first write,
    // so an unknown status leaves no row behind.
    if (consulta.IsEmpty())
        throw EConvertError("No existe el estatus " + Estatus);
    return consulta.Fields(0).AsString();
}

// Lines marked Baja do not count: with lines of 100, 50 (Baja) and 25, the total is 125. An empty
// list writes 0.
void EscribirTotalAbierto(int IdPedido, const APedidoDetalle& Detalles)
{
    double suma = 0;
    for (const TPedidoDetalle& d : Detalles)
        if (!d.Baja)
            suma += d.Total;
    // Rounded once, after the sum. At two decimals, three lines of 0.333 give 0.999 and then 1.00,
    // while rounding each line first would give 0.99.
    const double total = RedondearDecimalesEmpresa(suma);
    TConsulta c(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET ImporteTotal = :PTotal, Saldo = :PSaldo, ImportePagado = 0 WHERE "
        "ID = :PID");
    // Total and balance take the same rounded value, so with ImportePagado at 0 the balance equals
    // the total to the last decimal.
    c.ParamByName("PTotal").SetAsFloat(total);
    c.ParamByName("PSaldo").SetAsFloat(total);
    c.ParamByName("PID").SetAsInteger(IdPedido);
    // The count of updated rows is the only sign that the id matched a header; an update that
    // matches none is not a database error.
    if (c.ExecSQL() == 0)
        throw EConvertError("No existe la venta " + QString::number(IdPedido));
}

// Turns an answer code into an exception, with 0 as the only success, so a failed step cannot be
// followed by the next one.
void Exigir(const TRespuesta& Respuesta)
{
    if (Respuesta.IdRespuesta != 0)
        throw std::runtime_error(Respuesta.MensajeRespuesta.toStdString());
}

// Its steps depend on each other: lookups that can fail come before the insert, and everything
// stored after it needs guardado.IdPedido.
TEncabezadoGuardado GuardarEncabezado(
    const TVentaPorGuardar& Venta, const QString& Estatus, int TipoPago)
{
    const QString idEstatus = IdEstatus(Estatus);
    const TCaja caja = CDCajas::ObtenerCajaPorIdCaja(Venta.IdCaja, Venta.IdEmpresa);
    // An IdCaja of 0 in the returned register means that none was found.
    if (caja.IdCaja == 0)
        throw EConvertError("No existe la caja " + QString::number(Venta.IdCaja));
    const TEmpresa empresa = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Venta.IdEmpresa);
    // Series and folio are chosen with the same register, company and payment type, and both are
    // read before the folio advances.
    const QString serie = CDCajas::ObtenerSerieVentaCaja(caja, empresa, TipoPago);
    const int folio = CDCajas::ObtenerFolioVentaCaja(caja, empresa, TipoPago);
    TEncabezadoGuardado guardado;
    // Only the order number uses the trimmed series: "A " with folio 15 gives "A15", while the
    // Serie column receives "A " as it was read.
    guardado.NumeroOrden = serie.trimmed() + QString::number(folio);
    guardado.IdPedido = InsertarEncabezado(Venta, idEstatus, guardado.NumeroOrden, serie, folio);
    // Must receive the same payment type as the reads above; otherwise another counter would
    // advance and the next sale would get this folio again.
    Exigir(CDCajas::IncrementarFolioVentaCaja(caja, empresa, TipoPago));
    Exigir(CDPedidosDetalle::AgregarPedidoDetalle(Venta.Detalles, guardado.IdPedido));
    CDImpuestosDetalles::AgregarImpuestosVenta(guardado.IdPedido, Venta.Impuestos);
    Finalizar(guardado.IdPedido, Venta.PorcDescuentoGlobal, Venta.DiasCredito);
    return guardado;
}

}
