/*
 * Keeps the header of an agile sale in IdsPedidos and takes its payment. The header updates each
 * run one statement by the sale's ID and turn an exception into a log entry. The payment brings
 * balance and cash to the base currency, adds the other payment forms, refuses what does not fit,
 * and then writes the charge, the payment rows and the header in one transaction. The sale in
 * memory changes only after that transaction returns, so a failure leaves it with its old balance
 * and status.
 */
#include "sales/PedidosVentaAgil.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Reloj.h"
#include "sales/CDMovtos.h"
#include "sales/EncabezadoVenta.h"
#include "sales/VentaEnCurso.h"

#include <QStringList>

namespace {

double R(double Valor)
{
    return RedondearDecimalesEmpresa(Valor);
}

TRespuesta Rechazo(const QString& Mensaje)
{
    return { -1, Mensaje, {} };
}

// Shared by MarcarVentaComoPagada and PagarVentaAgil. It catches nothing, so that a failure during
// a payment leaves the transaction as an exception instead of being lost here.
void EscribirVentaPagada(const TPedido& Venta)
{
    TConsulta c(DatosBrivalaVR(),
        "Update IdsPedidos set ImporteTotal = :PImporteTotal, ImportePagado = :PImportePagado, "
        "Saldo = :PSaldo, IdEstatus = :PIdEstatus, FechaTermino = :PFecha, DiasCredito = 0 Where "
        "ID = :PID");
    c.ParamByName("PImporteTotal").SetAsFloat(Venta.ImporteTotal);
    // The paid amount is derived from the other two: a total of 100 with a balance of 30 stores
    // 70.
    c.ParamByName("PImportePagado").SetAsFloat(R(Venta.ImporteTotal - Venta.Saldo));
    c.ParamByName("PSaldo").SetAsFloat(Venta.Saldo);
    c.ParamByName("PIdEstatus").SetAsInteger(2);
    c.ParamByName("PFecha").SetAsString(DateTimeToTexto(Ahora()));
    c.ParamByName("PID").SetAsInteger(Venta.IdPedido);
    c.ExecSQL();
}

}

double SaldoBaseVentaAgil(const TVentaEnCurso& Agil)
{
    const TPedido& venta = Agil.PedidoVentaAgil;
    // The balance is in the sale's currency: 10 at a rate of 18.5 gives 185 in the base currency.
    return R(venta.Saldo * venta.ValorTipoCambio);
}

double EfectivoVentaAgil(const TVentaEnCurso& Agil, const TEfectivoVentaAgil& Efectivo)
{
    if (Efectivo.Texto.trimmed().isEmpty())
        return 0;
    // Checked only once something was typed, so an empty box needs no currency. The default index
    // of -1 is refused here, before the list is read.
    if (Efectivo.IndiceMoneda < 0 || Efectivo.IndiceMoneda >= int(Agil.MonedasPagoVentaAgil.size()))
        throw EConvertError("No hay moneda seleccionada para el efectivo");
    const TDatosMonedaVenta& m = Agil.MonedasPagoVentaAgil[Efectivo.IndiceMoneda];
    return CDMonedas::ValorEnMonedaBase(EfectivoTecleadoVentaAgil(Efectivo), m.ValorTipoCambio);
}

double EfectivoTecleadoVentaAgil(const TEfectivoVentaAgil& Efectivo)
{
    const QString texto = Efectivo.Texto.trimmed();
    return texto.isEmpty() ? 0 : R(StrToFloat(texto));
}

namespace CDPedidos {

void ActualizarDatosVentaActualAgil(const TPedido& Venta)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidos set ImporteTotal = :PImporteTotal, Saldo = :PSaldo, DescuentoTotal "
            "= :PDescuentoTotal, PorcDescuentoGlobal = :PPorcDescuentoGlobal Where ID = :PID");
        c.ParamByName("PImporteTotal").SetAsFloat(Venta.ImporteTotal);
        c.ParamByName("PSaldo").SetAsFloat(Venta.Saldo);
        c.ParamByName("PDescuentoTotal").SetAsFloat(Venta.DescuentoTotal);
        c.ParamByName("PPorcDescuentoGlobal").SetAsFloat(Venta.PorcDescuentoGlobal);
        c.ParamByName("PID").SetAsInteger(Venta.IdPedido);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al actualizar datos venta actual "
                               "LNPedidos.ActualizarDatosVentaActualAgil: "
            + MensajeDe(e));
    }
}

TRespuesta CancelarVenta(int IdPedido)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidos set IdEstatus = :PIdEstatus, FechaHoraCancelacion = :PFecha, "
            "FechaTermino = :PFecha Where ID = :PID");
        c.ParamByName("PIdEstatus").SetAsInteger(3);
        // Both time columns take this one parameter, so they hold the same moment.
        c.ParamByName("PFecha").SetAsString(DateTimeToTexto(Ahora()));
        c.ParamByName("PID").SetAsInteger(IdPedido);
        c.ExecSQL();
        return { 0, QStringLiteral("Éxito"), {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al cancelar la venta LNPedidos.CancelarVenta: " + MensajeDe(e));
        return Rechazo(QStringLiteral("Ocurrió un erro al intentar cancelar la venta."));
    }
}

void ActualizarObservacionesVenta(const TPedido& Venta)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidos set ObservacionesPedido = :PObservaciones Where ID = :PID");
        c.ParamByName("PObservaciones").SetAsString(Venta.ObservacionesPedido);
        c.ParamByName("PID").SetAsInteger(Venta.IdPedido);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al actualizar las observaciones del pedido "
                               "LNPedidos.ActualizarObservacionesVenta: "
            + MensajeDe(e));
    }
}

