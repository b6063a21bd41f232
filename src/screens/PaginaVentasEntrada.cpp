/*
 * Turns scanned codes and manual entries into sale lines and shows the outcome. The handlers
 * gather the page's state with Entrada(), pass it to captura_, and hand the TResultadoCaptura they
 * get back to Mostrar, which places the message, carries out the action, empties or closes the
 * entry and finally moves the focus. A result that asks to choose among products skips Mostrar and
 * opens the choice instead. The modified flag of the price edit is shared state: it separates a
 * price the cashier typed from a proposed one, and the code that rewrites the price has to keep it
 * right.
 */
#include "core/Sesion.h"
#include "screens/PaginaVentas.h"

#include "core/Logs.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Mensajes.h"
#include "sales/CapturaVenta.h"
#include "sales/LineaVenta.h"
#include "sales/ModeloDatosVenta.h"
#include "screens/BasculaVentas.h"
#include "screens/DialogosGerente.h"
#include "screens/PanelClaveGerente.h"
#include "screens/RejillaVenta.h"
#include "screens/VaciarCodigo.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <initializer_list>
#include <vector>

namespace {

// Clears the fields that hold text: clearing an empty one still signals its cursor and
// selection, on every scanned code.
void VaciarCampos(std::initializer_list<QLineEdit*> campos)
{
    for (QLineEdit* campo : campos)
        if (!campo->text().isEmpty())
            campo->clear();
}

// The quantity of each line: what tells the line a scan touched, without copying the lines.
std::vector<double> Cantidades(const ALineaVenta& Lineas)
{
    std::vector<double> cantidades;
    cantidades.reserve(Lineas.size());
    for (const TLineaVenta& linea : Lineas)
        cantidades.push_back(linea.Detalle.Cantidad);
    return cantidades;
}

// The row a scan added or whose quantity it raised; -1 when none changed.
int FilaCambiada(const std::vector<double>& Antes, const ALineaVenta& Despues)
{
    // Lines are compared by position and the first difference wins. From {1, 2} to {1, 3} the
    // answer is row 1; from {1, 2} to {1, 2, 1} it is row 2, the added one.
    for (size_t i = 0; i < Despues.size(); ++i)
        if (i >= Antes.size() || Antes[i] != Despues[i].Detalle.Cantidad)
            return int(i);
    return -1;
}

}

TEntradaVenta TPaginaVentas::Entrada() const
{
    // A snapshot of the controls at the time of the call; callers ask for a new one when the
    // customer or another field may have changed.
    TEntradaVenta entrada;
    entrada.HayCliente = !CajaClienteVenta->edtClienteSeleccionado->text().isEmpty();
    // List numbers start at 1 while combo rows start at 0.
    entrada.ListaPrecios = CajaClienteVenta->cbListaPrecios->currentIndex() + 1;
    entrada.Observaciones = memObservacionesDetalleVenta->toPlainText();
    entrada.UsarBascula = Bascula->UsarBascula();
    entrada.LecturaBascula = Bascula->edtBascula->text().trimmed();
    entrada.Folio = lblFolioVenta->text();
    return entrada;
}

void TPaginaVentas::Mostrar(const TResultadoCaptura& Resultado)
{
    // The order of the steps in this method matters: the message is placed first, the action may
    // then clear or refill the same fields, and the focus is settled last.
    if (Resultado.VaciarCodigo)
        VaciarCodigo(edtCodigoEscaner);
    switch (Resultado.Destino) {
    case TDestinoMensaje::ErrorCodigo:
        lblErrorCodigoCaptura->setText(Resultado.Mensaje);
        break;
    case TDestinoMensaje::InfoProducto:
        lblInfoProductoEncontrado->setText(Resultado.Mensaje);
        break;
    case TDestinoMensaje::ErrorEInfo:
        lblErrorCodigoCaptura->setText(Resultado.Mensaje);
        lblInfoProductoEncontrado->setText(Resultado.Mensaje);
        break;
    case TDestinoMensaje::Caja:
        ShowMessage(Resultado.Mensaje);
        break;
    case TDestinoMensaje::Ninguno:
        break;
    }
    switch (Resultado.Accion) {
    case TAccionCaptura::Agregada:
        DespuesDeAgregar();
        break;
    case TAccionCaptura::Preparada:
        // The product label is cleared even if a message was just put there; a prepared product
        // shows in the entry fields instead.
        lblInfoProductoEncontrado->clear();
        edtElementoABuscar->setText(Resultado.Codigo);
        edtCantidadProducto->setText(Resultado.Cantidad);
        // Resets the unit selection and sets its factor for this product. The price is written
        // afterwards exactly as the result gives it, and setText leaves it unmodified, so it does
        // not pass for a typed one.
        PrepararUnidadesProducto(Resultado.Codigo);
        edtPrecioManual->setText(Resultado.Precio);
        edtCantidadProducto->setFocus();
        break;
    case TAccionCaptura::BuscarProducto:
        AbrirBusqueda();
        break;
    case TAccionCaptura::ClaveGerente:
        AbrirClaveEliminarDetalle();
        break;
    default:
        break;
    }
    if (Resultado.VaciarEntrada)
        VaciarEntradaManual();
    if (Resultado.CerrarManual)
        CerrarEntradaManual();
    // Runs last because CerrarEntradaManual and DespuesDeAgregar also move the focus.
    // TEditCaptura::Ninguno leaves it where they put it.
    Enfocar(Resultado.Enfocar);
}

