/*
 * Builds the callbacks through which a payment checks, stores and uploads a sale. Both storing
 * paths copy the captured sale, replace its balance, hand it to LNPedidos and reduce the reply to
 * a TVentaGuardada. The upload goes through a hook shared by the whole program.
 */
#include "screens/ServiciosPagoVenta.h"

#include "core/login/LNConfiguracion.h"
#include "platform/net/Internet.h"
#include "sales/CreditoCliente.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"

namespace {

// The sale snapshot with the balance the checks left.
TVentaPorGuardar VentaConSaldo(const TCapturaPago& Captura, double SaldoPorPagar)
{
    TVentaPorGuardar venta = Captura.Venta;
    venta.SaldoPorPagar = SaldoPorPagar;
    return venta;
}

TVentaGuardada Resultado(const TRespuesta& Respuesta, int IdVenta)
{
    // A reply id of 0 means success. The balance starts at 0 and only AgregarPagoCredito fills it
    // in.
    return { Respuesta.IdRespuesta == 0, IdVenta, 0 };
}

TVentaGuardada GuardarVenta(
    const TCapturaPago& Captura, double SaldoPorPagar, TVentaEnCurso& EnCurso)
{
    const TVentaPorGuardar venta = VentaConSaldo(Captura, SaldoPorPagar);
    // A waiting sale is updated only if no credit sale is being paid: ids 7 and 0 update it, while
    // 7 and 12 go to GeneraVenta.
    const bool enEspera = venta.IdVentaEnEspera > 0 && venta.IdVentaCreditoPorPagar == 0;
    const TRespuesta r = enEspera ? LNPedidos::ActualizarVentaEnEspera(2, venta, EnCurso)
                                  : LNPedidos::GeneraVenta(venta, EnCurso);
    return Resultado(r, r.ValorRespuesta.toInt());
}

TVentaGuardada AgregarPagoCredito(
    const TCapturaPago& Captura, double SaldoPorPagar, TVentaEnCurso& EnCurso)
{
    const int idVenta = Captura.IdVentaCredito;
    TVentaGuardada guardada = Resultado(
        LNPedidos::AgregarPagoCredito(idVenta, VentaConSaldo(Captura, SaldoPorPagar), EnCurso),
        idVenta);
    // The remaining balance is read after the payment is stored. On failure Saldo stays 0, so
    // check Guardada before relying on it.
    if (guardada.Guardada)
        guardada.Saldo = LNMovtos::ValidarVentaCreditoMultimoneda(idVenta);
    return guardada;
}

}

TGanchosEnvioVenta& GanchosEnvioVenta()
{
    static TGanchosEnvioVenta ganchos;
    return ganchos;
}

TServiciosPago ServiciosPagoVenta(TVentaEnCurso& Venta)
{
    TServiciosPago s;
    s.HayInternet = [] { return CheckInternet(); };
    s.ObtenerDiasCreditoCliente = &ObtenerDiasCreditoCliente;
    // The lambda keeps a reference to Venta, not a copy, so ids stored during the call land in the
    // caller's object.
    s.GuardarVenta = [&Venta](const TCapturaPago& Captura, double SaldoPorPagar) {
        return GuardarVenta(Captura, SaldoPorPagar, Venta);
    };
    s.AgregarPagoCredito = [&Venta](const TCapturaPago& Captura, double SaldoPorPagar) {
        return AgregarPagoCredito(Captura, SaldoPorPagar, Venta);
    };
    s.SincronizarAlVender = &LNConfiguracion::ObtenerConfigSincVentaAuto;
    // The sale goes up, then the local sales are reconciled with the central orders.
    s.EnviarVenta = [](int IdVenta) {
        // The hook is looked up at each upload, so one installed after these services were built
        // is still used.
        GanchosEnvioVenta().EnviarVentaGenerada(IdVenta);
        LNPedidos::ActualizarVentasDesconectado();
    };
    s.HayVentasPendientes = &LNPedidos::ValidarVentasPendientesEnviar;
    return s;
}
