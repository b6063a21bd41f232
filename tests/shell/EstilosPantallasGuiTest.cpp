/*
 * Builds the main window without showing it and reads the style sheets of named controls as text,
 * to check that they hold the colours listed in two tables. Both tests take the same path: a table
 * row gives a name and a look, Control finds the widget, Regla cuts the widget's own rule out of
 * its sheet, and Esperado or Declaraciones gives the text that must be in it. The match is letter
 * by letter, so a change in how the window writes its rules, even in spacing, has to be made here
 * too.
 */
#include "core/EntornoApp.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The declarations of the style-sheet rules that select the control (by name, followed by
// `descendiente`), one after the other; empty when none does.
QString Regla(const QWidget* control, const QString& descendiente = {})
{
    // For EditPass this gives *[objectName="EditPass"] { and, with a descendant,
    // *[objectName="strgrdCapas"] QHeaderView::section {. The closing brace mark is part of the
    // selector, so a search for the plain control does not pick up the rule of its header. A
    // descendant has to bring its own leading space.
    const QString selector
        = "*[objectName=\"" + control->objectName() + "\"]" + descendiente + " {";
    QString declaraciones;
    // Relies on a rule being written on one line that starts with its selector: declarations on a
    // following line would not be collected, nor would a rule that is indented or lists another
    // selector first.
    for (const QString& linea : control->styleSheet().split(u'\n'))
        if (linea.startsWith(selector))
            declaraciones += linea.mid(selector.size());
    // Rules with the same selector are joined in sheet order with nothing between them. The
    // callers look for a declaration anywhere in this text, so it may come from any of those
    // rules. An empty result fails their checks, which is how a control without a rule of its own
    // shows up.
    return declaraciones;
}

// The widget of that name among all the program's widgets: the window's, and the overlays it
// builds apart and lifts onto itself when they show.
QWidget* Control(const QString& nombre)
{
    // Qt promises no order for this list and the first match is returned, so the lookup depends on
    // object names being unique among the live widgets. A second window alive at the same time
    // would make the result uncertain.
    for (QWidget* control : QApplication::allWidgets())
        if (control->objectName() == nombre)
            return control;
    // Both tests turn this into a failure and go on to the next row. Regla reads its control
    // without a check, so null must not reach it.
    return nullptr;
}

// Beige and Gris are flat colours, Encabezado and Azul are vertical gradients. Encabezado also
// changes which rule is read: the one for the grid's header sections instead of the control's own.
enum TFondo { Beige, Gris, Encabezado, Azul };

// One row of Fondos. The name must equal the widget's objectName exactly, including case.
struct CasoFondo {
    const char* control;
    TFondo fondo;
};