void TPaginaVentas::VaciarEntradaManual()
{
    VaciarCampos({ edtElementoABuscar, edtCantidadProducto, edtPrecioManual });
}

// The manual entry ready for the next product.
void TPaginaVentas::CerrarEntradaManual()
{
    memObservacionesDetalleVenta->clear();
    lblInfoProductoEncontrado->clear();
    VaciarEntradaManual();
    edtPrecioManual->setModified(false);
    layUnidadMedidaProducto->hide();
    lblClaveUnidadProducto->clear();
    // The notes take back the room the unit choice took from them.
    Layout70->setMinimumHeight(0);
    // Zero and QWIDGETSIZE_MAX are Qt's defaults, so this lifts the height limits altogether.
    Layout70->setMaximumHeight(QWIDGETSIZE_MAX);
    edtElementoABuscar->setFocus();
}

void TPaginaVentas::ClearEditButton18Click()
{
    CerrarEntradaManual();
}

void TPaginaVentas::edtPrecioManualChange()
{
    const QString texto = edtPrecioManual->text();
    // Only a price the cashier typed; a proposed one is already shown with the mask.
    if (!edtPrecioManual->isEnabled() || !edtPrecioManual->isModified() || texto.isEmpty())
        return;
    bool leido = false;
    // The currency sign and the thousands commas go before the conversion: "$1,234.50" is read as
    // 1234.5. Text that is still no number, such as "12a", stays as typed.
    const double precio = QString(texto).remove(u'$').remove(u',').toDouble(&leido);
    if (!leido)
        return;
    edtPrecioManual->setText(FormatFloat(Sesion().MascaraMoneda(), precio).remove(u' '));
    // setText resets the modified flag. Without setting it again, spdbtnAgregarProductoClick would
    // send the cashier's price as one that was not edited.
    edtPrecioManual->setModified(true);
}

void TPaginaVentas::Enfocar(TEditCaptura Edit)
{
    switch (Edit) {
    case TEditCaptura::Cliente:
        CajaClienteVenta->edtClienteSeleccionado->setFocus();
        break;
    case TEditCaptura::Producto:
        edtElementoABuscar->setFocus();
        break;
    case TEditCaptura::Cantidad:
        edtCantidadProducto->setFocus();
        break;
    case TEditCaptura::Ninguno:
        break;
    }
}

// The buttons a sale with lines offers, and the code edit ready for the next code.
void TPaginaVentas::DespuesDeAgregar()
{
    // Without lines there is nothing to complete or delete, so the buttons and the status stay as
    // they are.
    if (captura_->Modelo().rowCount() == 0)
        return;
    lblEstatusVenta->setText("ABIERTO");
    FijarTipoCambioVenta();
    ConfirmarVenta.Habilitar(true);
    btnFocusEfectuarVenta->setEnabled(true);
    EliminarHabilitado(true);
    layFocusCodigo->show();
    VaciarCodigo(edtCodigoEscaner);
    // The focus moves only on the scanner tab, so that the manual tab keeps its own focus.
    if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
}

