// The payment modal's execution: the capture copied for the worker, the worker, and each step of
// the execution applied to the screen.
#include "cashoffice/ImporteEnCaja.h"
#include "core/Sesion.h"
#include "sales/MonedaVenta.h"
#include "screens/ModalCatalogoDinamico.h"

#include "core/Logs.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Redondeo.h"
#include "platform/ui/HiloPrincipal.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ImprimirTicketVenta.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Counts the characters after the first point of the mask: "#,##0.00" has 8 characters and its
// point at index 5, so 8 - 5 - 1 = 2. A mask without a point gives 0.
int DecimalesDeMascara(const QString& mascara)
{
    const qsizetype punto = mascara.indexOf(u'.');
    return punto < 0 ? 0 : static_cast<int>(mascara.size() - punto - 1);
}

// Gathers the total, currency and formats the payment sums need. The rate is 1 when the sale is in
// the base currency or when its stored rate is zero or negative, so the result always carries a
// rate above zero.
TCobroVenta CobroActual(const TVentaEnCurso& venta, bool contado)
{
    TCobroVenta cobro;
    cobro.Total = venta.ImporteCobrarVenta;
    cobro.ValorTipoCambio
        = venta.MonedaVenta.Clave == Sesion().MonedaBase().Clave || venta.ValorTipoCambioVenta <= 0
        ? 1
        : venta.ValorTipoCambioVenta;
    cobro.MonedaBase = Sesion().MonedaBase().Clave;
    cobro.Decimales = DecimalesDeMascara(Sesion().MascaraNumero());
    cobro.MascaraMoneda = Sesion().MascaraMoneda();
    cobro.MascaraNumero = Sesion().MascaraNumero();
    cobro.Contado = contado;
    return cobro;
}

// The typed rows; a row's currency is its amount box's name less "edtCat" and the row number.
AFilaPago FilasActuales(const TComponentesFormaPago& c, bool conTipoCambio)
{
    // Rows without an amount box are skipped, so the result can be shorter than c.Importes and a
    // position in it is not a row number.
    AFilaPago filas;
    for (int i = 0; i < c.Importes.size(); ++i) {
        if (!c.Importes[i])
            continue;
        TFilaPago fila;
        fila.FormaPago = c.NombresFormaPago.value(i);
        // In "edtCat12USD", row 12, the prefix takes 6 characters and the number 2, so the text
        // from position 8 on is "USD". The box names must keep this shape, with the row's own
        // index in them.
        fila.Moneda = c.Importes[i]->objectName().mid(
            QStringLiteral("edtCat").size() + QString::number(i).size());
        fila.Texto = c.Importes[i]->text();
        // Only foreign rows look up a rate; a row in the base currency keeps the default of
        // TFilaPago.
        if (conTipoCambio && fila.Moneda != Sesion().MonedaBase().Clave)
            fila.TipoCambio = LNTiposCambios::ObtenerValorTipoCambioPorClave(fila.Moneda);
        filas.push_back(fila);
    }
    return filas;
}

// The rows as the sale records store them; a form's reference is the one named after it.
APagoCapturado PagosPorGuardar(const TComponentesFormaPago& c, const AFilaPago& Filas)
{
    APagoCapturado pagos;
    for (const TFilaPago& fila : Filas) {
        TPagoCapturado pago { fila.FormaPago, fila.Moneda, fila.Texto, {} };
        // The match is on the exact text "Referencia " plus the form's name. When there is none,
        // or its box does not exist, the payment is stored with an empty reference.
        const qsizetype j = c.NombresReferencia.indexOf("Referencia " + fila.FormaPago);
        if (j >= 0 && j < c.Referencias.size() && c.Referencias[j])
            pago.Referencia = c.Referencias[j]->text();
        pagos.push_back(pago);
    }
    return pagos;
}

}

