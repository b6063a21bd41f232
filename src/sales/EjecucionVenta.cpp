/*
 * Runs the payment of a sale from start to end and reports each screen change as a step.
 * TEjecucion first rejects sales that cannot be charged, then follows one path according to a
 * total discount or the payment type. The paths share the same checks, then store through Guardar,
 * which also prints and uploads, and close with Terminar; payments on a credit sale on view go
 * through AgregarPagoCredito instead. The balance in saldo_ is updated by the checks and travels
 * with the steps, so the checks must run before anything is stored.
 */
#include "sales/EjecucionVenta.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Redondeo.h"
#include "platform/ui/Mensajes.h"

#include <optional>

namespace {

// One execution: the copied values, the parts it calls and the screen, with SaldoPorPagar as
// the checks leave it.
class TEjecucion {
public:
    // Keeps references to the three arguments, which must outlive the execution; only the balance
    // is copied, since the checks change it.
    TEjecucion(
        const TCapturaPago& captura, const TServiciosPago& servicios, const TPantallaPago& pantalla)
        : c_(captura)
        , s_(servicios)
        , pantalla_(pantalla)
        , saldo_(captura.SaldoPorPagar)
    {
    }

    // False when the execution ended early, without the final step.
    bool Ejecutar()
    {
        if (const QString rechazo = Rechazo(); !rechazo.isEmpty()) {
            ShowMessage(rechazo);
            Paso(EPasoPago::SoloRestaurar);
            return false;
        }
        // Tested before the payment type, so a fully discounted sale skips the payment checks
        // whatever type is selected.
        if (c_.VentaDescuentoTotal)
            CaminoDescuentoTotal();
        else if (c_.TipoPago == ETipoPago::Seleccione)
            CaminoSinTipo();
        else if (c_.TipoPago == ETipoPago::Contado)
            CaminoContado();
        else if (!CaminoCredito())
            return false;
        Paso(EPasoPago::Final);
        return true;
    }

private:
    const TCapturaPago& c_;
    const TServiciosPago& s_;
    const TPantallaPago& pantalla_;
    double saldo_;
    int diasCredito_ = 0;

    void Paso(EPasoPago paso, const QString& mensaje = {})
    {
        TPasoPago p;
        p.Paso = paso;
        p.SaldoPorPagar = saldo_;
        p.Mensaje = mensaje;
        pantalla_(p);
    }

    // Why this sale cannot be charged: a finished sale on view (only a credit sale's payments
    // are taken on one) or a sale without lines; empty when it can.
    QString Rechazo() const
    {
        // Comes first because a credit sale being paid also has a shown sale id, which the next
        // test would refuse.
        if (c_.IdVentaCredito > 0)
            return {};
        if (c_.IdVentaMostrada > 0)
            return QStringLiteral("La venta ya no está abierta, no es posible cobrarla");
        if (c_.Venta.Detalles.empty())
            return QStringLiteral("No hay datos insertados");
        return {};
    }

    // Halves round away from zero: 12.5 with no decimals becomes 13.
    double TotalRedondeado() const
    {
        return Redondear(c_.Cobro.Total, c_.Cobro.Decimales, ModoRedondeo::MitadAlejandoseDeCero);
    }

    // The capture check; nullopt after an error it has already reported.
    std::optional<bool> CantidadesCapturadas()
    {
        try {
            const TResultadoPago r = ValidaCantidadesCapturadas(c_.Cobro, saldo_, c_.Pagos);
            // The new balance is kept even when the check fails, so the failure step already shows
            // it.
            saldo_ = r.SaldoPorPagar;
            if (!r.Valido)
                Paso(EPasoPago::ChecksFallidos, r.Mensaje);
            // False means the check has reported its own failure step; callers treat it like
            // nullopt and stop.
            return r.Valido;
        } catch (const std::exception& e) {
            const QString texto = NombreClase(e) + " Error Valida Cantidades : " + MensajeDe(e);
            ShowMessage(texto);
            EscribirLogExcepciones(texto);
            Paso(EPasoPago::SoloRestaurar);
            return std::nullopt;
        }
    }

