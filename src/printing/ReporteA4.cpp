/*
 * Lays out and paints a report on A4 pages, with the same code for a paged device and for an
 * image. PaginarReporteA4 first adds up band heights to decide which rows and bands go on each
 * page; PintarPaginaReporteA4 then paints one page, passing the y below each band to the next.
 * Both steps rely on the same height constants, so a band's drawing and its constant must change
 * together. The painter must go through Escalar first, which sets the units and the pen.
 */
#include "printing/ReporteA4.h"

#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "printing/DestinoImpresion.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Tenths of a millimetre.
constexpr int AnchoPagina = 2100;
constexpr int AltoPagina = 2970;
constexpr int Margen = 100;
constexpr int AnchoUtil = AnchoPagina - 2 * Margen;
constexpr int AltoTitulo = 660;
constexpr int AltoEncabezado = 70;
constexpr int AltoFila = 60;
// The totals end at 30 + 5 * 65 = 355, inside this height; the box of words ends at 260.
constexpr int AltoResumen = 420;
constexpr int AltoPie = 50;
// 2970 - 100 - 50 = 2820: rows and summary must end at or above this y, and the page number takes
// the 50 units below.
constexpr int FinCuerpo = AltoPagina - Margen - AltoPie;

const QString MascaraImporte = QStringLiteral("$ #,##0.00");
const QColor GrisBanda(217, 217, 217);

struct TColumnaReporte {
    const char* titulo;
    int x;
    int ancho;
    Qt::Alignment alineacion;
};

// The widths add up to 1900, which is AnchoUtil. The order must match `valores` in BandaDatos,
// which pairs them by index.
const TColumnaReporte Columnas[] = {
    { "CANTIDAD", Margen, 250, Qt::AlignRight },
    { "CÓDIGO", Margen + 250, 300, Qt::AlignLeft },
    { "DESCRIPCIÓN", Margen + 550, 800, Qt::AlignLeft },
    { "PRECIO U.", Margen + 1350, 275, Qt::AlignRight },
    { "IMPORTE", Margen + 1625, 275, Qt::AlignRight },
};

QFont Fuente(int alto, bool negrita = false)
{
    QFont fuente(QStringLiteral("DejaVu Sans"));
    // The pixel size counts in the painter's scaled units, so 28 is 2.8 mm high on the page at any
    // resolution.
    fuente.setPixelSize(alto);
    fuente.setBold(negrita);
    return fuente;
}

// Text inside `caja` with a little padding, cut with "…" when too long.
void Texto(QPainter& p, const QRect& caja, const QString& texto, Qt::Alignment alineacion,
    bool negrita = false)
{
    // The font must be set before fontMetrics is asked, or the text would be cut by the widths of
    // the previous font.
    p.setFont(Fuente(28, negrita));
    const QRect dentro = caja.adjusted(12, 0, -12, 0);
    p.drawText(dentro, int(alineacion | Qt::AlignVCenter),
        p.fontMetrics().elidedText(texto, Qt::ElideRight, dentro.width()));
}

void Etiqueta(QPainter& p, const QRect& caja, const QString& texto)
{
    // The fill goes before the frame, which it would otherwise partly cover.
    p.fillRect(caja, GrisBanda);
    p.drawRect(caja);
    Texto(p, caja, texto, Qt::AlignLeft, true);
}

void Casilla(QPainter& p, const QRect& caja, const QString& texto)
{
    p.drawRect(caja);
    Texto(p, caja, texto, Qt::AlignLeft);
}

// Label and value side by side.
void Campo(QPainter& p, int x, int y, int anchoEtiqueta, int anchoValor, const QString& etiqueta,
    const QString& valor)
{
    Etiqueta(p, QRect(x, y, anchoEtiqueta, 60), etiqueta);
    Casilla(p, QRect(x + anchoEtiqueta, y, anchoValor, 60), valor);
}