// Every edit, memo, combo box and grid of the window with its background or header colours.
const CasoFondo Fondos[] = {
    // AplicarFondoEdit
    { "EditPass", Beige },
    { "EditUsuario", Beige },
    { "edtAliasClienteAgregar", Beige },
    { "edtBascula", Beige },
    { "edtCalleAgregarCliente", Beige },
    { "edtCantidadProducto", Beige },
    { "edtCantidadProductoDevoluciones", Beige },
    { "edtCiudadAgregarCliente", Beige },
    { "edtClaveGerente", Beige },
    { "edtClaveGerenteDeposito", Beige },
    { "edtClaveGerenteDevolucion", Beige },
    { "edtClienteSeleccionado", Beige },
    { "edtCodigoEscaner", Beige },
    { "edtCodigoPostalAgregarCliente", Beige },
    { "edtColoniaAgregarCliente", Beige },
    { "edtCorreoContactoAgregarCliente", Beige },
    { "edtDescCliente", Beige },
    { "edtDescGlobal", Beige },
    { "edtDescProductoDevolucion", Beige },
    { "edtDescripProductoBusqueda", Beige },
    { "edtDestinatario", Beige },
    { "edtEfectivoEntregado", Beige },
    { "edtElementoABuscar", Beige },
    { "edtEstatusClienteAgregar", Beige },
    { "edtEstatusDevolucion", Beige },
    { "edtFolioDevolucion", Beige },
    { "edtFolioDevolucionesConfig", Beige },
    { "edtFolioModalObtenerVentaWeb", Beige },
    { "edtFolioVentaDevolucion", Beige },
    { "edtFolioVentas", Beige },
    { "edtFrecVisitaAgregarCliente", Beige },
    { "edtImporteDeposito", Beige },
    { "edtLinea1", Beige },
    { "edtLinea2", Beige },
    { "edtLinea3", Beige },
    { "edtLinea4", Beige },
    { "edtLinea5", Beige },
    { "edtLinea6", Beige },
    { "edtLinea7", Beige },
    { "edtlstCategoriaCliente", Beige },
    { "edtlstCategoriaPrecio", Beige },
    { "edtlstEstado", Beige },
    { "edtlstPais", Beige },
    { "edtlstZona", Beige },
    { "edtMunicipioAgregarCliente", Beige },
    { "edtNoClienteFiltroBusqueda", Beige },
    { "edtNoExtAgregarCliente", Beige },
    { "edtNoInteriorAgregarCliente", Beige },
    { "edtNombreClienteFiltro", Beige },
    { "edtNombreContactoAgregarCliente", Beige },
    { "edtNoProductoBusqueda", Beige },
    { "edtNumeroClienteAgregar", Beige },
    { "edtNumeroCliente", Beige },
    { "edtObservacionesDevolucion", Beige },
    { "edtPesoBasculaConfig", Beige },
    { "edtPrecioManual", Beige },
    { "edtPrecioProductoVentaDev", Beige },
    { "edtRazonSocialClienteAgregar", Beige },
    { "edtRazonSocialCliente", Beige },
    { "edtRazonSocialClienteFiltroBusqueda", Beige },
    { "edtReferenciaAgregarCliente", Beige },
    { "edtReferenciaDevolucion", Beige },
    { "edtRFCClienteAgregar", Beige },
    { "edtSerieDevConfig", Beige },
    { "edtSerieDevolucion", Beige },
    { "edtSerieModalObtenerVentaWeb", Beige },
    { "edtSerieVentaDevolucion", Beige },
    { "edtSerieVentas", Beige },
    { "edtTamañoFuenteTicket", Beige },
    { "edtTelefono1AgregarCliente", Beige },
    { "edtTelefono2AgregarCliente", Beige },
    { "edtTelefono3AgregarCliente", Beige },
    { "edtTipoCambio", Beige },
    { "edtTipoCambioVenta", Beige },
    { "edtUbicacionBDLocal", Beige },
    { "edtUrlBascula", Beige },
    { "edtURLServicioWeb", Beige },
    // AplicarFondoEditGris
    { "edtContrasena", Gris },
    { "edtUsr", Gris },
    // AplicarFondoMemo
    { "memObservacionesDetalleVenta", Beige },
    { "memObservacionesRemisionConf", Beige },
    { "memObservacionesVentaEncabezado", Beige },
    { "edtObservacionesDetDevolucion", Beige },
    // AplicarFondoCombo
    { "cbAlmacenSucursal", Beige },
    { "cbcomboclientesHistorial", Beige },
    { "cbConcepto", Beige },
    { "cbGerenteDeposito", Beige },
    { "cbListaPrecios", Beige },
    { "cbMetodosPagoSel", Beige },
    { "cbMonedaDepositos", Beige },
    { "cbNumeroCaja", Beige },
    { "cbPrecioProductoAgregarCliente", Beige },
    { "cbRazonDevolucionDetalle", Beige },
    { "cbRazonDevolucionEncabezado", Beige },
    { "cbTicketImpresora", Beige },
    { "cbTipoFuenteTicket", Beige },
    { "cbUnidadProducto", Beige },
    { "cbUsuarioGerente2", Beige },
    { "cbUsuarioGerente", Beige },
    { "cbVendedor", Beige },
    { "cmbAlmacenesDevolucion", Beige },
    { "cmbCajaDevoluciones", Beige },
    { "cmbTipoPagoEjecutaVenta", Beige },
    { "cmbVendedorModalObtenerVentaWeb", Beige },
    // AplicarEstiloEncabezadoGrid
    { "strgrdBuscarProductoVentaDev", Encabezado },
    { "strgrdCapas", Encabezado },
    { "strgrdCaracteristicas", Encabezado },
    { "strgrdCatalogosDiferencias", Encabezado },
    { "strgrdDatosVenta", Encabezado },
    { "strgrdDetalleVentaHistorial", Encabezado },
    { "strgrddevoluciones", Encabezado },
    { "strgrdDevolucionesObtenidas", Encabezado },
    { "strgrdFiltrosVentasBusqueda", Encabezado },
    { "strgrdHistorialCortesCaja", Encabezado },
    { "strgrdPromocionesActivas", Encabezado },
    { "strgrdReimprimirTicketVentaAgil", Encabezado },
    { "strgrdVentasAbiertasAgil", Encabezado },
    { "strgrdVentasHistorialPantalla", Encabezado },
    { "strgrdVentasModalObtenerVentasWeb", Encabezado },
    { "strgrdHistorialDevoluciones", Encabezado },
    // AplicarFondoComboAzul
    { "cbMonedasModuloPago", Azul },
};

