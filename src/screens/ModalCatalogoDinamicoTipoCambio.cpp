/*
 * Puts the payment modal back to work, or closes it, when the exchange rate panel ends; both paths
 * enable the cancel and automatic buttons themselves, since RestaurarBotones enables only Aceptar.
 */
#include "screens/ModalCatalogoDinamico.h"

#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QPushButton>

void TModalCatalogoDinamico::ReanudarTrasTipoCambio()
{
    // The rate panel sat above this modal: the background goes back under it.
    frmTovanel->MostrarModal(this);
    setEnabled(true);
    RestaurarBotones();
    spdbtnCancelaEjecutaVentaCatalogoDinamico->setEnabled(true);
    spdbtnPagoAutomatico->setEnabled(true);
    // Rebuilt before the focus is set, so that PrimerImporte finds a box of the new rows.
    GenerarFilas();
    const QString tipo = cmbTipoPagoEjecutaVenta->currentText();
    if (tipo == u"Contado") {
        if (QWidget* importe = PrimerImporte())
            importe->setFocus();
    } else if (tipo == u"Crédito" || tipo.contains(u"Seleccione"))
        cmbTipoPagoEjecutaVenta->setFocus();
}

void TModalCatalogoDinamico::CancelarTrasTipoCambio()
{
    // Already closed, so there is nothing to cancel.
    if (isHidden())
        return;
    setEnabled(true);
    RestaurarBotones();
    spdbtnCancelaEjecutaVentaCatalogoDinamico->setEnabled(true);
    spdbtnPagoAutomatico->setEnabled(true);
    spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
}
