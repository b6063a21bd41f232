/*
 * Takes a discount or a price in one overlay, where the title decides which of them is meant.
 * Abrir puts the current value in the edit, and LeerValorDescuentoAgil later turns the typed text
 * into a number or a message.
 */
#include "screens/DescuentoVentaAgil.h"

#include "core/Sesion.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Redondeo.h"
#include "platform/ui/Controles.h"

#include <QRegularExpressionValidator>

TValorDescuentoAgil LeerValorDescuentoAgil(const QString& Titulo, const QString& Texto)
{
    TValorDescuentoAgil resultado;
    bool ok = false;
    const double leido = Texto.trimmed().toDouble(&ok);
    if (!ok) {
        resultado.Mensaje = QStringLiteral("La cadena de entrada no tiene el formato correcto.");
        return resultado;
    }
    // Rounding comes before the range check: 100.004 becomes 100.00 and passes, 100.006 becomes
    // 100.01 and is refused.
    const double valor = Redondear(leido, 2, ModoRedondeo::MitadAlejandoseDeCero);
    // The word in the title marks a percentage; a price title skips the 0 to 100 check.
    const bool porcentaje = Titulo.contains(QStringLiteral("Descuento"));
    if (porcentaje && (valor < 0 || valor > 100)) {
        resultado.Mensaje = QStringLiteral("Indique un porcentaje válido entre 0 y 100");
        return resultado;
    }
    resultado.Valor = valor;
    return resultado;
}

TDescuentoVentaAgil::TDescuentoVentaAgil()
    : TPanelVentaAgil({ "recFondoDescuentoVentaAgil", "recEncabezadoDescuentoVentaAgil",
                          "lblEncabezadoDescuentoVentaAgil", "spdbtnAceptarDescuentoVentaAgil",
                          "spdbtnCancelarDescuentoVentaAgil" },
        QString::fromLatin1(TituloDescuentoGlobalAgil), QSize(460, 220))
{
    edtDescuentoVentaAgil = CrearControl<QLineEdit>(this, "edtDescuentoVentaAgil");
    // Digits and at most one point: a second point is refused as it is typed.
    edtDescuentoVentaAgil->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), edtDescuentoVentaAgil));
    edtDescuentoVentaAgil->setMinimumHeight(48);
    QFont fuente = edtDescuentoVentaAgil->font();
    fuente.setPixelSize(24);
    edtDescuentoVentaAgil->setFont(fuente);
    Contenido->addWidget(edtDescuentoVentaAgil);
}

void TDescuentoVentaAgil::Abrir(const QString& Titulo, double Valor)
{
    lblTitulo->setText(Titulo);
    const QString mascara = Titulo.contains(QStringLiteral("Precio")) ? Sesion().MascaraNumero()
                                                                      : QStringLiteral("0.00");
    edtDescuentoVentaAgil->setText(FormatFloat(mascara, Valor).remove(u','));
    edtDescuentoVentaAgil->selectAll();
}
