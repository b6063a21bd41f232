/*
 * Turns an invoice's data into lines of fixed-width text, draws them page by page on a paged
 * device and saves the result as a PDF. The text is laid out without knowing the device; the
 * drawing then fits the font to the page and breaks pages by height. Saving draws into a temporary
 * file first and moves it to its final name only when complete, so a failed drawing leaves no
 * invoice behind. Failures while saving come back as an empty path, and a device that does not
 * start raises EErrorImpresion from the drawing.
 */
#include "documents/ComprobanteFactura.h"

#include "platform/rtl/ArchivosPrivados.h"
#include "printing/DestinoImpresion.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr int Columnas = 90;
constexpr int Resolucion = 300;
constexpr double Margen = 15.0; // millimetres

// The English locale is fixed so that the station's own does not change the figures: 1234.5 gives
// "$ 1,234.50".
QString Dinero(double importe)
{
    return "$ " + QLocale(QLocale::English).toString(importe, 'f', 2);
}

// Claims the name `ruta` with an empty private file; false when a file already has it (errno
// EEXIST) or it cannot be made.
bool Reservar(const QString& ruta)
{
    // O_EXCL makes the check and the creation one step, so two processes cannot both claim a name.
    // Only the owner may read or write the file.
    const int descriptor = ::open(QFile::encodeName(ruta).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // When open fails, close is skipped, which leaves errno as open set it for PonerSinReemplazar
    // to read.
    return descriptor >= 0 && ::close(descriptor) == 0;
}

// Moves the file `temporal` to the first name of `carpeta` that `Nombre` gives and no file has:
// the name is claimed first, so that nothing in place is ever replaced. Its path, empty when it
// cannot be moved.
QString PonerSinReemplazar(
    const QString& temporal, const QDir& carpeta, const std::function<QString(int)>& Nombre)
{
    constexpr int Intentos = 1000;
    // Tries Nombre(1) to Nombre(1000), so `Nombre` must give a different name for each number.
    // Only a taken name moves on to the next; another error ends the search.
    for (int n = 1; n <= Intentos; ++n) {
        const QString ruta = carpeta.filePath(Nombre(n));
        if (!Reservar(ruta)) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        // The rename replaces just the empty file claimed above. Both paths are in the same
        // folder, so the file appears under its name in one step.
        if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData())
            == 0)
            return ruta;
        // The claimed name is given up, or an empty file would stay there as if it were an
        // invoice.
        QFile::remove(ruta);
        return {};
    }
    return {};
}

// The `true` also cuts longer text to `n` characters, so that a long value cannot push the next
// columns aside.
QString Izq(const QString& texto, int n)
{
    return texto.leftJustified(n, u' ', true);
}

// Padded on the left, but still cut at the end: 12 characters in a cell of 9 keep the first 9.
QString Der(const QString& texto, int n)
{
    return texto.rightJustified(n, u' ', true);
}

QString Regla()
{
    return QString(Columnas, u'-');
}

// `texto` in lines of at most `ancho` characters, cut at blanks where it can.
QStringList Partir(const QString& texto, int ancho)
{
    QStringList lineas;
    QString resto = texto.trimmed();
    while (resto.size() > ancho) {
        // A blank at index `ancho` itself is accepted, as the line before it is then exactly full.
        // With `ancho` 5, "hola mundo" gives "hola" and "mundo", and "abcdefgh", having no blank,
        // gives "abcde" and "fgh".
        qsizetype corte = resto.lastIndexOf(u' ', ancho);
        if (corte <= 0)
            corte = ancho;
        lineas.append(resto.left(corte).trimmed());
        resto = resto.mid(corte).trimmed();
    }
    // Empty text still gives one empty line, which Conceptos relies on when it takes the first.
    if (!resto.isEmpty() || lineas.isEmpty())
        lineas.append(resto);
    return lineas;
}

void Dato(QStringList& lineas, const QString& etiqueta, const QString& valor)
{
    // A blank value drops its label as well, so the invoice shows no empty fields.
    if (valor.trimmed().isEmpty())
        return;
    for (const QString& l : Partir(etiqueta + ": " + valor.trimmed(), Columnas))
        lineas.append(l);
}

// Quantity 9, unit 6, SAT key 10, description 31, unit price 16, amount 16, one blank between.
constexpr int AnchoDescripcion = 31;

QString Fila(const QString& cantidad, const QString& unidad, const QString& clave,
    const QString& descripcion, const QString& precio, const QString& importe)
{
    return Der(cantidad, 9) + " " + Izq(unidad, 6) + " " + Izq(clave, 10) + " "
        + Izq(descripcion, AnchoDescripcion) + " " + Der(precio, 15) + " " + Der(importe, 15);
}

void Conceptos(QStringList& lineas, const TComprobanteFactura& c)
{
    lineas.append(Regla());
    lineas.append(Fila("CANTIDAD", "UNIDAD", "CLAVE SAT", "DESCRIPCIÓN", "P. UNITARIO", "IMPORTE"));
    lineas.append(Regla());
    for (const TConceptoFactura& concepto : c.Conceptos) {
        // The amounts go on the first row only; the rest of a long description follows in rows
        // with the other cells blank. Without blanks, 70 characters take three rows of 31, 31 and
        // 8.
        const QStringList descripcion = Partir(concepto.Descripcion, AnchoDescripcion);
        lineas.append(Fila(concepto.Cantidad, concepto.Unidad, concepto.ClaveProdServ,
            descripcion.first(), Dinero(concepto.PrecioUnitario), Dinero(concepto.Importe)));
        for (qsizetype i = 1; i < descripcion.size(); ++i)
            lineas.append(Fila({}, {}, {}, descripcion[i], {}, {}));
    }
    lineas.append(Regla());
}

