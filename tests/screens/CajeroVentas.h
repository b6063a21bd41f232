#pragma once

#include "platform/ui/Trabajadores.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/DialogosGerente.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// What a cashier does on the general sale page.
namespace CajeroVentas {

// The customer number typed in the customer box and confirmed with Enter.
inline void TomarCliente(TPaginaVentas* Pagina, const QString& Numero)
{
    QLineEdit* caja = Pagina->CajaClienteVenta->edtClienteSeleccionado;
    caja->setFocus();
    caja->setText(Numero);
    QTest::keyClick(caja, Qt::Key_Return);
}

// A code typed into the scanner edit and committed.
inline void Escanear(TPaginaVentas* Pagina, const QString& Codigo)
{
    Pagina->edtCodigoEscaner->setFocus();
    Pagina->edtCodigoEscaner->setText(Codigo);
    Pagina->edtCodigoEscanerExit();
}

// The sale confirmed and paid in cash with that amount in the payment window.
inline void PagarEnEfectivo(TPaginaVentas* Pagina, const QString& Importe)
{
    TModalCatalogoDinamico* pago = Pagina->trectCatalogoDinamico;
    Pagina->spdbtnConfirmarVenta->click();
    pago->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    ASSERT_EQ(pago->ComponentesFormaPago().NombresFormaPago.value(0), "Efectivo");
    pago->ComponentesFormaPago().Importes.at(0)->setText(Importe);
    pago->spdbtnEejcutaVentaCatalogoDinamico->click();
    ASSERT_TRUE(EsperarTrabajadores(10000));
}

// Manager mode opened from the page's button with that manager key.
inline void AbrirModoGerente(TVentanaPrincipal& Ventana, const QString& Clave)
{
    TPanelClaveGerente* panel = Ventana.DialogosGerente->trectModoGerente;
    Ventana.tbitemMainPos->spdbtnModoGerente->click();
    ASSERT_TRUE(panel->isVisible());
    QTest::keyClicks(panel->Clave, Clave);
    QTest::keyClick(panel->Clave, Qt::Key_Return);
    ASSERT_TRUE(Ventana.DialogosGerente->Modo.ModoGerenteActivo());
}

}
