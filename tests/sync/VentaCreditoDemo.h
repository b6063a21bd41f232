#pragma once

#include "sync/RecorridoDemo.h"

// The demo's credit sale as a new user makes it on "Nueva Venta": C011 takes one 7501000000005
// on list 2 at 14.00 with its category's 10 % off: 14.00 - 1.40 = 12.60, IVA 16 % of 12.60 =
// 2.016 -> 2.02, 14.62, on credit with no payment applied, so all of it is owed.
class VentaCreditoDemo : public RecorridoDemoTest {
protected:
    void VenderACredito()
    {
        Cliente("C011");
        TPaginaVentas* p = ventana->tbitemMainPos;
        p->edtCodigoEscaner->setFocus();
        QTest::keyClicks(p->edtCodigoEscaner, "7501000000005");
        QTest::keyClick(p->edtCodigoEscaner, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
        ASSERT_EQ(p->lblDatoTotal->text(), "14.62");
        p->spdbtnConfirmarVenta->click();
        TModalCatalogoDinamico* pago = p->trectCatalogoDinamico;
        ASSERT_TRUE(pago->isVisible());
        pago->cmbTipoPagoEjecutaVenta->setCurrentText(QString::fromUtf8("Crédito"));
        if (pago->chbxAplicarPagoEjecutaVenta->isChecked())
            pago->chbxAplicarPagoEjecutaVenta->click();
        pago->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }
};