void ActualizarReferenciaVenta(const TPedido& Venta)
{
    try {
        TConsulta c(
            DatosBrivalaVR(), "Update IdsPedidos set Referencia = :PReferencia Where ID = :PID");
        c.ParamByName("PReferencia").SetAsString(Venta.Referencia);
        c.ParamByName("PID").SetAsInteger(Venta.IdPedido);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al actualizar la referencia del pedido LNPedidos.ActualizarReferenciaVenta: "
            + MensajeDe(e));
    }
}

bool MarcarVentaComoPagada(const TPedido& Venta)
{
    try {
        EscribirVentaPagada(Venta);
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al marcar la venta como pagada "
                               "LNPedidos.MarcarVentaComoPagada: "
            + MensajeDe(e));
        return false;
    }
}

TRespuesta PagarVentaAgil(TVentaEnCurso& Agil, const TEfectivoVentaAgil& Efectivo)
{
    try {
        // Both amounts are brought to the base currency first, because the sums and comparisons
        // below mix them with the payment forms.
        const double saldo = SaldoBaseVentaAgil(Agil);
        const double efectivo = EfectivoVentaAgil(Agil, Efectivo);
        // The list is read only for a positive amount, which means that EfectivoVentaAgil has
        // already checked the index; with an empty box it may still be -1.
        const TDatosMonedaVenta moneda
            = efectivo > 0 ? Agil.MonedasPagoVentaAgil[Efectivo.IndiceMoneda] : TDatosMonedaVenta();
        double formas = 0;
        // Negative amounts are noted apart because the sum can hide them: -50 in cash and 80 in
        // another form would add up to a valid 30.
        bool negativo = efectivo < 0;
        QStringList sinReferencia;
        for (const TFormaPagoAgil& f : Agil.FormasPagoAgil) {
            formas += f.Importe;
            negativo = negativo || f.Importe < 0;
            // The names are gathered over the whole loop, so that one message lists every form
            // that still needs its reference.
            if (f.Importe > 0 && f.UsaReferencia && f.Referencia.isEmpty())
                sinReferencia.append(f.FormaPago);
        }
        if (formas > 0 && !sinReferencia.isEmpty())
            return Rechazo(
                "La Referencia de los pagos: " + sinReferencia.join(", ") + " es obligatoria.");
        if (negativo || R(efectivo + formas) <= 0)
            return Rechazo(QStringLiteral("El importe imgresado debe ser mayor a 0"));
        // The sum is rounded before it is compared, since adding binary fractions can put an exact
        // payment just above the balance, as 0.1 + 0.2 does with 0.3.
        if (formas > 0 && R(formas) > saldo)
            return Rechazo(QStringLiteral("El pago no puede ser efectuado. No se puede dar cambio "
                                          "del pago con otro método que no sea efectivo."));
        // Positive is a balance still owed, negative is change: 100 due, with 60 in other forms
        // and 50 in cash, gives -10, so the change is 10 and the balance 0.
        const double resto = R(saldo - R(formas) - R(efectivo));
        const double cambio = resto > 0 ? 0 : -resto;
        // A copy takes the new balance and status, so the sale itself stays as it was while the
        // writes can still fail.
        TPedido pagada = Agil.PedidoVentaAgil;
        // Unrounded, so that the next payment is asked for exactly the base amount left.
        pagada.Saldo = resto > 0 ? resto / pagada.ValorTipoCambio : 0;
        pagada.IdEstatus = 2;
        EnTransaccion([&] {
            // The charge and the payment rows are built from the sale as it stood before this
            // payment; only the header write below takes the copy.
            EncabezadoVenta::Exigir(CDMovtos::AgregarPrimerMovto(Agil.PedidoVentaAgil));
            // The row gets the cash as typed, not its base value: 10 at a rate of 18 goes in as 10
            // with rate 18. The currency's description goes along only when it is not the base
            // currency.
            if (efectivo > 0)
                EncabezadoVenta::Exigir(CDMovtos::AgregarMovtosVentaAgil(Agil.PedidoVentaAgil,
                    Agil.FormasPagoAgil, QStringLiteral("Efectivo"), {}, moneda.Moneda.Clave,
                    EfectivoTecleadoVentaAgil(Efectivo), cambio, R(moneda.ValorTipoCambio),
                    moneda.Moneda.Clave != Agil.PedidoVentaAgil.ClaveMonedaBase
                        ? moneda.Moneda.Descripcion
                        : QString()));
            else
                EncabezadoVenta::Exigir(CDMovtos::AgregarMovtosVentaAgil(
                    Agil.PedidoVentaAgil, Agil.FormasPagoAgil, {}, {}, {}, 0, 0, 0, {}));
            EscribirVentaPagada(pagada);
        });
        Agil.PedidoVentaAgil.Saldo = pagada.Saldo;
        Agil.PedidoVentaAgil.IdEstatus = 2;
        return { 0, QStringLiteral("Éxito"), TextoDecimalesEmpresa(cambio) };
    } catch (const std::exception& e) {
        // Cash that is not a number, or that has no currency selected, also ends here, so the log
        // holds the cause and the cashier gets the general message.
        EscribirLogExcepciones(
            "Ocurrió un erro al intentar pagar la venta LNPedidos.PagarVentaAgil: " + MensajeDe(e));
        return Rechazo(QStringLiteral("Ocurrió un erro al procesar el pago."));
    }
}

}
