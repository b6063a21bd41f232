/*
 * Shows the sale's exchange rate and lets it be edited, and ties the page to the exchange-rate
 * hooks. Those hooks turn off the payment modal while a rate is missing, and afterwards resume
 * either the product capture or the payment that was interrupted. One button serves both to begin
 * and to save an edit, with the visible icon as its state. A saved rate goes to the stored row
 * first and to Venta() only if that succeeds.
 */
#include "core/Sesion.h"
#include "sales/CDClientesVenta.h"
#include "sales/MonedaVenta.h"
#include "screens/PaginaVentas.h"

#include "masterdata/CDClientes.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/Mensajes.h"
#include "sales/VentaEnCurso.h"
#include "screens/ModalCapasCaracteristicas.h"

#include <QStackedWidget>

#include <optional>

namespace {

QString TextoTasa(double Valor)
{
    // Drops the commas the mask may add, so the text can be read back as a number: 1,234.50
    // becomes "1234.50".
    return FormatFloat(Sesion().MascaraNumero(), Valor).remove(',');
}

// Turns the conversion exception into an empty result, so the caller can tell unreadable text from
// a rate of 0.
std::optional<double> LeerTasa(const QString& Texto)
{
    try {
        return StrToFloat(Texto);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The payment modal can neither run nor cancel the sale while its currency has no rate.
void ApagarBotonesPago(TPaginaVentas* Ventas)
{
    Ventas->trectCatalogoDinamico->setEnabled(false);
    for (QWidget* boton : { Ventas->spdbtnEejcutaVentaCatalogoDinamico,
             Ventas->spdbtnCancelaEjecutaVentaCatalogoDinamico }) {
        boton->setEnabled(false);
        boton->hide();
    }
    Ventas->lblEjecutaVentaCatalogoDinamico->show();
    Ventas->lblCancelaEjecutaVentaCatalogoDinamico->show();
    Ventas->spdbtnPagoAutomatico->show();
    Ventas->lblPagoAutomatico->hide();
}
}

void TPaginaVentas::ConectarTipoCambio()
{
    TGanchosTipoCambio& ganchos = GanchosTipoCambio();
    ganchos.ApagarPago = [this] { ApagarBotonesPago(this); };
    ganchos.ReanudarProducto = [this] { ReanudarProductoTrasTipoCambio(); };
    ganchos.ReanudarPago = [this] { trectCatalogoDinamico->ReanudarTrasTipoCambio(); };
    ganchos.CancelarPago = [this] { trectCatalogoDinamico->CancelarTrasTipoCambio(); };
    connect(spdbtnEditarTipoCambioVenta, &QPushButton::clicked, this,
        [this] { spdbtnEditarTipoCambioVentaClick(); });
}

void TPaginaVentas::TomarMonedaCliente(int IdMoneda)
{
    MostrarTipoCambioVenta(MonedaVenta::ObtenerDatosMonedaCliente(Venta(), IdMoneda));
}

void TPaginaVentas::MostrarTipoCambioVenta(const TTipoCambioVentaMostrado& Mostrado)
{
    layTipoCambioVenta->setVisible(Mostrado.Visible);
    // Without a rate only the visibility changes; the box and the currency code keep their earlier
    // text.
    if (!Mostrado.ConTasa)
        return;
    edtTipoCambioVenta->setText(Mostrado.Texto);
    lblClaveTipoCambioVenta->setText(Mostrado.Clave);
}

void TPaginaVentas::MostrarClienteVenta(const TClienteVentaMostrado& Mostrado)
{
    MostrarTipoCambioVenta(Mostrado.TipoCambio);
    CajaClienteVenta->Mostrar(Mostrado);
}

// Repeats the step that was waiting for the rate. An open characteristics panel comes first, since
// it lies over either tab; after that the current tab tells manual entry from the scanner.
void TPaginaVentas::ReanudarProductoTrasTipoCambio()
{
    if (!recCapasCaracteristicas->isHidden())
        recCapasCaracteristicas->spdbtnAceptarSeleccionClick();
    else if (TabControl2->currentWidget() == tbitemManual)
        spdbtnAgregarProductoClick();
    else
        edtCodigoEscanerExit();
}

void TPaginaVentas::spdbtnEditarTipoCambioVentaClick()
{
    // The edit icon still showing means no edit has begun, so this click only opens the box and
    // swaps the icons. The next click saves.
    if (!imgEditarTipoCambioVenta->isHidden()) {
        edtTipoCambioVenta->setEnabled(true);
        edtTipoCambioVenta->setFocus();
        imgEditarTipoCambioVenta->hide();
        imgGuardarTipoCambioVenta->show();
        return;
    }
    const QString texto = edtTipoCambioVenta->text().trimmed();
    // An empty box saves nothing and stays open for editing, as does an unreadable value once the
    // old rate has been put back.
    if (texto.isEmpty())
        return;
    const std::optional<double> valor = LeerTasa(texto);
    if (!valor) {
        ShowMessage("Favor de ingresar un valor válido!");
        edtTipoCambioVenta->setText(TextoTasa(Venta().ValorTipoCambioVenta));
        return;
    }
    // The row keeps the company's decimals: a rate that rounds to the same one is no change.
    const double nuevo = RedondearDecimalesEmpresa(*valor);
    if (nuevo != RedondearDecimalesEmpresa(Venta().ValorTipoCambioVenta)) {
        const TRespuesta r
            = LNTiposCambios::ModificarValorTipoCambio(Venta().IdValorTipoCambioVenta, nuevo);
        // A nonzero answer means the row was not changed: its message is shown and the box returns
        // to the sale's rate. Editing ends in both cases.
        if (r.IdRespuesta != 0) {
            ShowMessage(r.MensajeRespuesta);
            edtTipoCambioVenta->setText(TextoTasa(Venta().ValorTipoCambioVenta));
        } else
            Venta().ValorTipoCambioVenta = nuevo;
    }
    TerminarEdicionTipoCambio();
    if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
    else
        edtElementoABuscar->setFocus();
}

void TPaginaVentas::TerminarEdicionTipoCambio()
{
    edtTipoCambioVenta->setEnabled(false);
    imgEditarTipoCambioVenta->show();
    imgGuardarTipoCambioVenta->hide();
}

// A sale with lines keeps its rate: the editor's button goes and an edit begun is undone.
void TPaginaVentas::FijarTipoCambioVenta()
{
    spdbtnEditarTipoCambioVenta->hide();
    // An enabled box is the sign of an edit in progress. This has to be tested before the next
    // call, which disables the box.
    if (edtTipoCambioVenta->isEnabled())
        edtTipoCambioVenta->setText(TextoTasa(Venta().ValorTipoCambioVenta));
    TerminarEdicionTipoCambio();
}
