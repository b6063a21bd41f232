/*
 * Lays out the price check on the shared agile panel: a row with the product edit and, below it, a
 * large label for the price. The lookup is not done here; this class holds the controls and the
 * picked id, and Reiniciar empties them together.
 */
#include "screens/ConsultaPrecioVentaAgil.h"

#include "platform/ui/Controles.h"

#include <QHBoxLayout>

TConsultaPrecioVentaAgil::TConsultaPrecioVentaAgil()
    : TPanelVentaAgil({ "recFondoConsultarPrecioProducto", "recEncabezadoConsultarPrecioProducto",
                          "lblEncabezadoConsultarPrecioProducto", "spdbtnConsultarPrecioProducto",
                          "spdbtnCerrarConsultarPrecioProducto" },
        QStringLiteral("Consultar Precio"), QSize(560, 280))
{
    // The accept and cancel buttons come from the base panel; only their captions change, so they
    // keep its object names and behaviour.
    Aceptar->setText(QStringLiteral("Consultar"));
    Cancelar->setText(QStringLiteral("Cerrar"));
    auto* fila = new QHBoxLayout;
    auto* etiqueta = CrearControl<QLabel>(this, "lblProductoPrecioProducto");
    etiqueta->setText(QStringLiteral("Producto:"));
    edtProductoPrecioProducto = CrearControl<QLineEdit>(this, "edtProductoPrecioProducto");
    edtProductoPrecioProducto->setMinimumHeight(48);
    fila->addWidget(etiqueta);
    fila->addWidget(edtProductoPrecioProducto, 1);
    Contenido->addLayout(fila);
    lblPrecioProductoConsultarPrecioProducto
        = CrearControl<QLabel>(this, "lblPrecioProductoConsultarPrecioProducto");
    lblPrecioProductoConsultarPrecioProducto->setAlignment(Qt::AlignCenter);
    QFont grande = lblPrecioProductoConsultarPrecioProducto->font();
    grande.setPixelSize(40);
    grande.setBold(true);
    lblPrecioProductoConsultarPrecioProducto->setFont(grande);
    Contenido->addWidget(lblPrecioProductoConsultarPrecioProducto, 1);
}

void TConsultaPrecioVentaAgil::Reiniciar()
{
    edtProductoPrecioProducto->clear();
    lblPrecioProductoConsultarPrecioProducto->clear();
    // Zero stands for no picked product. The id belongs to the code typed before, so it goes
    // together with the text.
    IdProductoConsultaPrecio = 0;
}
