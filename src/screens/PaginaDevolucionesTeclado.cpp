// The returns page from the keyboard: Enter runs the action of the field or grid it is pressed
// in, every button answers Enter as it answers Space, and Tab goes round the page and round each
// of its dialogs without leaving them.
#include "screens/PaginaDevoluciones.h"

#include "platform/ui/Foco.h"
#include "platform/ui/TeclaEnter.h"
#include "screens/BotonGemelo.h"
#include "screens/PanelConfirmacionDevolucion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

void TPaginaDevoluciones::InstalarTeclado()
{
    const auto alEnter
        = [this](std::initializer_list<QWidget*> controles, void (TPaginaDevoluciones::*accion)()) {
              for (QWidget* control : controles)
                  AlPresionarEnter(control, [this, accion] { (this->*accion)(); });
          };
    alEnter({ edtSerieVentaDevolucion, edtFolioVentaDevolucion },
        &TPaginaDevoluciones::btnBuscarVentaDevolucionClick);
    alEnter({ edtNoClienteFiltroBusqueda, edtRazonSocialClienteFiltroBusqueda, deFechaInicialVentas,
                deFechaFinalVentas },
        &TPaginaDevoluciones::btnConsultarVentasFiltrosClick);
    alEnter({ strgrdFiltrosVentasBusqueda }, &TPaginaDevoluciones::btnAceptarRegistroVentaClick);
    alEnter({ strgrdBuscarProductoVentaDev },
        &TPaginaDevoluciones::btnAceptarProductosDevolucionesClick);
    alEnter({ deFIConcultaDevoluciones, deFFConcultaDevoluciones },
        &TPaginaDevoluciones::spdbtnConsultaDevolucionesClick);
    alEnter(
        { strgrdDevolucionesObtenidas }, &TPaginaDevoluciones::spdbtnFondoAceptarDevolucionClick);
    // Built as children of the page, the dialogs' buttons are among these; the confirmation
    // panel's own buttons answer Enter already.
    for (QPushButton* boton : findChildren<QPushButton*>())
        if (boton->focusPolicy() != Qt::NoFocus
            && !recFondoConfirmacionesDevolucion->isAncestorOf(boton))
            ClicConEnter(boton);

    InstalarCicloFoco(this,
        { edtSerieVentaDevolucion, edtFolioVentaDevolucion, clearBtnNoVentaDev,
            btnBuscarVentaDevolucion, edtReferenciaDevolucion, edtObservacionesDevolucion,
            cbRazonDevolucionEncabezado, cmbAlmacenesDevolucion, spdbtnBuscarArticulosDevolucion,
            edtCantidadProductoDevoluciones, cbRazonDevolucionDetalle,
            edtObservacionesDetDevolucion, spdbtnAgregarProductoDevolucion, strgrddevoluciones,
            btnEliminarDetalleDevolucion, spdbtnNuevaDevolucion, spdbtnMuestraDevolucionesCargar,
            btnCancelarDevolucion, btnConfirmarDevolucion });
    InstalarCicloFoco(rectFondoVentasDevolucion,
        { edtNoClienteFiltroBusqueda, edtRazonSocialClienteFiltroBusqueda, deFechaInicialVentas,
            deFechaFinalVentas, btnConsultarVentasFiltros, strgrdFiltrosVentasBusqueda,
            btnCancelarBusquedaVentas, btnAceptarRegistroVenta });
    InstalarCicloFoco(recFondoBusquedaProductosDev,
        { strgrdBuscarProductoVentaDev, btnCancelarModalProductosDevolucion,
            btnAceptarProductosDevoluciones });
    InstalarCicloFoco(recfondoDevoluciones,
        { deFIConcultaDevoluciones, deFFConcultaDevoluciones, spdbtnConsultaDevoluciones,
            strgrdDevolucionesObtenidas, spdbtnFondoCancelarDevolucion,
            spdbtnFondoAceptarDevolucion });
}