void Totales(QStringList& lineas, const TComprobanteFactura& c)
{
    const auto total = [&](const QString& etiqueta, const QString& valor) {
        // 73 for the label, one blank and 16 for the value make the 90 columns, so the amounts end
        // at the right edge.
        lineas.append(Der(etiqueta, Columnas - 17) + " " + Der(valor, 16));
    };
    total("Sub-Total:", Dinero(c.SubTotal));
    // The amounts are printed as they were given; nothing is added up or checked against the total
    // here.
    if (c.Descuento > 0)
        total("Descuento:", "-" + Dinero(c.Descuento));
    total("Impuestos trasladados:", Dinero(c.Impuestos));
    total("Total " + c.Moneda + ":", Dinero(c.Total));
}

}

QStringList LineasComprobanteFactura(const TComprobanteFactura& c)
{
    QStringList l;
    l.append("FACTURA (CFDI) - REPRESENTACIÓN IMPRESA");
    Dato(l, "Folio", c.Folio);
    Dato(l, "Folio fiscal (UUID)", c.UUID);
    Dato(l, "Venta", c.NumeroOrden);
    Dato(l, "Fecha", c.Fecha);
    l.append(QString());
    l.append("EMISOR");
    Dato(l, "Nombre", c.EmisorNombre);
    Dato(l, "RFC", c.EmisorRFC);
    Dato(l, "Régimen fiscal", c.EmisorRegimen);
    Dato(l, "Lugar de expedición", c.LugarExpedicion);
    l.append(QString());
    l.append("RECEPTOR");
    Dato(l, "Nombre", c.ReceptorNombre);
    Dato(l, "RFC", c.ReceptorRFC);
    Dato(l, "Régimen fiscal", c.ReceptorRegimen);
    Dato(l, "Código postal", c.ReceptorCP);
    Dato(l, "Domicilio", c.ReceptorDomicilio);
    Dato(l, "Uso CFDI", c.UsoCFDI);
    l.append(QString());
    Dato(l, "Método de pago", c.MetodoPago);
    Dato(l, "Forma de pago", c.FormaPago);
    Dato(l, "Moneda", c.Moneda);
    Conceptos(l, c);
    Totales(l, c);
    // Checked here as well as in Dato, so that no separating blank line is added when there are no
    // remarks.
    if (!c.Observaciones.trimmed().isEmpty()) {
        l.append(QString());
        Dato(l, "Observaciones", c.Observaciones);
    }
    return l;
}

int DibujarComprobanteFactura(QPagedPaintDevice& dispositivo, const TComprobanteFactura& c)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw EErrorImpresion("the printer did not start the invoice");
    const double puntosPorMm = dispositivo.logicalDpiX() / 25.4;
    // At 300 dots per inch there are 11.81 dots to a millimetre, so the 15 mm margin is 177 dots.
    const int margen = int(Margen * puntosPorMm);
    const int ancho = dispositivo.width() - 2 * margen;
    QFont fuente(QStringLiteral("Monospace"));
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setPointSizeF(8);
    // The widest line fills the width between the margins.
    const QFontMetrics medida(fuente, &dispositivo);
    const int anchoTexto = medida.horizontalAdvance(QString(Columnas, u'M'));
    // The font only shrinks, never grows: if the 90 letters took 2400 dots and 2100 were free, 8
    // points would become 7.
    if (anchoTexto > ancho)
        fuente.setPointSizeF(fuente.pointSizeF() * ancho / anchoTexto);
    pintor.setFont(fuente);
    // Measured after the font is scaled and for this device, so that the line step matches what is
    // drawn.
    const int alto = QFontMetrics(fuente, &dispositivo).lineSpacing();
    const int limite = dispositivo.height() - margen;
    int paginas = 1;
    int y = margen + alto;
    for (const QString& linea : LineasComprobanteFactura(c)) {
        // Tested before drawing, so a page starts only when there is a line to put on it. `y` is
        // the text's baseline, hence the extra line height below the margin.
        if (y > limite) {
            dispositivo.newPage();
            ++paginas;
            y = margen + alto;
        }
        pintor.drawText(margen, y, linea);
        y += alto;
    }
    pintor.end();
    return paginas;
}

QString GuardarComprobanteFacturaPdf(
    const QString& Carpeta, const std::function<QString(int)>& Nombre, const TComprobanteFactura& c)
{
    if (!CrearCarpetaPrivada(Carpeta))
        return {};
    const QDir carpeta(Carpeta);
    // Drawn aside in a file that is private from its creation.
    const QString temporal = carpeta.filePath(Nombre(1) + QStringLiteral(".part"));
    // A file left under this name by an interrupted save is removed, so that the drawing starts
    // from a new one.
    QFile::remove(temporal);
    if (!CrearArchivoPrivado(temporal))
        return {};
    bool escrito = false;
    {
        // The inner block ends the writer's life before the file's size is read and the file is
        // moved, so that the PDF is finished by then.
        QPdfWriter pdf(temporal);
        pdf.setResolution(Resolucion);
        pdf.setTitle("Factura " + c.Folio);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // DibujarComprobanteFactura leaves its own margin; page margins here would add to it.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        try {
            DibujarComprobanteFactura(pdf, c);
            escrito = true;
        } catch (const EErrorImpresion&) {
        }
    }
    const QString ruta = escrito && QFileInfo(temporal).size() > 0
        ? PonerSinReemplazar(temporal, carpeta, Nombre)
        : QString();
    // After a successful move nothing is left under this name; this clears the file when drawing
    // or moving failed.
    QFile::remove(temporal);
    return ruta;
}