// Reads the controls, the session and the sale in one go, so that the worker gets a copy and has
// no need to touch widgets, which Qt allows only on the main thread.
TCapturaPago TModalCatalogoDinamico::CapturaActual() const
{
    TCapturaPago c;
    const TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    c.Venta = VentaEnCaptura(venta_, ganchos.ImpuestosVenta(), ganchos.ObservacionesVenta());
    // The combo's index is cast straight to ETipoPago, so the order of its entries must follow the
    // values of that type.
    c.TipoPago = static_cast<ETipoPago>(cmbTipoPagoEjecutaVenta->currentIndex());
    c.Cobro = CobroActual(venta_, c.TipoPago == ETipoPago::Contado);
    c.Pagos = FilasActuales(componentesFormaPago_, true);
    c.AplicarPago = chbxAplicarPagoEjecutaVenta->isChecked();
    // VentaEnCaptura replaces c.Venta as a whole, so the payment's own values are written over it
    // afterwards. Its Pagos are derived from c.Pagos, which must be filled by then.
    c.Venta.Total = venta_.ImporteCobrarVenta;
    c.Venta.Credito = c.TipoPago == ETipoPago::Credito;
    c.Venta.AplicarPago = c.AplicarPago;
    c.Venta.Pagos = PagosPorGuardar(componentesFormaPago_, c.Pagos);
    c.Venta.SaldoPorPagar = SaldoPorPagar;
    c.FechaPago = deFechaPagoEfectuaVenta->date().startOfDay();
    c.Cliente = caja_->edtClienteSeleccionado->text();
    c.VentaDescuentoTotal = ventaDescuentoCompleto_;
    c.SaldoPorPagar = SaldoPorPagar;
    c.IdVentaEnEspera = venta_.IdVentaEnEspera;
    c.IdVentaMostrada = venta_.IdVentaMostrada;
    c.IdVentaCredito = idVentaCredito_;
    c.IdEmpresa = Sesion().IdEmpresaActual();
    c.IdModoEmpresa = Sesion().TipoEmpresa();
    c.LoginSinConexion = Sesion().LoginSinConexion();
    return c;
}

// Starts one execution: the buttons go busy, the screen is copied, and the worker runs
// EjecutarVenta with that copy. Each step it reports is passed to AplicarPaso on the main thread,
// which is where the buttons come back.
void TModalCatalogoDinamico::spdbtnEejcutaVentaCatalogoDinamicoClick()
{
    // Its keyboard twin stays focusable after the sale is done; Aceptar is disabled then.
    if (ejecucion_.EnCurso() || !spdbtnEejcutaVentaCatalogoDinamico->isEnabled())
        return;
    Ocupado();
    const TCapturaPago captura = CapturaActual();
    const TServiciosPago servicios = Servicios;
    // The capture and the services are held by value because the closure runs on the worker and
    // can outlive this call and its locals.
    ejecucion_.Iniciar([this, captura, servicios] {
        EjecutarVenta(captura, servicios, [this](const TPasoPago& paso) {
            EjecutarEnHiloPrincipal([this, &paso] { AplicarPaso(paso); });
        });
    });
}

// Types the whole amount into the row of the default payment form and then goes through the same
// click as Aceptar, so the sale passes the same checks. The running execution is tested first, so
// that the amount is not changed under it.
void TModalCatalogoDinamico::spdbtnPagoAutomaticoClick()
{
    if (ejecucion_.EnCurso())
        return;
    const TComponentesFormaPago& c = componentesFormaPago_;
    const int fila = c.IndiceFormaPagoDefault;
    if (fila < 0 || fila >= c.Importes.size() || !c.Importes[fila])
        return;
    QLineEdit* importe = c.Importes[fila];
    // Same name rule as in FilasActuales: the currency is what follows "edtCat" and the row
    // number.
    const QString moneda
        = importe->objectName().mid(QStringLiteral("edtCat").size() + QString::number(fila).size());
    double a = RedondearDecimalesEmpresa(venta_.ImporteCobrarVenta);
    // The amount is used as it stands only when both the row and the sale are in the base
    // currency. If either one is foreign, it is converted to the row's currency.
    if (moneda != Sesion().MonedaBase().Clave
        || venta_.MonedaVenta.Clave != Sesion().MonedaBase().Clave)
        a = MonedaVenta::ConvertirImporteVentaAMoneda(venta_, moneda, a);
    // Rounded half away from zero to the decimals of the number mask: with two decimals, 10.125 is
    // typed as "10.13". The 'f' format writes neither thousands separators nor an exponent.
    importe->setText(QString::number(Redondear(a, DecimalesDeMascara(Sesion().MascaraNumero()),
                                         ModoRedondeo::MitadAlejandoseDeCero),
        'f', DecimalesDeMascara(Sesion().MascaraNumero())));
    spdbtnEejcutaVentaCatalogoDinamicoClick();
}