int BandaTitulo(QPainter& p, const TReporteA4& r, int y)
{
    const QRect logo(Margen, y, 450, 250);
    if (!r.LogoEmpresa.isNull()) {
        // The image fits the box without distortion: 900 x 300 becomes 450 x 150, drawn from the
        // top left corner.
        const QImage ajustado = r.LogoEmpresa.scaled(logo.size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(logo.topLeft(), ajustado.size()), ajustado);
    }
    // 380 + 600 = 980 is the width of a field, so the block ends at the right margin and starts at
    // 1020, clear of the logo's edge at 550.
    const int x = Margen + AnchoUtil - 980;
    Campo(p, x, y, 380, 600, "FOLIO", r.NumeroOrden);
    Campo(p, x, y + 65, 380, 600, "FECHA/HORA", r.Fecha);
    Campo(p, x, y + 130, 380, 600, "NÚMERO DE TIENDA", r.NumeroCliente);
    Campo(p, x, y + 195, 380, 600, "NOMBRE DE TIENDA", r.AliasCliente);
    Etiqueta(p, QRect(Margen, y + 290, AnchoUtil, 60), "DATOS DEL CLIENTE");
    const int e = 260;
    Campo(p, Margen, y + 355, e, AnchoUtil - e, "NOMBRE:", r.RazonSocial);
    Campo(p, Margen, y + 415, e, 1200 - e, "CALLE:", r.Calle);
    Campo(p, Margen + 1200, y + 415, 150, AnchoUtil - 1350, "NO.", r.NoExt);
    Campo(p, Margen, y + 475, e, AnchoUtil - e, "COLONIA:", r.Colonia);
    Campo(p, Margen, y + 535, e, AnchoUtil - e,
        "CIUDAD:", r.Pais.isEmpty() ? r.Ciudad : r.Ciudad + ", " + r.Pais);
    Campo(p, Margen, y + 595, e, AnchoUtil - e, "TELÉFONO:", r.Telefono1);
    return y + AltoTitulo;
}

int BandaEncabezado(QPainter& p, int y)
{
    for (const TColumnaReporte& c : Columnas)
        Etiqueta(p, QRect(c.x, y, c.ancho, AltoEncabezado), QString::fromUtf8(c.titulo));
    return y + AltoEncabezado;
}

int BandaDatos(QPainter& p, const TFilaReporteA4& f, int y)
{
    const QString valores[] = { FloatToStr(f.Cantidad), f.Codigo, f.Descripcion,
        FormatFloat(MascaraImporte, f.PrecioUnitario), FormatFloat(MascaraImporte, f.Total) };
    for (int i = 0; i < 5; ++i)
        Texto(p, QRect(Columnas[i].x, y, Columnas[i].ancho, AltoFila), valores[i],
            Columnas[i].alineacion);
    p.setPen(QPen(Qt::gray, 2));
    p.drawLine(Margen, y + AltoFila, Margen + AnchoUtil, y + AltoFila);
    // Puts back the pen of Escalar; text and frames drawn later would otherwise come out grey.
    p.setPen(QPen(Qt::black, 3));
    return y + AltoFila;
}

void BandaResumen(QPainter& p, const TReporteA4& r, int y)
{
    Etiqueta(p, QRect(Margen, y + 30, 1150, 60), "IMPORTE TOTAL CON LETRA");
    const QRect letra(Margen, y + 90, 1150, 170);
    p.drawRect(letra);
    p.setFont(Fuente(28));
    p.drawText(letra.adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        r.TOTALLETRA);
    const std::pair<const char*, const QString*> totales[]
        = { { "SUB-TOTAL", &r.SUBTOTAL }, { "DESCUENTO", &r.DESCUENTO }, { "I.V.A", &r.IVA },
              { "I.E.P.S", &r.IEPS }, { "TOTAL", &r.TOTAL } };
    int fila = y + 30;
    for (const auto& [etiqueta, valor] : totales) {
        Etiqueta(p, QRect(Margen + 1250, fila, 330, 65), QString::fromUtf8(etiqueta));
        p.drawRect(QRect(Margen + 1580, fila, 320, 65));
        Texto(p, QRect(Margen + 1580, fila, 320, 65), *valor, Qt::AlignRight);
        // The step equals the box height, so the five totals touch and form one table.
        fila += 65;
    }
}