    bool CamposConImporte()
    {
        if (ValidaCamposFormaPagoCatDinamico(c_.Pagos))
            return true;
        // Without a usable payment form the balance goes back to the full rounded total, undoing
        // what the capture check worked out.
        saldo_ = TotalRedondeado();
        Paso(EPasoPago::FaltanImportes);
        return false;
    }

    // Spaces alone count as no customer.
    bool ConCliente()
    {
        if (!c_.Cliente.trimmed().isEmpty())
            return true;
        Paso(EPasoPago::FaltaCliente);
        return false;
    }

    // The credit check: the change label and the remaining balance line.
    void ComprobadoCredito()
    {
        TPasoPago p;
        p.Paso = EPasoPago::Comprobado;
        p.SaldoPorPagar = saldo_;
        p.Cambio = TextoCambio(c_.Cobro, saldo_);
        p.Resta = TextoResta(c_.Cobro, saldo_);
        pantalla_(p);
    }

    // Stores the sale, prints it and uploads it when the register does so; the id of the stored
    // sale, nullopt when nothing was stored.
    std::optional<int> Guardar()
    {
        Paso(EPasoPago::AntesDeGuardar);
        // The capture is shared and constant, so the granted credit days go into a copy. They stay
        // 0 unless the credit path looked them up.
        TCapturaPago captura = c_;
        captura.Venta.DiasCredito = diasCredito_;
        const TVentaGuardada guardada = s_.GuardarVenta(captura, saldo_);
        if (!guardada.Guardada) {
            Paso(EPasoPago::SoloRestaurar);
            return std::nullopt;
        }
        TPasoPago imprimir;
        imprimir.Paso = EPasoPago::Imprimir;
        imprimir.SaldoPorPagar = saldo_;
        imprimir.IdVenta = guardada.IdVenta;
        imprimir.DiasCredito = diasCredito_;
        pantalla_(imprimir);
        // Printing comes before the upload, so a slow or failed upload cannot hold back the
        // ticket.
        Subir(guardada.IdVenta);
        return guardada.IdVenta;
    }

    // Uploads the stored sale when the register does so. The sale is stored whatever its
    // upload does: a failure is logged and the execution goes on to its end, the sale left for
    // the next upload.
    void Subir(int idVenta)
    {
        try {
            // The register's setting is asked first, so the connection is not tested when sales
            // are not uploaded on selling.
            if (!s_.SincronizarAlVender(c_.IdEmpresa) || !s_.HayInternet() || c_.LoginSinConexion)
                return;
            s_.EnviarVenta(idVenta);
            if (s_.HayVentasPendientes(idVenta))
                Paso(EPasoPago::VentasPendientes);
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Ocurrió una excepción en el proceso de envio de ventas: "
                + NombreClase(e) + " : " + MensajeDe(e));
        }
    }

    // Chooses the closing step: a balance above 0 keeps the sale open for more payments only if
    // the path allows it. With 40 left, a credit sale taking payments ends as PagoCreditoParcial
    // and a cash sale as Completada.
    void Terminar(int idVenta, bool puedeQuedarSaldo)
    {
        TPasoPago p;
        p.SaldoPorPagar = saldo_;
        p.IdVenta = idVenta;
        if (puedeQuedarSaldo && saldo_ > 0) {
            p.Paso = EPasoPago::PagoCreditoParcial;
            p.IdVentaCredito = idVenta;
        } else
            p.Paso = EPasoPago::Completada;
        pantalla_(p);
    }

    // Needs only a customer; neither amounts nor payment forms are checked.
    void CaminoDescuentoTotal()
    {
        if (!ConCliente())
            return;
        ComprobadoCredito();
        if (const std::optional<int> id = Guardar())
            Terminar(*id, c_.TipoPago == ETipoPago::Credito && c_.AplicarPago);
    }

    void CaminoSinTipo()
    {
        ShowMessage(QStringLiteral("Seleccione el tipo pago"));
        saldo_ = TotalRedondeado();
        Paso(EPasoPago::SoloRestaurar);
    }