// The colour the control's own rule (or its header's) must hold.
QString Esperado(TFondo fondo)
{
    switch (fondo) {
    case Beige:
        // Qt reads eight digits as alpha, red, green, blue: #fff5f5dc is fully opaque (ff) with
        // red f5, green f5 and blue dc. The property name and the final semicolon are part of the
        // match, so "background-color" with the same value would not pass.
        return "background: #fff5f5dc;";
    case Gris:
        return "background: #fff2f2f2;";
    case Encabezado:
        // With x1 equal to x2 and y running from 0 to 1, the gradient goes straight down: #50b3eb
        // at the top edge, #2c9ad9 at the bottom one. Declaraciones holds the same text for its
        // blue looks, so a change of this blue touches both places.
        return "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ff50b3eb, stop: 1 "
               "#ff2c9ad9);";
    case Azul:
        // Same direction as the header gradient but darker, from #2388c1 down to #126fa4.
        return "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ff2388c1, stop: 1 "
               "#ff126fa4);";
    }
    // A new TFondo value needs its own case above. An empty text is found in any string, so
    // without a case its rows would pass whatever their colour.
    return {};
}

// Goes through the whole table with one window. The checks are EXPECT, not ASSERT, so one run
// reports all the rows that differ.
TEST(EstilosPantallasGuiTest, CadaEntradaDeLaVentanaLlevaSuFondo)
{
    // Declared before the window so that it exists while the window is built and is destroyed
    // after it.
    EntornoApp entorno;
    // Nothing else is called on the window before the sheets are read, so its constructor has to
    // apply the styles by itself.
    TfrmTovanel ventana;
    for (const CasoFondo& caso : Fondos) {
        // The table holds UTF-8 bytes and at least one name goes beyond ASCII,
        // edtTamañoFuenteTicket; read as Latin-1 it would match no widget.
        const QString nombre = QString::fromUtf8(caso.control);
        // Adds the control's name to each failure in this turn of the loop, since the checks below
        // print only the rule.
        SCOPED_TRACE(caso.control);
        QWidget* control = Control(nombre);
        if (!control) {
            // Does not end the test: a renamed or removed control is reported and the remaining
            // rows are still checked.
            ADD_FAILURE() << "no existe";
            continue;
        }
        // A grid keeps its header colours in its own sheet, under a rule for the QHeaderView
        // sections inside it. Asking for the plain rule would return the grid's declarations and
        // miss them.
        const QString regla
            = Regla(control, caso.fondo == Encabezado ? " QHeaderView::section" : QString());
        EXPECT_TRUE(regla.contains(Esperado(caso.fondo))) << regla.toStdString();
        // Header captions must be opaque white as well, to be read on the blue gradient; the other
        // backgrounds have no text colour checked.
        if (caso.fondo == Encabezado) {
            EXPECT_TRUE(regla.contains("color: #ffffffff;")) << regla.toStdString();
        }
    }
}

// The looks fall into groups by what Declaraciones asks of them: Blanca and Linea need a text
// colour alone, Marco a border and radius without a fill, and the others a fill with a border.
// Aceptar, Cancelar and BotonGris add rounded corners to that.
enum TAspecto {
    Aceptar,
    Cancelar,
    Panel,
    BarraAzul,
    Blanca,
    Linea,
    Marco,
    Negro,
    BotonGris,
    TinteAzul
};

