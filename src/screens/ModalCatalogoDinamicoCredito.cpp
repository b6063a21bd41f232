// The payment modal opened for a payment on a stored credit sale picked in the sales list.
#include "core/Sesion.h"
#include "screens/ModalCatalogoDinamico.h"

#include "core/Logs.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"
#include "sales/VentaEnCurso.h"
#include "screens/VentanaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

// Lends the sale screen's working fields to the stored sale. The screen's currency, rate, amount
// and shown id, and the session's base currency, are set aside in ventaPantalla_ and overwritten,
// so the rows, the totals and CapturaActual work on the stored sale without knowing the
// difference. RestaurarVentaPantalla puts them back.
void TModalCatalogoDinamico::AbrirPagoCredito(int IdVenta)
{
    try {
        const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(IdVenta);
        // An order that comes back with id 0 counts as not found. Leaving here, before any field
        // is overwritten, keeps the screen's sale as it was.
        if (venta.IdPedido == 0)
            return;
        // Has to come before the assignments below; taken later, it would hold the stored sale's
        // values and the screen could not get its own back.
        ventaPantalla_ = TVentaPantalla { venta_.MonedaVenta, Sesion().MonedaBase(),
            venta_.ValorTipoCambioVenta, venta_.ImporteCobrarVenta, venta_.IdVentaMostrada };
        venta_.IdVentaMostrada = IdVenta;
        idVentaCredito_ = IdVenta;
        venta_.ImporteCobrarVenta = LNMovtos::ValidarVentaCreditoMultimoneda(IdVenta);
        venta_.MonedaVenta.Clave = venta.ClaveMoneda;
        venta_.MonedaVenta.IdMoneda = LNMonedas::ObtenerIdMonedaPorClave(venta.ClaveMoneda);
        venta_.MonedaVenta.DescripcionPlural
            = LNMonedas::ObtenerDescripcionPluralPorClave(venta.ClaveMoneda);
        venta_.ValorTipoCambioVenta = venta.ValorTipoCambio;
        // CobroActual and FilasActuales read the base currency from the session, so it must be the
        // one this sale was stored with for their comparisons and rates to hold.
        CambiarSesion().EstablecerMonedaBase(
            { LNMonedas::ObtenerIdMonedaPorClave(venta.ClaveMonedaBase), venta.ClaveMonedaBase,
                LNMonedas::ObtenerDescripcionPluralPorClave(venta.ClaveMonedaBase) });
        lytMensajeGeneralEjecutaVenta->hide();
        lytMensajesRestantesCredito->hide();
        ModalPagoAbierto = false;
        deFechaPagoEfectuaVenta->setDate(Hoy());
        // Type, payment switch and date are set and then locked: CapturaActual reads them from
        // these controls, so the capture is a credit sale with its payment applied today.
        cmbTipoPagoEjecutaVenta->setCurrentIndex(static_cast<int>(ETipoPago::Credito));
        cmbTipoPagoEjecutaVenta->setEnabled(false);
        deFechaPagoEfectuaVenta->setEnabled(false);
        chbxAplicarPagoEjecutaVenta->setChecked(true);
        chbxAplicarPagoEjecutaVenta->setText("Si");
        chbxAplicarPagoEjecutaVenta->setEnabled(false);
        lblTotalCambioVenta->setText("$0");
        RestaurarBotones();
        ventaDescuentoCompleto_ = false;
        // These captions read the currency codes replaced above, so they are set after the swap.
        Label24->setText("Saldo " + venta_.MonedaVenta.Clave + " : $");
        Label26->setText("Cambio " + Sesion().MonedaBase().Clave + " :");
        lblTituloRestante->setText("Resta " + Sesion().MonedaBase().Clave + " :");
        lblDatoImporteTotalFinalizaCompra->setText(
            FormatFloat(Sesion().MascaraNumero(), venta_.ImporteCobrarVenta));
        SaldoPorPagar = RedondearDecimalesEmpresa(venta_.ImporteCobrarVenta);
        ModalPagoAbierto = true;
        frmTovanel->MostrarModal(this);
        GenerarFilas();
        if (QWidget* primero = PrimerImporte())
            primero->setFocus();
        // Read after GenerarFilas, which rebuilds the rows. With a negative index there is no
        // default form and spdbtnPagoAutomaticoClick would do nothing, so its button is not
        // offered.
        recbtnPagoAutomatico->setVisible(componentesFormaPago_.IndiceFormaPagoDefault >= 0);
        GanchosVentaCliente().TeclasRapidasVentas(false);
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al mostrar la ventana de pago : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

// Does nothing unless a credit payment has set values aside. Emptying ventaPantalla_ at the end
// makes a second call harmless, as it cannot overwrite a newer sale with old values.
void TModalCatalogoDinamico::RestaurarVentaPantalla()
{
    if (!ventaPantalla_)
        return;
    venta_.MonedaVenta = ventaPantalla_->Venta;
    CambiarSesion().EstablecerMonedaBase(ventaPantalla_->Base);
    venta_.ValorTipoCambioVenta = ventaPantalla_->ValorTipoCambio;
    venta_.ImporteCobrarVenta = ventaPantalla_->ImporteCobrar;
    venta_.IdVentaMostrada = ventaPantalla_->IdVentaMostrada;
    // Back to 0 so that the next capture does not carry this credit sale's id.
    idVentaCredito_ = 0;
    ventaPantalla_.reset();
}
