#pragma once

#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class TVentaEnCurso;

// The payment-form rows of the payment window, built at run time. Each list has one entry per
// payment form of the register, filled from index 0 in the order the rows are built; entries
// past the built rows stay empty.
struct TComponentesFormaPago {
    QList<QLineEdit*> Importes;
    QStringList NombresFormaPago;
    QList<QLabel*> Etiquetas;
    QList<QLineEdit*> Referencias;
    QStringList NombresReferencia;
    QStringList TextosReferencia;
    int IndiceFormaPagoDefault = -1;
};

namespace CDConfiguracion {

// Rebuilds the scroll box "VertCatalogoDinamico" in trectCatalogoDinamico: one row per shown
// payment form of the user's register (the default form first), labelled with what is left to
// charge of `Venta` in the form's currency, with an amount edit
// "edtCat<n><currency key>" and a reference row "edtCatRef<n>" for forms that need one. A form
// in a currency without today's rate stops the building there. With `DescuentoCompleto` (every
// line of the sale carries a 100 % discount) the boxes are disabled: nothing is left to type.
// Returns the rows built; errors are shown and logged, and the rows built so far remain.
TComponentesFormaPago GenerarComponentesFormaPago(TVentaEnCurso& Venta, bool DescuentoCompleto);

}