// One row of Aspectos. The look, not the kind of widget, decides which declarations are required,
// so a label and a rectangle can share the table.
struct CasoAspecto {
    const char* control;
    TAspecto aspecto;
};

// The accept and cancel rectangles, panels, title bars, white labels, lines, dialog frames and
// the black and grey rectangles of the window, each with its look.
const CasoAspecto Aspectos[] = {
    // AplicarEstiloBotonAceptar
    { "recCerrarGerenteUtilerias", Aceptar },
    { "recModoGerenteUtilerias", Aceptar },
    { "recBuscarDirBD", Aceptar },
    { "recEnviarLogs", Aceptar },
    { "recGenerarBackBD", Aceptar },
    { "recAceptarUsuariosActivos", Aceptar },
    { "recReimprimirTicketDevolucionPantallaPrincipal", Aceptar },
    { "recAceptarPromocionActiva", Aceptar },
    { "recReimprimirTicketHistDev", Aceptar },
    { "recCerrarModoGerenteHistDev", Aceptar },
    { "recModoGerenteHistorialDevolucion", Aceptar },
    { "rectSincronizarVentasPantallaVentas", Aceptar },
    { "recAceptarSelHistorialVentasPantalla", Aceptar },
    { "recConsultarHistorialVentasPantalla", Aceptar },
    { "recConsultarHisorialVentas", Aceptar },
    { "recSincronizarVentas", Aceptar },
    { "recModoGerenteDevolucion", Aceptar },
    { "recCierraModoGerenteDevolucion", Aceptar },
    { "recModoGerenteHistorialVentas", Aceptar },
    { "recCerrarModoGerenteHistorialVentas", Aceptar },
    { "recModoGerenteCorteCaja", Aceptar },
    { "recCerrarModoGerenteCorteCaja", Aceptar },
    { "trectbtnCerrarModoGerente", Aceptar },
    { "trectbtnModoGerente", Aceptar },
    { "recBloquearCliente", Aceptar },
    { "recBajaCliente", Aceptar },
    { "recAceptarAgregarCliente", Aceptar },
    { "recEnviaAgregarCliente", Aceptar },
    { "trectbtnEejcutaVentaCatalogoDinamico", Aceptar },
    { "trectbtnImprimirTicketHistorial", Aceptar },
    { "trectbtnImprimirRemisionHistorial", Aceptar },
    { "trectbtnAceptarReimpresionCorte", Aceptar },
    { "trectbtnMuestraModalReimpresion", Aceptar },
    { "trectbtnConsultarRegistrosCortesCaja", Aceptar },
    { "recAceptarTipoCambio", Aceptar },
    { "recAplicarPagoCredito", Aceptar },
    { "trectCodigos", Aceptar },
    { "trectmanual", Aceptar },
    { "recCancelaSincCompletaDif", Aceptar },
    { "recSincCompletaDifLocalvsWeb", Aceptar },
    { "recbtnPagoAutomatico", Aceptar },
    { "recValidarEstatusBD", Aceptar },
    { "recAceptarEstatusBD", Aceptar },
    { "recbtnObtenerVentaWeb", Aceptar },
    { "recbtnObtenerVentaWebGerente", Aceptar },
    { "recbtnAceptarActualizar", Aceptar },
    { "recSincronizarDiferencias", Aceptar },
    { "recFondoFacturarHistorialVentas", Aceptar },
    { "recbtnReenviarVentaHistorial", Aceptar },
    // AplicarEstiloBotonCancelar
    { "recCancelarObservaciones", Cancelar },
    { "recCancelarHistorialVentasPantalla", Cancelar },
    { "trectbtnCancelarPedido", Cancelar },
    { "recCancelarAgregarCliente", Cancelar },
    { "trectbtnCancelaEjecutaVentaCatalogoDinamico", Cancelar },
    { "trectbtnCancelarReimpresionCorte", Cancelar },
    { "recCancelarTipoCambio", Cancelar },
    { "recCerrarEstatusBD", Cancelar },
    { "recbtnCancelarActualizar", Cancelar },
    // AplicarTinteAzul
    { "btnRegresarDeImpresionDoble", TinteAzul },
    // AplicarEstiloFondoPanel
    { "rectGuardarConfigObligatorios", Panel },
    // AplicarEstiloBotonAzul
    { "recEncabezadoEfectivoEntregado", BarraAzul },
    { "recEncabezadoResumenSincronizacion", BarraAzul },
    { "recEncabezadoPromociones", BarraAzul },
    { "recEncabezadoValorTipoCambio", BarraAzul },
    { "recEncabezadoHistorialCortes", BarraAzul },
    { "recVentaAgil", BarraAzul },
    { "recEncabezadoAyudaVentaAgil", BarraAzul },
    { "recPagoEfectivoAgil", BarraAzul },
    { "recEncabezadoVentasAgil", BarraAzul },
    { "recEncabezadoDescuentoVentaAgil", BarraAzul },
    { "recEncabezadoReferenciaVentaAgil", BarraAzul },
    { "recEncabezadoReimprimirTicketVentaAgil", BarraAzul },
    { "recEncabezadoConsultarPrecioProducto", BarraAzul },
    // AplicarEstiloEtiquetaBlanca
    { "lblImporteConLetra", Blanca },
    { "lblDatoimporteConLetra", Blanca },
    { "lblCantidadProductos", Blanca },
    { "Label2", Blanca },
    { "lblDatoSubTotal", Blanca },
    { "Label9", Blanca },
    { "lblDatoTotal", Blanca },
    { "Label194", Blanca },
    { "lblTotalDescuento", Blanca },
    { "lblTituloDeposito", Blanca },
    { "lblTituloTipoCambio", Blanca },
    { "Label10", Blanca },
    { "lblCantidadTotal", Blanca },
    { "lblArticulos", Blanca },
    { "lblCantidadProductosUnidades", Blanca },
    { "lblLeyendaTotalVentaAgil", Blanca },
    { "lblTotalVentaAgil", Blanca },
    { "lblLeyendaArticulosVentaAgil", Blanca },
    { "lblArticulosVentaAgil", Blanca },
    { "lblLeyendaCantidadTotalVentaAgil", Blanca },
    { "lblCantidadTotalVentaAgil", Blanca },
    { "lblEncabezadoAyudaVentaAgil", Blanca },
    { "lblEncabezadoVentasAgil", Blanca },
    { "lblEncabezadoDescuentoVentaAgil", Blanca },
    { "lblEncabezadoReferenciaVentaAgil", Blanca },
    { "lblEncabezadoReimprimirTicketVentaAgil", Blanca },
    { "lblEncabezadoConsultarPrecioProducto", Blanca },
    // AplicarEstiloLinea
    { "lnFactura", Linea },
    // AplicarEstiloMarcoModal
    { "recDatosDepositos", Marco },
    { "Rectangle45", Marco },
    { "trectBusquedaArticulo", Marco },
    { "trectModoGerente", Marco },
    { "trectSeleccionReimpresionCorteCaja", Marco },
    { "recDatosAyudaVentaAgil", Marco },
    // AplicarEstiloFondoNegro
    { "recModificarTipoCambioClienteAgil", Negro },
    // AplicarEstiloBotonGris
    { "recCerrarAyudaVentaAgil", BotonGris },
    // Buttons that are their own rectangle, with a white caption.
    { "spdbtnNuevaVenta", Aceptar },
    { "spdbtnAgregarProducto", Aceptar },
    { "spdbtnConfirmarVenta", Aceptar },
    { "spdbtnDepositoRetiro", Aceptar },
    { "spdbtnPromociones", Aceptar },
    { "spdbtnObservacionesEncabezado", Aceptar },
    { "spdbtnConsultarHistorialVentas", Aceptar },
    { "spdbtnEliminarRegGridVentas", Cancelar },
    { "btnBuscarVentaDevolucion", Aceptar },
    { "spdbtnBuscarArticulosDevolucion", Aceptar },
    { "spdbtnAgregarProductoDevolucion", Aceptar },
    { "btnConfirmarDevolucion", Aceptar },
    { "spdbtnNuevaDevolucion", Aceptar },
    { "spdbtnMuestraDevolucionesCargar", Aceptar },
    { "btnConsultarVentasFiltros", Aceptar },
    { "btnAceptarRegistroVenta", Aceptar },
    { "btnAceptarProductosDevoluciones", Aceptar },
    { "spdbtnConsultaDevoluciones", Aceptar },
    { "spdbtnFondoAceptarDevolucion", Aceptar },
    { "btnEliminarDetalleDevolucion", Cancelar },
    { "btnCancelarDevolucion", Cancelar },
    { "btnCancelarBusquedaVentas", Cancelar },
    { "btnCancelarModalProductosDevolucion", Cancelar },
    { "spdbtnFondoCancelarDevolucion", Cancelar },
    { "spdbtnConsultarDevoluciones", Aceptar },
    { "spdbtnSincronizarDevHistorial", Aceptar },
    { "spdbtnCancelarDevHistorial", Cancelar },
};

