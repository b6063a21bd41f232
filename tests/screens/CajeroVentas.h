#pragma once

#include "screens/PaginaVentas.h"

#include <QLineEdit>
#include <QString>
#include <QTest>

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

}
