/*
 * Overlays a button on an edit by giving the edit its own layout, whose stretch pushes the button
 * to the right.
 */
#include "platform/ui/BotonEnEdit.h"

#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

QToolButton* BotonEnEdit(QLineEdit* Edit, const char* Nombre, const QString& Texto)
{
    auto* layout = new QHBoxLayout(Edit);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->addStretch(1);
    auto* boton = CrearControl<QToolButton>(Edit, Nombre);
    boton->setText(Texto);
    boton->setCursor(Qt::ArrowCursor);
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setAutoRaise(true);
    layout->addWidget(boton);
    // Reserves 28 pixels on the right so that typed text does not run beneath the button.
    Edit->setTextMargins(0, 0, 28, 0);
    return boton;
}
