/*
 * Shows the ticket buffer beside the image rendered from it, in two halves of equal stretch, and
 * installs the hook through which the renderer delivers that image.
 */
#pragma once

#include "platform/ui/Controles.h"
#include "printing/MemoFormato.h"
#include "printing/VistaPreviaTicket.h"
#include "screens/VistaMemoFormato.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

// The ticket's work page (tbitemImagenImpresionTicket): the ticket buffer's read-only view
// MemoFormato and the work image Image3 the buffer is rendered into.
class TPaginaImagenImpresionTicket : public TPagina {
public:
    explicit TPaginaImagenImpresionTicket(QWidget* padre = nullptr)
        : TPagina("tbitemImagenImpresionTicket", padre)
    {
        auto* layout = new QHBoxLayout(this);
        // The :: picks the global function that gives the buffer, as the member of the same name
        // hides it here.
        MemoFormato = new TVistaMemoFormato(::MemoFormato(), this);
        Image3 = CrearControl<QLabel>(this, "Image3");
        Image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(MemoFormato, 1);
        layout->addWidget(Image3, 1);
        GanchosVistaPrevia().MostrarImagenTrabajo
            = [imagen = QPointer<QLabel>(Image3)](const QImage& vista) {
                  // The hook can outlive the page; the QPointer turns null when the label is
                  // destroyed, and the call then does nothing.
                  if (!imagen)
                      return;
                  imagen->clear();
                  // A null image has height 0, so the label collapses and stays blank.
                  imagen->setFixedSize(AnchoVistaPrevia, vista.height());
                  if (!vista.isNull())
                      imagen->setPixmap(QPixmap::fromImage(vista));
              };
    }

    TVistaMemoFormato* MemoFormato;
    QLabel* Image3;
};