// The declarations the control's own rule must hold for that look.
QStringList Declaraciones(TAspecto aspecto)
{
    // Shared by Aceptar, Cancelar, Marco and BotonGris, so a change here moves the expected
    // corners of all four.
    const QString radio = "border-radius: 4px;";
    // Shared by Aceptar and BarraAzul, whose border repeats the lower stop, #2c9ad9.
    const QString azul = "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                         "#ff50b3eb, stop: 1 #ff2c9ad9);";
    // Each look is a list of separate declarations, not one string, so the rule may hold them in
    // any order and with others in between.
    switch (aspecto) {
    case Aceptar:
        return { azul, "border: 1px solid #ff2c9ad9;", radio };
    // Unlike the blue look, the border colour #ff5b57 is neither of the gradient's stops, #fc77ac
    // and #c94479.
    case Cancelar:
        return { "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #fffc77ac, "
                 "stop: 1 #ffc94479);",
            "border: 1px solid #ffff5b57;", radio };
    case Panel:
        return { "background: #ffd9e0e7;", "border: 1px solid #ffd9e0e7;" };
    // Aceptar without the radius. Only the presence of declarations is tested, so this entry says
    // nothing about a bar's corners.
    case BarraAzul:
        return { azul, "border: 1px solid #ff2c9ad9;" };
    case Blanca:
        return { "color: #ffffffff;" };
    // A line is expected to carry its blue in "color", not in a background or border.
    case Linea:
        return { "color: #ff2c9ad9;" };
    // No fill is required of a dialog frame, so its background can change without touching this
    // test. The border is the lower stop of the Azul gradient in Esperado.
    case Marco:
        return { "border: 1px solid #ff126fa4;", radio };
    case Negro:
        return { "background: #ff000000;", "border: 1px solid #ff000000;" };
    case BotonGris:
        return { "background: #ff6c757d;", "border: 1px solid #ff545b62;", radio };
    case TinteAzul:
        return { "background: #ff0000ff;", "border: 1px solid #ff0000ff;" };
    }
    // A new TAspecto value needs a case above: with an empty list the loop over declarations runs
    // zero times and its rows would pass unchecked.
    return {};
}

