/*
 * Lays out the delivery note as a sheet of real widgets and turns it into an image. Through the
 * hooks installed at the end of the constructor, the document code can empty the sheet, fill it
 * from a TRemision and draw it, without knowing the page. Filling overwrites the header, customer,
 * line and total fields, and drawing paints whatever the widgets hold at that moment, so a note
 * has to be filled before it is drawn.
 */
#include "screens/PaginaRemision.h"

#include "documents/DatosRemision.h"
#include "documents/FormatoRemision.h"
#include "printing/RemisionUsuario.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>

#include <type_traits>

namespace {

// The sheet is placed in a 700 x 900 grid of coordinates and drawn at 1275 x 1650. The factors
// differ slightly, about 1.821 across and 1.833 down, so each axis is scaled on its own.
constexpr int AnchoLayout = 700;
constexpr int AltoLayout = 900;
constexpr int AnchoImagen = 1275;
constexpr int AltoImagen = 1650;

const char* const EstiloLayout = "QWidget#lytRemision { background: white; }"
                                 "QLabel, QLineEdit, QPlainTextEdit, QTableWidget { color: black; "
                                 "background: white; font-size: 11px; }"
                                 "QLineEdit, QPlainTextEdit, QTableWidget { border: 1px solid "
                                 "black; }"
                                 "QLabel[titulo=\"true\"] { font-weight: bold; }"
                                 "QHeaderView::section { background: #d9d9d9; color: black; "
                                 "font-weight: bold; border: 1px solid black; }";

QLabel* Titulo(QWidget* padre, const QString& texto, const QRect& donde)
{
    auto* etiqueta = new QLabel(texto, padre);
    // The stylesheet picks out titles by this property, with QLabel[titulo="true"], and makes them
    // bold.
    etiqueta->setProperty("titulo", true);
    etiqueta->setGeometry(donde);
    return etiqueta;
}

// Makes a read-only field at a fixed place. T must have setReadOnly, which a QTableWidget lacks,
// so the grid is created apart.
template <class T> T* Control(QWidget* padre, const char* nombre, const QRect& donde)
{
    T* control = CrearControl<T>(padre, nombre);
    control->setGeometry(donde);
    control->setReadOnly(true);
    // A QLineEdit has no scroll bars and the call wouldn't compile for it, hence the compile-time
    // test. For a QPlainTextEdit the bar is turned off so that it can't appear in the drawn note.
    if constexpr (std::is_base_of_v<QAbstractScrollArea, T>)
        control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return control;
}

// Places a title and its boxed, right-aligned amount on one row. The callers step y by 30 from 692
// to 812, which leaves 6 pixels between boxes 24 high.
QLabel* Resultado(QWidget* padre, const char* nombre, const char* titulo, int y)
{
    Titulo(padre, QString::fromUtf8(titulo), QRect(450, y, 110, 24));
    auto* etiqueta = CrearControl<QLabel>(padre, nombre);
    etiqueta->setGeometry(560, y, 130, 24);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta->setFrameShape(QFrame::Box);
    return etiqueta;
}

}

TPaginaRemision::TPaginaRemision(QWidget* padre)
    : TPagina("templateRemision", padre)
{
    lytRemision = CrearControl<QWidget>(this, "lytRemision");
    lytRemision->setAttribute(Qt::WA_StyledBackground, true);
    // The children have absolute positions, so the sheet keeps this size whatever the window does;
    // a change here means moving them too.
    lytRemision->setFixedSize(AnchoLayout, AltoLayout);
    lytRemision->setStyleSheet(QString::fromLatin1(EstiloLayout));
    QWidget* l = lytRemision;
    imgLogoRemision = CrearControl<QLabel>(l, "imgLogoRemision");
    imgLogoRemision->setGeometry(10, 10, 150, 90);
    imgLogoRemision->setAlignment(Qt::AlignCenter);
    lblEncabezadoRemision = CrearControl<QLabel>(l, "lblEncabezadoRemision");
    lblEncabezadoRemision->setGeometry(170, 10, 330, 100);
    lblEncabezadoRemision->setAlignment(Qt::AlignCenter);
    Titulo(l, "FOLIO", QRect(510, 10, 180, 16));
    edtFolio = Control<QLineEdit>(l, "edtFolio", QRect(510, 26, 180, 24));
    Titulo(l, "FECHA Y HORA", QRect(510, 56, 180, 16));
    edtFechaYHora = Control<QLineEdit>(l, "edtFechaYHora", QRect(510, 72, 180, 24));
    Titulo(l, "NÚMERO DE TIENDA", QRect(10, 120, 200, 16));
    edtCodigodeTienda = Control<QLineEdit>(l, "edtCodigodeTienda", QRect(10, 136, 200, 24));
    Titulo(l, "NOMBRE DE TIENDA", QRect(220, 120, 470, 16));
    edtAliasTienda = Control<QLineEdit>(l, "edtAliasTienda", QRect(220, 136, 470, 24));
    Titulo(l, "DATOS DEL CLIENTE", QRect(10, 170, 680, 16));
    memDatosClientes = Control<QPlainTextEdit>(l, "memDatosClientes", QRect(10, 186, 680, 96));
    strgrdRemision = CrearControl<QTableWidget>(l, "strgrdRemision", 0, 5);
    strgrdRemision->setGeometry(10, 292, 680, 390);
    strgrdRemision->setHorizontalHeaderLabels(
        { "CANTIDAD", "CÓDIGO", "DESCRIPCIÓN", "PRECIO U.", "IMPORTE" });
    strgrdRemision->verticalHeader()->hide();
    strgrdRemision->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strgrdRemision->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widths add up to 678, which is the table's 680 less a border of 1 pixel on each side.
    // Widening one column means narrowing another, as the horizontal bar is off.
    for (const auto& [columna, ancho] :
        { std::pair { 0, 80 }, { 1, 110 }, { 2, 284 }, { 3, 102 }, { 4, 102 } })
        strgrdRemision->setColumnWidth(columna, ancho);
    Titulo(l, "IMPORTE TOTAL CON LETRA", QRect(10, 692, 430, 16));
    edtImporteLetra = Control<QLineEdit>(l, "edtImporteLetra", QRect(10, 708, 430, 24));
    Titulo(l, "OBSERVACIONES", QRect(10, 740, 430, 16));
    memObservacionesRemision
        = Control<QPlainTextEdit>(l, "memObservacionesRemision", QRect(10, 756, 430, 80));
    auto* firma = new QLabel("FIRMA DE RECIBIDO", l);
    firma->setGeometry(120, 850, 220, 30);
    firma->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    firma->setStyleSheet("border-top: 1px solid black;");
    lblSubTotalResultado = Resultado(l, "lblSubTotalResultado", "SUB-TOTAL", 692);
    lblDescuentoResultado = Resultado(l, "lblDescuentoResultado", "DESCUENTO", 722);
    lblIVAResultado = Resultado(l, "lblIVAResultado", "I.V.A.", 752);
    lblIEPSResultado = Resultado(l, "lblIEPSResultado", "I.E.P.S", 782);
    lblTotalResultado = Resultado(l, "lblTotalResultado", "TOTAL", 812);
    // Comes last, because the hooks reach the widgets created above.
    InstalarGanchos();
}

