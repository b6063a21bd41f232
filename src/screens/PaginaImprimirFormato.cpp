/*
 * Shows the last ticket and the last delivery note side by side, with a button back to the sale.
 * The pictures arrive through two hooks the constructor installs: the ticket one is told a number
 * of lines and loads the preview from disk, while the note one receives its pixmap directly.
 * Placing the ticket picture resizes its label, which an event filter turns into a new frame
 * height for the scroll area. Both hooks hold their label by QPointer, so they do nothing once the
 * page is gone.
 */
#include "screens/PaginaImprimirFormato.h"

#include "cashoffice/PuertaSkims.h"
#include "core/settings/ContextoVenta.h"
#include "documents/FormatoRemision.h"
#include "printing/VistaPreviaTicket.h"
#include "sales/ClienteDefaultVenta.h"
#include "screens/PaginaVentas.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr int AnchoRemision = 400;
constexpr int AltoRemision = 518; // the note's 1275 x 1650 proportion

// Keeps the ticket's frame as tall as the picture the ticket renderer places in it, so a long
// ticket scrolls instead of being cut.
class TAjusteMarco : public QObject {
public:
    // The frame is also the filter's parent, so the filter is destroyed with it and marco_ needs
    // no check.
    explicit TAjusteMarco(QWidget* marco)
        : QObject(marco)
        , marco_(marco)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The frame height depends on both the top and the height of the picture, so a move counts
        // as much as a resize.
        if (evento->type() == QEvent::Resize || evento->type() == QEvent::Move) {
            const auto* imagen = static_cast<QWidget*>(objeto);
            // QRect's bottom() is the last row inside, top + height - 1. A picture at y = 3 and
            // 100 high has bottom 102, so the frame becomes 106 high and leaves 3 pixels below,
            // the same as above.
            marco_->setFixedHeight(imagen->geometry().bottom() + 4);
        }
        // The event is only observed; returning true would keep it from reaching the label.
        return false;
    }

private:
    QWidget* marco_;
};

// The ticket's preview "Formato.png", `lineas` lines high; throws when it cannot be read.
void MostrarFormatoTicket(QLabel* imagen, int lineas)
{
    // Sizing the label comes first and also happens for zero lines, so the frame shrinks back when
    // there is no ticket to show.
    imagen->setGeometry(3, 3, AnchoVistaPrevia, lineas * AltoLineaVistaPrevia);
    // The old picture goes before the new one is read, so a failed load leaves a blank label and
    // not the previous ticket.
    imagen->clear();
    if (lineas == 0)
        return;
    const QPixmap vista(RutaVistaPrevia());
    if (vista.isNull())
        throw std::runtime_error(("No se pudo cargar " + RutaVistaPrevia()).toStdString());
    imagen->setPixmap(vista);
}

// Puts a centred title over the content, which takes the remaining height. The column has no
// parent at first; the page's layout adopts it when it is installed or filled.
QWidget* Columna(const QString& titulo, QWidget* contenido)
{
    auto* columna = new QWidget;
    auto* layout = new QVBoxLayout(columna);
    auto* etiqueta = new QLabel(titulo, columna);
    etiqueta->setAlignment(Qt::AlignCenter);
    layout->addWidget(etiqueta);
    layout->addWidget(contenido, 1);
    return columna;
}

}

TPaginaImprimirFormato::TPaginaImprimirFormato(QWidget* padre)
    : TPagina("tbitemImprimirFormato", padre)
{
    auto* titulo = new QLabel("Elija formato de impresión", this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet("font-size: 20px; font-weight: bold;");

    auto* marco = new QWidget;
    marco->setFixedWidth(186);
    marco->setStyleSheet("background: white;");
    imgFormatoTicket = CrearControl<QLabel>(marco, "imgFormatoTicket");
    // Installed before any ticket is placed, so the first setGeometry already adjusts the frame.
    imgFormatoTicket->installEventFilter(new TAjusteMarco(marco));
    GanchosVistaPrevia().MostrarFormatoTicket
        = [imagen = QPointer<QLabel>(imgFormatoTicket)](int lineas) {
              if (imagen)
                  MostrarFormatoTicket(imagen, lineas);
          };
    auto* desplazamiento = new QScrollArea;
    // The scroll area takes ownership of the frame and, as widgetResizable stays off, leaves its
    // size to the fixed width and the event filter.
    desplazamiento->setWidget(marco);
    desplazamiento->setFixedWidth(210);
    desplazamiento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    imgFormatoRemision = CrearControl<QLabel>(this, "imgFormatoRemision");
    // Full size on the cashier's window; a smaller window shrinks it instead of growing.
    imgFormatoRemision->setMaximumSize(AnchoRemision, AltoRemision);
    // With Ignored the pixmap's own size doesn't count in the layout; otherwise a large note would
    // push the window wider. The label takes the room it is given, up to the maximum above, and
    // scales its contents to it.
    imgFormatoRemision->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imgFormatoRemision->setScaledContents(true);
    imgFormatoRemision->setFrameShape(QFrame::Box);
    imgFormatoRemision->setStyleSheet("background: white;");
    GanchosRemision().MostrarRemision
        = [imagen = QPointer<QLabel>(imgFormatoRemision)](const QPixmap& remision) {
              if (imagen)
                  imagen->setPixmap(remision);
          };

    auto* formatos = new QHBoxLayout;
    formatos->addStretch(1);
    formatos->addWidget(Columna("Ticket", desplazamiento));
    formatos->addSpacing(40);
    formatos->addWidget(Columna("Remisión", imgFormatoRemision), 2);
    formatos->addStretch(1);

    lytImprimiendoMensaje = CrearControl<QWidget>(this, "lytImprimiendoMensaje");
    auto* mensaje = new QHBoxLayout(lytImprimiendoMensaje);
    lblMensajeImpresion
        = CrearControl<QLabel>(lytImprimiendoMensaje, "lblMensajeImpresion", "Imprimiendo...");
    mensaje->addWidget(lblMensajeImpresion, 0, Qt::AlignCenter);
    // Starts hidden, so the message takes no room in the layout until it is shown.
    lytImprimiendoMensaje->hide();

    btnRegresarDeImpresionDoble
        = CrearControl<QPushButton>(this, "btnRegresarDeImpresionDoble", "Regresar");
    btnRegresarDeImpresionDoble->setMinimumSize(160, 44);
    AplicarTinteAzul(btnRegresarDeImpresionDoble);
    AplicarLeyendaBlanca(btnRegresarDeImpresionDoble);
    connect(btnRegresarDeImpresionDoble, &QPushButton::clicked, this,
        [this] { btnRegresarDeImpresionDobleClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(formatos, 1);
    layout->addWidget(lytImprimiendoMensaje);
    layout->addWidget(btnRegresarDeImpresionDoble, 0, Qt::AlignHCenter);
}

void TPaginaImprimirFormato::btnRegresarDeImpresionDobleClick()
{
    // The sale page is made current first, so the customer lookup and the cash check that follow
    // run with it already on screen.
    frmTovanel->TabControl1->setCurrentWidget(frmTovanel->tbitemMainPos);
    CDConfiguracion::ObtenerClienteDefaultParaVenta(frmTovanel->tbitemMainPos->Venta());
    frmTovanel->trectToolbar->show();
    RevisarCajaAntesDeVender();
}
