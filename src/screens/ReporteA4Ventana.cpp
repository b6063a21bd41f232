/*
 * Shows the delivery note of the last sale in its own window and sends it to a printer, the spool
 * or a PDF file. MostrarReporteRemision creates the window and FormCreate reads the report into
 * reporte_; the preview and later printing both work from that copy, so printing does not read the
 * sale again. The preview uses page images, while the PDF, spool and printer routes all paint
 * through ImprimirReporteA4.
 */
#include "screens/ReporteA4Ventana.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "documents/ReporteA4Remision.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/DestinoArchivo.h"
#include "printing/GanchosImpresion.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int AnchoVista = 640;
// Dots per inch: A4 is 210 mm wide, so a PDF page is about 210 / 25.4 * 300 = 2480 dots across.
constexpr int ResolucionPdf = 300;

// Shared by the PDF and the printer so that both paint on the same area, the whole A4 sheet.
void PrepararPagina(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void EscribirPdf(const QString& archivo, const TReporteA4& reporte)
{
    QPdfWriter pdf(archivo);
    pdf.setResolution(ResolucionPdf);
    pdf.setTitle(QStringLiteral("Remisión"));
    PrepararPagina(pdf);
    ImprimirReporteA4(pdf, reporte);
}

void ImprimirEnImpresora(const QString& nombre, const TReporteA4& reporte)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPrinterName(nombre);
    // Checked before any painting, so a wrong name ends in an error for MainReportePrintReport to
    // log and show.
    if (!impresora.isValid())
        throw EErrorImpresion(("no such printer: " + nombre).toStdString());
    // Puts the origin at the corner of the sheet instead of the printable area, in line with the
    // zero margins.
    impresora.setFullPage(true);
    PrepararPagina(impresora);
    ImprimirReporteA4(impresora, reporte);
}

// The ticket printer of the settings when it is listed, so one choice serves both documents.
void ElegirImpresoraInicial(QComboBox* combo)
{
    const QString ticket = GanchosImpresion().ImpresoraElegida();
    // findText matches the whole text, case included, and gives -1 for an unlisted printer. Index
    // 0 exists even without printers, because the constructor adds the PDF entry after them.
    const int indice = combo->findText(ticket);
    combo->setCurrentIndex(indice >= 0 ? indice : 0);
}

}

TfrmFastReport::TfrmFastReport(QWidget* padre)
    : QWidget(padre, Qt::Window)
{
    setObjectName("frmFastReport");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Remisión"));
    resize(AnchoVista + 80, 640);
    cbImpresoraReporte = new QComboBox(this);
    cbImpresoraReporte->setObjectName("cbImpresoraReporte");
    cbImpresoraReporte->addItems(ImpresorasDisponibles());
    cbImpresoraReporte->addItem(QString::fromLatin1(OpcionPdfReporte));
    cbImpresoraReporte->setMinimumWidth(260);
    btnImprimirReporte = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimirReporte->setObjectName("btnImprimirReporte");
    btnCerrarReporte = new QPushButton(QStringLiteral("Cerrar"), this);
    btnCerrarReporte->setObjectName("btnCerrarReporte");
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Impresora"), this));
    barra->addWidget(cbImpresoraReporte);
    barra->addWidget(btnImprimirReporte);
    barra->addStretch(1);
    barra->addWidget(btnCerrarReporte);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    MainReporte = new QWidget;
    MainReporte->setObjectName("MainReporte");
    MainReporte->setStyleSheet("background: #808080;");
    paginas_ = new QVBoxLayout(MainReporte);
    paginas_->setSpacing(12);
    auto* vista = new QScrollArea(this);
    vista->setWidgetResizable(true);
    vista->setWidget(MainReporte);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(vista, 1);
    connect(btnImprimirReporte, &QPushButton::clicked, this, [this] { MainReportePrintReport(); });
    connect(btnCerrarReporte, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmFastReport::FormCreate(const TValoresReporteRemision& Valores)
{
    ElegirImpresoraInicial(cbImpresoraReporte);
    // A failed read does not leave the method: reporte_ keeps its earlier contents and the preview
    // loop still runs on it.
    try {
        reporte_ = LeerReporteRemision(Sesion().IdUltimaVenta(), Valores);
    } catch (const EDatabaseError& e) {
        ShowMessage("Error al cargar los datos: " + MensajeDe(e));
    } catch (const std::exception& e) {
        ShowMessage("Excepción: " + MensajeDe(e));
    }
    // Labels are added and never removed, so call this once per window; a second call would put
    // its pages below the first ones.
    for (int numero = 0; numero < Paginas(); ++numero) {
        auto* pagina = new QLabel(MainReporte);
        pagina->setPixmap(QPixmap::fromImage(ImagenPaginaReporteA4(reporte_, numero, AnchoVista)));
        paginas_->addWidget(pagina, 0, Qt::AlignHCenter);
    }
}

void TfrmFastReport::MainReportePrintReport()
{
    const QString impresora = cbImpresoraReporte->currentText();
    try {
        // The text of the combo picks the route: the PDF entry first, then the spool, which counts
        // only while a spool folder is set, otherwise the printer of that name.
        if (impresora == QLatin1String(OpcionPdfReporte)) {
            const QString archivo
                = ElegirArchivoGuardar(QStringLiteral("Guardar remisión"), "PDF (*.pdf)");
            // An empty name writes nothing and shows no message.
            if (!archivo.isEmpty())
                EscribirPdf(archivo, reporte_);
        } else if (!CarpetaSpool().isEmpty() && impresora == QLatin1String(NombreImpresoraSpool))
            PublicarEnSpool(CarpetaSpool(), QString::fromLatin1(NombreRemisionSpool),
                [this](const QString& archivo) { EscribirPdf(archivo, reporte_); });
        else
            ImprimirEnImpresora(impresora, reporte_);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " Error al imprimir la remisión: " + MensajeDe(e));
        ShowMessage("Excepción: " + MensajeDe(e));
    }
}

TfrmFastReport* MostrarReporteRemision(const TValoresReporteRemision& Valores)
{
    // WA_DeleteOnClose frees the window when it closes, so the returned pointer must not be used
    // after that.
    auto* ventana = new TfrmFastReport(frmTovanel);
    ventana->FormCreate(Valores);
    ventana->show();
    return ventana;
}
