/*
 * Builds the update banner as a child widget that starts hidden and paints its own dark layer
 * behind a centred white box. The constructor creates the box and its texts first, then the button
 * row, and CrearBoton adds each button to that shared row. No click is connected here: the public
 * button pointers are for the code that owns the banner, and SoloDescargar sets which buttons it
 * offers.
 */
#include "shell/utilities/PanelActualizacion.h"

#include "screens/UnidadEstilos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TPanelActualizacion::TPanelActualizacion(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("recFondoActualizaKarvo");
    auto* centro = new QGridLayout(this);
    auto* caja = CrearControl<QWidget>(this, "recActualizaKarvo");
    caja->setFixedWidth(460);
    AplicarEstiloFondoBlanco(caja);
    auto* contenido = new QVBoxLayout(caja);
    auto* titulo = CrearControl<QLabel>(caja, "lblTituloActualizacion", "Atención");
    titulo->setStyleSheet("font-size: 18px; font-weight: bold;");
    auto* texto = CrearControl<QLabel>(caja, "lblMensajeActualizacion",
        "Hay disponible una nueva versión de Tovanel Desconectado. ¿Desea descarga su versión "
        "ahora?");
    texto->setWordWrap(true);
    contenido->addWidget(titulo);
    contenido->addWidget(texto);
    // The row must exist before the first CrearBoton call, which adds its rectangle to botones_.
    botones_ = new QHBoxLayout;
    botones_->addStretch(1);
    recbtnAceptarActualizar = CrearBoton(
        "recbtnAceptarActualizar", "spdbtnAceptarActualizar", "Descargar", spdbtnAceptarActualizar);
    recbtnCancelarActualizar = CrearBoton("recbtnCancelarActualizar", "spdbtnCancelarActualizacion",
        "Cancelar", spdbtnCancelarActualizacion);
    AplicarEstiloBotonAceptar(recbtnAceptarActualizar);
    AplicarEstiloBotonCancelar(recbtnCancelarActualizar);
    // The rectangles were created as children of the banner; adding the row to the box's layout
    // reparents them to the box.
    contenido->addLayout(botones_);
    centro->addWidget(caja, 0, 0, Qt::AlignCenter);
    hide();
}

QWidget* TPanelActualizacion::CrearBoton(
    const char* marco, const char* boton, const QString& texto, QPushButton*& destino)
{
    auto* rectangulo = CrearControl<QWidget>(this, marco);
    auto* layout = new QHBoxLayout(rectangulo);
    layout->setContentsMargins(0, 0, 0, 0);
    destino = CrearControl<QPushButton>(rectangulo, boton, texto);
    destino->setFlat(true);
    destino->setStyleSheet("color: white; padding: 6px 18px;");
    layout->addWidget(destino);
    botones_->addWidget(rectangulo);
    return rectangulo;
}

// Can be called again with the other value: with false, "Cancelar" comes back and the 10-pixel
// right margin returns to 0.
void TPanelActualizacion::SoloDescargar(bool forzar)
{
    recbtnCancelarActualizar->setVisible(!forzar);
    botones_->setContentsMargins(0, 0, forzar ? 10 : 0, 0);
}

void TPanelActualizacion::paintEvent(QPaintEvent*)
{
    // Alpha 0x73 is 115 of 255, about 45% black, so the window behind stays visible but dimmed.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 0x73));
}
