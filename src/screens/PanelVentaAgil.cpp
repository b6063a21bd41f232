/*
 * Builds the framed box that the agile-sale overlays share and handles its keys. The constructor
 * stacks a title bar, an empty Contenido layout and a button row; a derived constructor runs
 * afterwards and adds its own widgets to Contenido. The buttons are not connected to anything
 * here: the keys only end in click(), so a slot on clicked serves mouse and keyboard alike.
 */
#include "screens/PanelVentaAgil.h"

#include "platform/ui/Controles.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QKeyEvent>

TPanelVentaAgil::TPanelVentaAgil(const TNombres& Nombres, const QString& Titulo, QSize Tamano)
{
    setObjectName(QString::fromLatin1(Nombres.Panel));
    setFixedSize(Tamano);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 12);
    QWidget* encabezado = CrearControl<QWidget>(this, Nombres.Encabezado);
    encabezado->setFixedHeight(48);
    AplicarEstiloBotonAzul(encabezado);
    auto* fila = new QHBoxLayout(encabezado);
    lblTitulo = CrearControl<QLabel>(encabezado, Nombres.Titulo);
    lblTitulo->setText(Titulo);
    AplicarEstiloEtiquetaBlanca(lblTitulo);
    fila->addWidget(lblTitulo);
    columna->addWidget(encabezado);
    Contenido = new QVBoxLayout;
    Contenido->setContentsMargins(16, 8, 16, 8);
    columna->addLayout(Contenido, 1);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(16, 0, 16, 0);
    botones->addStretch(1);
    // Tests the first character, so "" leaves a button out but a null pointer must not be passed.
    // The member of an omitted button stays null.
    if (*Nombres.Aceptar) {
        Aceptar = CrearControl<QPushButton>(this, Nombres.Aceptar, QStringLiteral("Aceptar"));
        Aceptar->setMinimumSize(140, 44);
        AplicarEstiloBotonAceptar(Aceptar);
        botones->addWidget(Aceptar);
    }
    if (*Nombres.Cancelar) {
        Cancelar = CrearControl<QPushButton>(this, Nombres.Cancelar, QStringLiteral("Cancelar"));
        Cancelar->setMinimumSize(140, 44);
        AplicarEstiloBotonCancelar(Cancelar);
        botones->addWidget(Cancelar);
    }
    columna->addLayout(botones);
    hide();
}

void TPanelVentaAgil::keyPressEvent(QKeyEvent* Evento)
{
    auto* boton = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter;
    // Auto-repeat is excluded so that holding Enter clicks once; the repeats go to the base class.
    if (enter && boton && isAncestorOf(boton) && !Evento->isAutoRepeat())
        boton->click();
    else if (Evento->key() == Qt::Key_Escape && Cancelar && !Cancelar->isHidden())
        Cancelar->click();
    else
        QFrame::keyPressEvent(Evento);
}
