/*
 * Puts a stored sale on the sales page, either open for more capture or shown for consultation.
 * The chosen id and status decide the route: "ABIERTO" goes through CargarVentaPorId and gets the
 * editing buttons back, while other statuses go through MostrarVentaConsultada, which locks them.
 * Both routes fill the same labels, edits and totals through MostrarVentaCargada. Failures are
 * shown to the user and logged, and the page then goes back to capture.
 */
#include "screens/PaginaVentas.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "sales/CDClientesVenta.h"
#include "sales/CargaVentaPantalla.h"
#include "screens/VentanaPrincipal.h"

#include <QPlainTextEdit>

namespace {

// The text is joined between the class name and the error message with no separator, so callers
// pass it with its own leading and trailing space.
void FalloCarga(const std::exception& e, const QString& texto)
{
    const QString mensaje = NombreClase(e) + texto + MensajeDe(e);
    ShowMessage(mensaje);
    EscribirLogExcepciones(mensaje);
}

}

void TPaginaVentas::CargarVentaSeleccionada(int IdVenta, const QString& Estatus)
{
    // This test comes before DejarVenta, so a call without a selected sale leaves the one on
    // screen as it was.
    if (IdVenta <= 0) {
        ShowMessage("Favor de seleccionar una venta");
        return;
    }
    try {
        EscribirLogOperaciones("Se seleccionó y cargo una venta en pantalla ventas");
        DejarVenta(true);
        lblEstatusVenta->setText(Estatus);
        if (Estatus == "ABIERTO")
            CargarVentaPorId(IdVenta);
        else
            MostrarVentaConsultada(IdVenta);
    } catch (const std::exception& e) {
        // Load errors of an open sale are already handled inside CargarVentaPorId; this catch
        // serves DejarVenta and the consulted sale.
        FalloCarga(e, " Error al obtener la venta seleccionada : ");
    }
    frmTovanel->TabControl1->setEnabled(true);
    EnfocarCaptura();
}

void TPaginaVentas::CargarVentaPorId(int IdVenta)
{
    try {
        // The leading :: picks the free function; without it the name would resolve to this
        // member.
        MostrarVentaCargada(::CargarVentaPorId(Captura(), IdVenta));
        HabilitarVentaAbierta();
    } catch (const std::exception& e) {
        FalloCarga(e, " Error al cargar la venta : ");
        // A sale that failed to load may be half shown, so it is left and a new one started. The
        // register check runs only if that hook has been set.
        DejarVenta(false);
        IniciarNuevaVenta();
        if (ValidarCajaAlIniciarVenta)
            ValidarCajaAlIniciarVenta();
    }
}

void TPaginaVentas::MostrarVentaConsultada(int IdVenta)
{
    MostrarVentaCargada(CargarVentaConsultada(Captura(), IdVenta));
    // The list type is spelled out because the controls are of different widget classes, from
    // which no common type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*> { edtCodigoEscaner,
             CajaClienteVenta->edtClienteSeleccionado, CajaClienteVenta->spdbtnBuscaClientesModal,
             edtElementoABuscar, edtCantidadProducto, spdbtnAgregarProducto, spdbtnBuscarProducto,
             edtDescGlobal })
        control->setEnabled(false);
    TeclasRapidasVentas(true);
    EliminarRegGridVentas.Habilitar(false);
    btnFocusEliminarProducto->hide();
    EliminarRegVentaCodigo.Habilitar(false);
    layFocusCodigo->hide();
    ConfirmarVenta.Habilitar(false);
    btnFocusEfectuarVenta->hide();
}

void TPaginaVentas::MostrarVentaCargada(const TVentaMostrada& Mostrada)
{
    const TVentaCargada& v = Mostrada.Venta;
    // An IdPedido of 0 means there is no sale to show, and the page keeps its present texts.
    if (v.Encabezado.IdPedido == 0)
        return;
    lblSerieVentaValor->setText(v.Encabezado.Serie);
    lblFolioVenta->setText(v.Encabezado.Folio);
    memObservacionesVentaEncabezado->setPlainText(v.Encabezado.ObservacionesPedido);
    edtDescGlobal->setText(v.DescuentoGlobal);
    if (!v.NombreVendedor.isEmpty())
        MostrarVendedor(v.NombreVendedor);
    if (Mostrada.Cliente)
        MostrarClienteVenta(*Mostrada.Cliente);
    FijarTipoCambioVenta();
    // isHidden() looks at the panel's own flag, so the test also holds while a parent of the panel
    // is not on screen.
    if (!layTipoCambioVenta->isHidden())
        edtTipoCambioVenta->setText(Mostrada.TextoTipoCambio);
    MostrarTotales(Mostrada.Totales);
}

// The buttons of a sale that may be completed.
void TPaginaVentas::HabilitarVentaAbierta()
{
    ConfirmarVenta.Habilitar(true);
    btnFocusEfectuarVenta->show();
    EliminarRegGridVentas.Habilitar(true);
    btnFocusEliminarProducto->show();
    EliminarRegVentaCodigo.Habilitar(true);
    layFocusCodigo->show();
}