// Works like the background test, but a row may need up to three declarations, and the caption
// colour depends on the widget's class too.
TEST(EstilosPantallasGuiTest, CadaRectanguloEtiquetaYLineaDeLaVentanaLlevaSuAspecto)
{
    EntornoApp entorno;
    TfrmTovanel ventana;
    for (const CasoAspecto& caso : Aspectos) {
        SCOPED_TRACE(caso.control);
        QWidget* control = Control(QString::fromUtf8(caso.control));
        if (!control) {
            ADD_FAILURE() << "no existe";
            continue;
        }
        // No descendant is passed, so only the control's own rule counts; colours set for a child
        // or a state such as hover are not seen.
        const QString regla = Regla(control);
        // One check per declaration, so a row with a right border and a wrong fill fails for the
        // fill alone.
        for (const QString& declaracion : Declaraciones(caso.aspecto))
            EXPECT_TRUE(regla.contains(declaracion)) << regla.toStdString();
        // A push button drawn as a rectangle shows its caption in white.
        const bool boton = caso.aspecto == Aceptar || caso.aspecto == Cancelar;
        // The cast gives null for a widget that is not a QPushButton, and such a rectangle is not
        // asked for a caption colour. The look is tested first, so btnRegresarDeImpresionDoble,
        // listed as TinteAzul, is left out whatever its class.
        if (boton && qobject_cast<QPushButton*>(control)) {
            EXPECT_TRUE(regla.contains("color: #ffffffff;")) << regla.toStdString();
        }
    }
}

}