void TPaginaVentas::edtCodigoEscanerExit()
{
    const QString codigo = edtCodigoEscaner->text();
    if (codigo.isEmpty())
        return;
    lblErrorCodigoCaptura->clear();
    // Taken before EntradaCodigo changes the model, since FilaCambiada needs the earlier
    // quantities to find the touched row.
    const std::vector<double> antes = Cantidades(captura_->Modelo().Lineas());
    const TResultadoCaptura resultado = captura_->EntradaCodigo(codigo, Entrada());
    // Several products share this code. The scan ends here, with no message and no row selected,
    // and the choice takes over with the candidates.
    if (resultado.Accion == TAccionCaptura::ElegirProducto) {
        MostrarProductosMismoCodigoVenta(codigo, resultado.Candidatos);
        return;
    }
    Mostrar(resultado);
    // A refused code goes, so that the next scan is not appended to it; without a customer it
    // stays to be read once he is chosen.
    if (resultado.Accion == TAccionCaptura::Mensaje && Entrada().HayCliente)
        VaciarCodigo(edtCodigoEscaner);
    // The edit has just lost the focus; taking it back lets the cashier scan again right after an
    // error.
    if (resultado.Destino == TDestinoMensaje::ErrorCodigo)
        edtCodigoEscaner->setFocus();
    // The line just scanned is the one the line actions (promotions, discount) work on.
    if (const int fila = FilaCambiada(antes, captura_->Modelo().Lineas()); fila >= 0)
        strgrdDatosVenta->selectRow(fila);
}

void TPaginaVentas::edtElementoABuscarExit()
{
    const QString codigo = edtElementoABuscar->text().trimmed();
    // While the article search is open, leaving the edit does not count as entering the product.
    if (codigo.isEmpty() || trectBusquedaArticulo->isVisible())
        return;
    const TResultadoCaptura resultado = captura_->InsertaProducto(codigo, Entrada());
    if (resultado.Accion == TAccionCaptura::ElegirProducto) {
        // Emptied before the choice opens, so a later exit from this edit finds no code and does
        // not insert the product again. The choice still gets the code from the local copy.
        edtElementoABuscar->clear();
        MostrarProductosMismoCodigoVenta(codigo, resultado.Candidatos);
        return;
    }
    Mostrar(resultado);
}

void TPaginaVentas::spdbtnAgregarProductoClick()
{
    TEntradaManual entrada;
    // Copies the common fields into the base part of the manual entry; the fields particular to it
    // are filled below.
    static_cast<TEntradaVenta&>(entrada) = Entrada();
    entrada.Codigo = edtElementoABuscar->text().trimmed();
    entrada.Cantidad = edtCantidadProducto->text();
    entrada.Precio = edtPrecioManual->text();
    // Tells the capture whether the price was typed by the cashier or proposed by the page.
    entrada.PrecioEditado = edtPrecioManual->isModified();
    // The unit key goes along only when the unit choice was offered for this product; otherwise it
    // stays empty.
    if (!layUnidadMedidaProducto->isHidden())
        entrada.ClaveUnidad = lblClaveUnidadProducto->text();
    Mostrar(captura_->AgregarProductoVenta(entrada));
}

void TPaginaVentas::trectCodigosClick()
{
    // Sets the button checked even when it already was, so a second click on the current tab does
    // not leave it unchecked.
    trectCodigos->setChecked(true);
    TabControl2->setCurrentWidget(tbitemCodigoEscaner);
    lblErrorCodigoCaptura->clear();
    lblInfoProductoEncontrado->clear();
    VaciarCodigo(edtCodigoEscaner);
    EnfocarCaptura();
}

void TPaginaVentas::trectmanualClick()
{
    trectmanual->setChecked(true);
    TabControl2->setCurrentWidget(tbitemManual);
    lblErrorCodigoCaptura->clear();
    lblInfoProductoEncontrado->clear();
    VaciarEntradaManual();
    memObservacionesDetalleVenta->clear();
    EnfocarCaptura();
}

void TPaginaVentas::EnfocarCaptura()
{
    // The customer comes first: while none is shown the focus goes there, whichever tab is open.
    // After that it goes to the code edit of the current tab.
    if (CajaClienteVenta->edtClienteSeleccionado->text().isEmpty())
        CajaClienteVenta->edtClienteSeleccionado->setFocus();
    else if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
    else
        edtElementoABuscar->setFocus();
}

// The manager-key dialog with its line-deletion accept in place of the plain one.
void TPaginaVentas::AbrirClaveEliminarDetalle()
{
    TDialogosGerente* dialogos = frmTovanel->DialogosGerente;
    // Set before the dialog opens, since the accept button shown below stands for this deletion
    // and not for plain manager access.
    dialogos->EliminarDetalles = [this] { EliminarDetallesAutorizados(); };
    dialogos->trectModoGerente->RectanguloAceptar->hide();
    dialogos->trectModoGerente->RectanguloAceptarEliminar->show();
    dialogos->spdbtnModoGerenteClick();
}
