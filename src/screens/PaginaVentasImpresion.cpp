/*
 * Builds the small panel that asks how to print an executed sale, and carries out the choice. The
 * catalog modal's print button starts the flow: the station settings decide whether the panel
 * opens, one format is printed at once, or nothing happens. Ticket printing goes through the
 * shared MemoFormato buffer, while the remission goes through a hook that receives the sale's id.
 * After a direct print, or when the panel is left, control returns to the catalog modal's own
 * closing handler.
 */
#include "core/ConfiguracionEstacion.h"
#include "screens/PaginaVentas.h"

#include "documents/TicketVenta.h"
#include "platform/ui/Controles.h"
#include "printing/ImpresionTicket.h"
#include "printing/MemoFormato.h"
#include "sales/VentaEnCurso.h"
#include "screens/ImprimirTicketVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaImprimirFormato.h"
#include "screens/VentanaPrincipal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The executed sale's ticket, then the same buffer once more. A sale whose ticket could not
// be composed leaves the buffer empty and gets no second copy; without a sale, nothing.
void DosCopiasTicketVenta(const TVentaEnCurso& venta)
{
    if (venta.IdVentaActual <= 0)
        return;
    // Emptied first so that the check after composing sees only this ticket's lines, not those of
    // an earlier print.
    MemoFormato().Clear();
    CDGenerales::GenerarTicketVenta(
        venta.IdVentaActual, false, QString(), QString(), venta.DiasCreditoDe(venta.IdVentaActual));
    if (!MemoFormato().Lines().isEmpty())
        ImprimirTicket();
}

}

void TPaginaVentas::CrearImpresion()
{
    // The selector names the panel's object, so the white rounded background does not spread to
    // the buttons inside it.
    trectImprimeRemisionTicket->setStyleSheet(
        "#trectImprimeRemisionTicket { background-color: white; border-radius: 8px; }");
    trectImprimeRemisionTicket->setAttribute(Qt::WA_StyledBackground, true);
    trectImprimeRemisionTicket->resize(600, 110);
    auto* impresion = new QHBoxLayout(trectImprimeRemisionTicket);
    impresion->setContentsMargins(20, 20, 20, 20);
    spdbtnImpresionTicket = CrearControl<QPushButton>(
        trectImprimeRemisionTicket, "spdbtnImpresionTicket", "Imprimir Ticket (F7)");
    spdbtnImprimirRemision = CrearControl<QPushButton>(
        trectImprimeRemisionTicket, "spdbtnImprimirRemision", "Remisión (F8)");
    spdbtnSalirMetodosImpresion = CrearControl<QPushButton>(
        trectImprimeRemisionTicket, "spdbtnSalirMetodosImpresion", "Salir");
    for (QPushButton* boton :
        { spdbtnImpresionTicket, spdbtnImprimirRemision, spdbtnSalirMetodosImpresion }) {
        boton->setMinimumHeight(44);
        impresion->addWidget(boton);
    }
    connect(spdbtnImpresionTicket, &QPushButton::clicked, this,
        [this] { spdbtnImpresionTicketClick(); });
    connect(spdbtnImprimirRemision, &QPushButton::clicked, this,
        [this] { spdbtnImprimirRemisionClick(); });
    connect(spdbtnSalirMetodosImpresion, &QPushButton::clicked, this,
        [this] { spdbtnSalirMetodosImpresionClick(); });
    // This button belongs to the catalog modal, which therefore has to exist before this method
    // runs.
    connect(trectCatalogoDinamico->spdbtnIrAImprimirRecibo, &QPushButton::clicked, this,
        [this] { spdbtnIrAImprimirReciboClick(); });
}

void TPaginaVentas::spdbtnIrAImprimirReciboClick()
{
    TPaginaImprimirFormato* formato = frmTovanel->tbitemImprimirFormato;
    formato->lblMensajeImpresion->setText(QStringLiteral("Imprimiendo..."));
    formato->lytImprimiendoMensaje->hide();
    // With both formats enabled the choice panel takes the catalog modal's place, and this handler
    // ends without closing the sale; leaving the panel does that later.
    if (Estacion().ImprimeTicket() && Estacion().ImprimeRemision()) {
        frmTovanel->OcultarModal(trectCatalogoDinamico);
        frmTovanel->MostrarModal(trectImprimeRemisionTicket, spdbtnImpresionTicket);
        return;
    }
    if (Estacion().ImprimeTicket())
        DosCopiasTicketVenta(Venta());
    else if (Estacion().ImprimeRemision())
        spdbtnImprimirRemisionClick();
    else
        return;
    // Reached only after one of the two formats was handled; a station that prints neither has
    // already returned with the catalog modal still open.
    trectCatalogoDinamico->spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
}

// The panel stays open after printing, so the remission can still be asked for, or the ticket
// repeated.
void TPaginaVentas::spdbtnImpresionTicketClick()
{
    DosCopiasTicketVenta(Venta());
}

void TPaginaVentas::spdbtnImprimirRemisionClick()
{
    const TGanchosImpresionVenta& ganchos = GanchosImpresionVenta();
    // The hook is optional: while it is unset, the button shows nothing.
    if (ganchos.MostrarFormatoRemision)
        ganchos.MostrarFormatoRemision(Venta().IdVentaActual);
}

void TPaginaVentas::spdbtnSalirMetodosImpresionClick()
{
    frmTovanel->OcultarModal(trectImprimeRemisionTicket);
    // The same closing step the single-format path takes right after printing.
    trectCatalogoDinamico->spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
}
