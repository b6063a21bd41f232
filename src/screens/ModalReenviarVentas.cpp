/*
 * Lets the user resend a sale or recalculate its web copy, and runs the choice on a worker. Abrir
 * validates the selected row and keeps it in fila_; accepting takes the two ids from it and starts
 * envio_. The result returns to the main thread, where the history is queried again, the dialog
 * closes and the message appears.
 */
#include "screens/ModalReenviarVentas.h"

#include "platform/ui/Controles.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/VentanaPrincipal.h"
#include "sync/ReenviarVentas.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TModalReenviarVentas::TModalReenviarVentas(TPaginaBusquedaArticulos* pagina)
    : QWidget(pagina)
    , pagina_(pagina)
{
    setObjectName(QStringLiteral("recFondoReenviarVentas"));
    setAutoFillBackground(true);
    auto* titulo = new QLabel(QStringLiteral("Opciones"), this);
    rbReenviarVenta
        = CrearControl<QRadioButton>(this, "rbReenviarVenta", QStringLiteral("Reenviar venta"));
    rbRecalcularVentaWeb = CrearControl<QRadioButton>(
        this, "rbRecalcularVentaWeb", QStringLiteral("Recalcular venta web"));
    // The group lets the cancel button clear both.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(rbReenviarVenta);
    grupo->addButton(rbRecalcularVentaWeb);
    spdbtnAcepartReenviarVentas = CrearControl<QPushButton>(
        this, "spdbtnAcepartReenviarVentas", QStringLiteral("&Aceptar"));
    spdbtnCancelarReenviarVentas = CrearControl<QPushButton>(
        this, "spdbtnCancelarReenviarVentas", QStringLiteral("&Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(spdbtnAcepartReenviarVentas);
    botones->addWidget(spdbtnCancelarReenviarVentas);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(rbReenviarVenta);
    layout->addWidget(rbRecalcularVentaWeb);
    layout->addLayout(botones);
    setMinimumSize(360, 200);
    hide();
    connect(spdbtnAcepartReenviarVentas, &QPushButton::clicked, this,
        [this] { spdbtnAcepartReenviarVentasClick(); });
    connect(spdbtnCancelarReenviarVentas, &QPushButton::clicked, this,
        [this] { spdbtnCancelarReenviarVentasClick(); });
}

void TModalReenviarVentas::Abrir(const QStringList& Fila, bool Seleccionada)
{
    // A null row stands for no selection, so the validator words that refusal as well. An empty
    // answer means the sale is accepted.
    const QString rechazo = ReenviarVentas::ValidarVentaParaReenvio(Seleccionada ? &Fila : nullptr);
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        return;
    }
    // Stored after validation, so a refused sale never replaces the row held here. Accepting works
    // from this copy, not from the grid's current selection.
    fila_ = Fila;
    frmTovanel->MostrarModal(this, rbReenviarVenta);
}

void TModalReenviarVentas::spdbtnAcepartReenviarVentasClick()
{
    const bool reenviar = rbReenviarVenta->isChecked();
    if (!reenviar && !rbRecalcularVentaWeb->isChecked()) {
        ShowMessage(QStringLiteral("Seleccione una opción"));
        return;
    }
    // One operation at a time: a second click while the worker runs is ignored.
    if (envio_.EnCurso())
        return;
    // The worker gets the ids as values: the grid may change while it runs.
    const int idLocal = fila_.value(LNPedidos::HvId).toInt();
    // value() gives an empty string for a missing column and toInt turns text that is not a number
    // into 0, so a sale without a web id is sent as 0.
    const int idWeb = fila_.value(LNPedidos::HvIdPedidoWeb).toInt();
    // The option is captured by value too, because closing the dialog clears the radio buttons.
    // The lambda also uses this, so the dialog must outlive the worker.
    envio_.Iniciar([this, reenviar, idLocal, idWeb] {
        const QString mensaje = reenviar ? ReenviarVentas::ReenviarVenta(idLocal, idWeb)
                                         : ReenviarVentas::RecalcularVentaWeb(idLocal, idWeb);
        // Widgets may be touched from the main thread alone. mensaje is captured by reference and
        // lives on the worker's stack, so this call must not return before the inner lambda has
        // finished.
        EjecutarEnHiloPrincipal([this, &mensaje] {
            pagina_->btnConsultarHisorialVentasClick();
            spdbtnCancelarReenviarVentasClick();
            ShowMessage(mensaje);
        });
    });
}

// Also serves as the closing step after a finished operation. It does not touch envio_: cancelling
// during a run hides the dialog, and the work goes on to its message.
void TModalReenviarVentas::spdbtnCancelarReenviarVentasClick()
{
    frmTovanel->OcultarModal(this);
    auto* grupo = rbReenviarVenta->group();
    // An exclusive group refuses to uncheck its checked button, so setChecked(false) would have no
    // effect. Exclusivity is lifted for the two calls and then restored, which leaves neither
    // option chosen for the next opening.
    grupo->setExclusive(false);
    rbReenviarVenta->setChecked(false);
    rbRecalcularVentaWeb->setChecked(false);
    grupo->setExclusive(true);
}