// Each hook holds the page by QPointer, since the hooks are shared and can outlive it. Without a
// page, emptying and filling do nothing and drawing gives a null QImage.
void TPaginaRemision::InstalarGanchos()
{
    TGanchosRemision& ganchos = GanchosRemision();
    ganchos.VaciarLayout = [pagina = QPointer(this)] {
        if (!pagina)
            return;
        // Only the customer text and the grid are emptied; the remaining fields keep their
        // contents until the next filling replaces them.
        pagina->memDatosClientes->clear();
        pagina->LimpiaGridRemision();
        pagina->strgrdRemision->setRowCount(0);
    };
    ganchos.LlenarLayout = [pagina = QPointer(this)](const TRemision& r) {
        if (pagina)
            pagina->Llenar(r);
    };
    ganchos.DibujarLayout
        = [pagina = QPointer(this)] { return pagina ? pagina->RenderizarRemision() : QImage(); };
}

void TPaginaRemision::Llenar(const TRemision& r)
{
    const TEncabezadoRemision& usuario = RemisionUsuario().Encabezado();
    // Keeps the lines with at least one visible character, so "A", "  ", "B" become two lines, A
    // and B, with no gap between them.
    const QStringList encabezado = usuario.Lineas.filter(QRegularExpression("\\S"));
    lblEncabezadoRemision->setText(encabezado.join(u'\n'));
    // Without a logo an empty pixmap is set, which removes the one from an earlier filling. A logo
    // is fitted to the 150 x 90 label with its proportions kept: one of 300 x 300 becomes 90 x 90.
    imgLogoRemision->setPixmap(usuario.Logo.isNull()
            ? QPixmap()
            : QPixmap::fromImage(usuario.Logo.scaled(
                imgLogoRemision->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    memObservacionesRemision->setPlainText(usuario.Observaciones);
    memDatosClientes->setPlainText(r.DatosCliente.join(u'\n'));
    edtFolio->setText(r.Folio);
    edtFechaYHora->setText(r.FechaHora);
    edtAliasTienda->setText(r.AliasTienda);
    edtCodigodeTienda->setText(r.CodigoTienda);
    // The rows must exist before their cells are set, as setItem ignores a position outside the
    // table. Each entry of r.Filas has to hold five texts, one for each column.
    strgrdRemision->setRowCount(int(r.Filas.size()));
    for (int fila = 0; fila < int(r.Filas.size()); ++fila)
        for (int columna = 0; columna < 5; ++columna) {
            auto* celda = new QTableWidgetItem(r.Filas[fila][columna]);
            // Quantity, unit price and amount (columns 0, 3 and 4) are aligned right so their
            // figures line up; code and description stay left.
            if (columna == 0 || columna >= 3)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            strgrdRemision->setItem(fila, columna, celda);
        }
    const TValoresReporteRemision valores = ValoresDeRemision(r);
    lblSubTotalResultado->setText(valores.SubTotal);
    lblDescuentoResultado->setText(valores.Descuento);
    lblIVAResultado->setText(valores.IVA);
    lblIEPSResultado->setText(valores.IEPS);
    lblTotalResultado->setText(valores.Total);
    edtImporteLetra->setText(r.ImporteLetra);
}

// Blanks the texts but keeps the rows and their items. A cell that was never set has no item, so
// item() gives null and the cell is skipped.
void TPaginaRemision::LimpiaGridRemision()
{
    for (int fila = 0; fila < strgrdRemision->rowCount(); ++fila)
        for (int columna = 0; columna < strgrdRemision->columnCount(); ++columna)
            if (QTableWidgetItem* celda = strgrdRemision->item(fila, columna))
                celda->setText(QString());
}

QImage TPaginaRemision::RenderizarRemision()
{
    QImage imagen(AnchoImagen, AltoImagen, QImage::Format_RGB32);
    // A QImage starts with undefined pixels, so it is painted white before anything is drawn on
    // it.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Drawn through the scale rather than stretched from pixels, so the text stays sharp.
    pintor.scale(
        double(AnchoImagen) / lytRemision->width(), double(AltoImagen) / lytRemision->height());
    // With the scale above, the box title at (450, 692) on the sheet lands near (820, 1269) in the
    // image.
    lytRemision->render(&pintor);
    return imagen;
}