void Pie(QPainter& p, int numero, int total)
{
    p.setFont(Fuente(24));
    p.drawText(QRect(Margen, FinCuerpo, AnchoUtil, AltoPie), Qt::AlignRight | Qt::AlignBottom,
        QStringLiteral("Página %1 de %2").arg(numero + 1).arg(total));
}

void Escalar(QPainter& p, int anchoDispositivo)
{
    // A device 4200 pixels wide gives a scale of 2. The same factor serves both axes, so
    // proportions hold.
    const double escala = double(anchoDispositivo) / AnchoPagina;
    p.scale(escala, escala);
    p.setPen(QPen(Qt::black, 3));
}

}

std::vector<TPaginaReporteA4> PaginarReporteA4(int filas)
{
    std::vector<TPaginaReporteA4> paginas;
    TPaginaReporteA4 actual { 0, 0, true, false };
    // The first page starts its rows at 100 + 660 + 70 = 830 and holds 33 of them, ending at 2810.
    // Later pages start at 170 and hold 44.
    int y = Margen + AltoTitulo + AltoEncabezado;
    for (int fila = 0; fila < filas; ++fila) {
        if (y + AltoFila > FinCuerpo) {
            paginas.push_back(actual);
            actual = { fila, fila, false, false };
            y = Margen + AltoEncabezado;
        }
        actual.Hasta = fila + 1;
        y += AltoFila;
    }
    // The summary is not split. With 26 rows the first page ends at 2390 and still takes it; with
    // 27 it ends at 2450, and 2450 + 420 passes 2820, so a page with an empty row range is added
    // for it.
    if (y + AltoResumen > FinCuerpo) {
        paginas.push_back(actual);
        actual = { filas, filas, false, false };
    }
    actual.Resumen = true;
    paginas.push_back(actual);
    return paginas;
}

void PintarPaginaReporteA4(QPainter& pintor, const TReporteA4& reporte,
    const std::vector<TPaginaReporteA4>& paginas, int numero)
{
    // `paginas` must come from PaginarReporteA4 with this report's row count; `numero` counts from
    // 0, and at() throws when it is out of range.
    const TPaginaReporteA4& pagina = paginas.at(numero);
    int y = Margen;
    if (pagina.Titulo)
        y = BandaTitulo(pintor, reporte, y);
    // A report without rows still shows the column titles on its first page, while a page holding
    // just the summary omits them.
    if (pagina.Desde < pagina.Hasta || pagina.Titulo)
        y = BandaEncabezado(pintor, y);
    for (int fila = pagina.Desde; fila < pagina.Hasta; ++fila)
        y = BandaDatos(pintor, reporte.Filas.at(fila), y);
    if (pagina.Resumen)
        BandaResumen(pintor, reporte, y);
    Pie(pintor, numero, int(paginas.size()));
}

int ImprimirReporteA4(QPagedPaintDevice& dispositivo, const TReporteA4& reporte)
{
    const std::vector<TPaginaReporteA4> paginas = PaginarReporteA4(int(reporte.Filas.size()));
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw EErrorImpresion("the printer did not start the report");
    Escalar(pintor, dispositivo.width());
    for (int numero = 0; numero < int(paginas.size()); ++numero) {
        // Beginning the painter already opens the first page, so a new one is asked for only
        // between pages.
        if (numero > 0)
            dispositivo.newPage();
        PintarPaginaReporteA4(pintor, reporte, paginas, numero);
    }
    pintor.end();
    return int(paginas.size());
}

QImage ImagenPaginaReporteA4(const TReporteA4& reporte, int numero, int ancho)
{
    // The height keeps the A4 proportion in whole pixels: a width of 1050 gives 1485.
    QImage imagen(ancho, ancho * AltoPagina / AnchoPagina, QImage::Format_RGB32);
    // A new QImage has undefined content, so the paper has to be painted before the page.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Escalar(pintor, ancho);
    PintarPaginaReporteA4(pintor, reporte, PaginarReporteA4(int(reporte.Filas.size())), numero);
    return imagen;
}
