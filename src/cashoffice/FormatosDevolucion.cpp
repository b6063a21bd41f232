/*
 * Gives the returns their number and amount texts, following the company's decimals and the
 * session's mask and base currency, and provides a filter that keeps digits and points in an edit
 * box.
 */
#include "cashoffice/FormatosDevolucion.h"

#include "core/Sesion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/DecimalesExactos.h"
#include "platform/rtl/Mascaras.h"
#include "sales/ImporteConLetraVenta.h"

#include <QLineEdit>

QString TextoCantidadDevolucion(double Cantidad)
{
    const QString texto = TextoDecimalesEmpresa(Cantidad);
    // Counts the digits after the point: "12.50" has 5 characters with the point at index 2, which
    // gives 2.
    const int decimales = texto.contains(u'.') ? int(texto.size() - texto.indexOf(u'.') - 1) : 0;
    const int exactos = DecimalesExactos(Cantidad, decimales);
    // A quantity that needs more decimals is written with them, so 0.125 is not shown as 0.13.
    return exactos == decimales ? texto : QString::number(Cantidad, 'f', exactos);
}

QString FormatoNumeroDevolucion(double Valor)
{
    return FormatFloat(Sesion().MascaraNumero(), Valor);
}

QString ImporteLetraDevolucion(double Importe)
{
    return NumeroALetraVenta({ Sesion().MonedaBase().IdMoneda, Sesion().MonedaBase().Clave,
                                 Sesion().MonedaBase().DescripcionPlural },
        RedondearDecimalesEmpresa(Importe));
}

void SoloDecimales(QLineEdit* Edit)
{
    QObject::connect(Edit, &QLineEdit::textChanged, Edit, [Edit](const QString& texto) {
        QString limpio;
        for (const QChar c : texto)
            if (c.isDigit() || c == u'.')
                limpio += c;
        // setText fires textChanged again; the second pass finds nothing to remove, and this test
        // ends the recursion.
        if (limpio != texto)
            Edit->setText(limpio);
    });
}