// Works out again what is left and the change from the rows as typed. It uses CobroActual and
// FilasActuales like the capture does, so the figures shown start from the same inputs as the
// execution.
void TModalCatalogoDinamico::MostrarRestante()
{
    // Every index other than 2 counts as "contado" here, including -1 when nothing is selected.
    const bool contado = cmbTipoPagoEjecutaVenta->currentIndex() != 2;
    const TCobroVenta cobro = CobroActual(venta_, contado);
    try {
        const TSumaPagos suma
            = SumarPagos(cobro, SaldoPorPagar, FilasActuales(componentesFormaPago_, true));
        lblImporteRestante->setText(TextoDinero(Sesion().MascaraMoneda(), ImporteRestante(suma)));
        // The sign of CambioADar is turned before formatting. An empty text means no change to
        // show, and the label then gets the same "$0" that AbrirPagoCredito starts with.
        const QString cambio = TextoCambio(cobro, -CambioADar(suma));
        lblTotalCambioVenta->setText(cambio.isEmpty() ? QStringLiteral("$0") : cambio);
    } catch (const EConvertError&) {
        // A half-typed amount ("1.2.") shows nothing new until it reads as a number.
    }
}

void TModalCatalogoDinamico::Mensaje(const QString& Texto, bool Exito)
{
    lblInformacionVentanaEjecutaVenta->setText(Texto);
    if (Exito)
        AplicarEstiloMensajeExito(lblInformacionVentanaEjecutaVenta);
    else
        AplicarEstiloMensajeError(lblInformacionVentanaEjecutaVenta);
    lytMensajeGeneralEjecutaVenta->show();
}

// Swaps each button for the label that stands in its place. Aceptar is disabled as well as hidden,
// because its click handler tests the enabled state to turn away the keyboard twin.
void TModalCatalogoDinamico::Ocupado()
{
    spdbtnEejcutaVentaCatalogoDinamico->setEnabled(false);
    for (QWidget* boton : { static_cast<QWidget*>(spdbtnEejcutaVentaCatalogoDinamico),
             static_cast<QWidget*>(spdbtnCancelaEjecutaVentaCatalogoDinamico),
             static_cast<QWidget*>(spdbtnPagoAutomatico) })
        boton->hide();
    for (QLabel* etiqueta : { lblEjecutaVentaCatalogoDinamico,
             lblCancelaEjecutaVentaCatalogoDinamico, lblPagoAutomatico })
        etiqueta->show();
}

// The reverse of Ocupado. It enables Aceptar only; the cancel and automatic buttons are shown but
// keep whatever enabled state they had.
void TModalCatalogoDinamico::RestaurarBotones()
{
    spdbtnEejcutaVentaCatalogoDinamico->setEnabled(true);
    for (QWidget* boton : { static_cast<QWidget*>(spdbtnEejcutaVentaCatalogoDinamico),
             static_cast<QWidget*>(spdbtnCancelaEjecutaVentaCatalogoDinamico),
             static_cast<QWidget*>(spdbtnPagoAutomatico) })
        boton->show();
    for (QLabel* etiqueta : { lblEjecutaVentaCatalogoDinamico,
             lblCancelaEjecutaVentaCatalogoDinamico, lblPagoAutomatico })
        etiqueta->hide();
}

// Maps each step reported by the worker to the screen. Steps that stop the execution before the
// sale is stored show their reason and give the buttons back, so the user can correct the capture
// and try again.
void TModalCatalogoDinamico::AplicarPaso(const TPasoPago& Paso)
{
    // Taken from every step before the switch, so each step must carry the current balance.
    // CreditoParcial rebuilds the rows and must find it already updated.
    SaldoPorPagar = Paso.SaldoPorPagar;
    switch (Paso.Paso) {
    case EPasoPago::ChecksFallidos:
        Mensaje(Paso.Mensaje, false);
        RestaurarBotones();
        break;
    case EPasoPago::FaltaCliente:
        Mensaje(QStringLiteral("Indique un cliente"), false);
        RestaurarBotones();
        break;
    case EPasoPago::FaltanImportes:
        Mensaje(QStringLiteral("Debe seleccionar al menos una forma de pago"), false);
        RestaurarBotones();
        break;
    case EPasoPago::Comprobado:
        // An empty change leaves the label as MostrarRestante last wrote it, while an empty
        // remainder hides its panel.
        if (!Paso.Cambio.isEmpty())
            lblTotalCambioVenta->setText(Paso.Cambio);
        lblMensajesRestantesCredito->setText(Paso.Resta);
        lytMensajesRestantesCredito->setVisible(!Paso.Resta.isEmpty());
        break;
    case EPasoPago::AntesDeGuardar:
        lytMensajeGeneralEjecutaVenta->hide();
        caja_->spdbtnBuscaClientesModal->setEnabled(false);
        break;
    case EPasoPago::Imprimir:
        // Stored as a pair with the sale id first, because DiasCreditoDe on the next line finds
        // the days by that id.
        venta_.DiasCreditoVenta = { Paso.IdVenta, Paso.DiasCredito };
        ImprimirTicketVenta(venta_.IdVentaActual, venta_.DiasCreditoDe(venta_.IdVentaActual));
        break;
    case EPasoPago::VentasPendientes:
        MostrarAvisoVentasPendientes();
        break;
    case EPasoPago::Completada:
        Completada();
        break;
    case EPasoPago::PagoCreditoParcial:
        CreditoParcial(Paso);
        break;
    // Both give the buttons back and leave any message already on the screen.
    case EPasoPago::SoloRestaurar:
    case EPasoPago::Interrumpida:
        RestaurarBotones();
        break;
    case EPasoPago::Final:
        Final();
        break;
    }
}