    // Cash runs the capture, customer and payment form checks in that order, stopping at the first
    // failure so that only one is shown. The final check on the balance comes last, because it
    // needs the value the capture check left.
    void CaminoContado()
    {
        const std::optional<bool> capturadas = CantidadesCapturadas();
        if (!capturadas || !*capturadas || !ConCliente() || !CamposConImporte())
            return;
        const TResultadoPago r = ValidaCantidadesEjecutaVentaCatDinamico(c_.Cobro, saldo_);
        if (!r.Valido) {
            Paso(EPasoPago::ChecksFallidos, r.Mensaje);
            return;
        }
        TPasoPago p;
        p.Paso = EPasoPago::Comprobado;
        p.SaldoPorPagar = saldo_;
        p.Cambio = TextoCambio(c_.Cobro, saldo_);
        pantalla_(p);
        if (const std::optional<int> id = Guardar())
            Terminar(*id, false);
    }

    // False when the execution ends without the final step.
    bool CaminoCredito()
    {
        // Payments on a credit sale already on view need no connection or credit check here, so
        // they branch off first.
        if (c_.IdVentaMostrada > 0 && c_.IdVentaCredito > 0) {
            PagoSobreCredito();
            return true;
        }
        if (!s_.HayInternet()) {
            ShowMessage(QStringLiteral("Favor de verificar su conexión a internet!"));
            Paso(EPasoPago::Interrumpida);
            return false;
        }
        // Only this company type asks for credit days; for the others diasCredito_ stays 0.
        if (c_.IdModoEmpresa == 2) {
            const TCreditoCliente credito
                = s_.ObtenerDiasCreditoCliente(c_.Venta.IdCliente, c_.Cobro.Total);
            if (credito.DiasCredito == 0) {
                // The step goes before the message, so the screen is restored by the time the
                // refusal is read.
                Paso(EPasoPago::Interrumpida);
                ShowMessage(credito.Mensaje);
                return false;
            }
            diasCredito_ = credito.DiasCredito;
        }
        const std::optional<bool> capturadas = CantidadesCapturadas();
        // Returning true after a failed check still sends the Final step; only a missing
        // connection or refused credit leaves it out.
        if (!capturadas || !*capturadas)
            return true;
        // Payment forms matter only when a payment is taken now; a sale left wholly on credit may
        // have none.
        if (c_.AplicarPago && !CamposConImporte())
            return true;
        if (!ConCliente())
            return true;
        ComprobadoCredito();
        if (const std::optional<int> id = Guardar())
            Terminar(*id, c_.AplicarPago);
        return true;
    }

    // Payments on a credit sale opened from the history.
    void PagoSobreCredito()
    {
        const std::optional<bool> capturadas = CantidadesCapturadas();
        if (!capturadas || !*capturadas || !CamposConImporte())
            return;
        ComprobadoCredito();
        const TVentaGuardada pago = s_.AgregarPagoCredito(c_, saldo_);
        if (!pago.Guardada) {
            Paso(EPasoPago::SoloRestaurar);
            return;
        }
        TPasoPago p;
        p.IdVenta = pago.IdVenta;
        // The balance from the checks decides whether payments go on, while the new total comes
        // from the stored payment.
        if (saldo_ > 0) {
            p.Paso = EPasoPago::PagoCreditoParcial;
            p.IdVentaCredito = pago.IdVenta;
            p.NuevoTotal = pago.Saldo;
            // Must run before SaldoPorPagar is filled below, so the screen gets the stored
            // balance: if the sale still owes 40, both NuevoTotal and SaldoPorPagar are 40.
            saldo_ = Redondear(pago.Saldo, c_.Cobro.Decimales, ModoRedondeo::MitadAlejandoseDeCero);
        } else
            p.Paso = EPasoPago::Completada;
        p.SaldoPorPagar = saldo_;
        pantalla_(p);
    }
};

}

void EjecutarVenta(
    const TCapturaPago& Captura, const TServiciosPago& Servicios, const TPantallaPago& Pantalla)
{
    EscribirLogOperaciones(QStringLiteral("Se efectuó el pago de la venta"));
    // Ejecutar also returns true after a failed check, so this entry marks that the final step was
    // reached, not that a sale was stored.
    if (TEjecucion(Captura, Servicios, Pantalla).Ejecutar())
        EscribirLogOperaciones(QStringLiteral("Se terminó de efectuar el pago de la venta"));
}