// Leaves Aceptar off, with its label in its place, so the finished sale cannot be executed again
// from here. The text shown is also a signal: Final looks for it to decide whether to close the
// modal.
void TModalCatalogoDinamico::Completada()
{
    // Both credit ids are cleared so that a later capture is not taken as one more payment on this
    // sale.
    idVentaCredito_ = 0;
    venta_.IdVentaCreditoPorPagar = 0;
    spdbtnEejcutaVentaCatalogoDinamico->setEnabled(false);
    spdbtnEejcutaVentaCatalogoDinamico->hide();
    lblEjecutaVentaCatalogoDinamico->show();
    Ganchos.VentaCompletada();
    Mensaje(QStringLiteral("Venta ejecutada correctamente"), true);
    venta_.VentaEjecutada = true;
    spdbtnIrAImprimirRecibo->setEnabled(true);
}

// The credit sale still has a balance, so the modal stays open for the next payment. The id kept
// here reaches the next CapturaActual as IdVentaCredito, which ties that payment to the same sale.
void TModalCatalogoDinamico::CreditoParcial(const TPasoPago& Paso)
{
    idVentaCredito_ = Paso.IdVentaCredito;
    venta_.IdVentaCreditoPorPagar = Paso.IdVentaCredito;
    // A new total of zero or less means none was given, and the amount on the screen stays.
    if (Paso.NuevoTotal > 0) {
        venta_.ImporteCobrarVenta = Paso.NuevoTotal;
        lblDatoImporteTotalFinalizaCompra->setText(
            FormatFloat(Sesion().MascaraNumero(), Paso.NuevoTotal));
    }
    // Comes after the new total and balance are in place, so that the rebuilt rows start from
    // them.
    GenerarFilas();
    RestaurarBotones();
    cmbTipoPagoEjecutaVenta->setEnabled(false);
    chbxAplicarPagoEjecutaVenta->setEnabled(false);
    deFechaPagoEfectuaVenta->setEnabled(false);
    Mensaje(QStringLiteral("Puede continuar registrando pagos a la venta"), false);
}

// Brings back the cancel and automatic buttons but not Aceptar, which stays as the earlier step
// left it: off after Completada, on again after RestaurarBotones.
void TModalCatalogoDinamico::Final()
{
    for (QWidget* boton : { static_cast<QWidget*>(spdbtnCancelaEjecutaVentaCatalogoDinamico),
             static_cast<QWidget*>(spdbtnPagoAutomatico) })
        boton->show();
    lblCancelaEjecutaVentaCatalogoDinamico->hide();
    lblPagoAutomatico->hide();
    // The text must match the one Completada writes; changing only one of them would leave the
    // modal open after a sale. After a partial payment the label holds another text, so the modal
    // stays.
    if (lblInformacionVentanaEjecutaVenta->text().contains("Venta ejecutada correctamente"))
        spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
}

// The next sale is started first, then the executed flag is cleared, and the cash check comes
// last, once the screen is ready. Hooks are tested before the call because an empty std::function
// throws when called.
void TModalCatalogoDinamico::ReiniciarVentaTrasPago()
{
    if (Ganchos.NuevaVentaTrasPago)
        Ganchos.NuevaVentaTrasPago();
    venta_.VentaEjecutada = false;
    // The return ends the method, so a cash gate, when set, replaces the drawer check below.
    if (Ganchos.RevisarCaja)
        return Ganchos.RevisarCaja();
    try {
        CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
    } catch (const std::exception& e) {
        // The payment is already done, so a failure of the drawer check is only logged.
        EscribirLogExcepciones(NombreClase(e) + " " + MensajeDe(e));
    }
}
