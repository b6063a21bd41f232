/*
 * Reads and writes single values of an INI file, loading the whole file at each call and keeping
 * no contents between calls. The text becomes a list of lines, and sections and keys are found in
 * it by index. A write changes or inserts one entry and saves the whole list again, so comments,
 * blank lines and the order of the other entries survive. Reads take no lock.
 */
#include "platform/ini/IniFile.h"

#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/Texto.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// Shared by all TIniFile objects of the process and held from read to save: otherwise two writers
// could start from the same lines and the later save would drop the earlier change.
QMutex mutexEscritura;

constexpr char Bom[] = "\xEF\xBB\xBF";

struct Contenido {
    QStringList lineas;
    // Used on saving when the file is missing, empty or has no line break to copy.
    QString salto = QStringLiteral("\r\n");
    bool conBom = false;
};

// Empty for a missing file; nothing when the file exists but cannot be read.
std::optional<Contenido> LeerContenido(const QString& ruta)
{
    Contenido contenido;
    QFile archivo(ruta);
    if (!archivo.exists())
        return contenido;
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = archivo.readAll();
    // Remembered so that EscribirTexto can put the mark back.
    contenido.conBom = bytes.startsWith(Bom);
    if (contenido.conBom)
        bytes.remove(0, 3);
    const QString texto = QString::fromUtf8(bytes);
    // A single CRLF anywhere makes the whole file CRLF at the next save; LF is kept only when no
    // CRLF occurs.
    if (!texto.contains(QStringLiteral("\r\n")) && texto.contains(u'\n'))
        contenido.salto = QStringLiteral("\n");
    contenido.lineas = texto.split(u'\n');
    // A text ending in a line break splits into one extra empty piece. Saving adds a break after
    // the last line, so keeping that piece would grow the file by a blank line each time.
    if (contenido.lineas.last().isEmpty())
        contenido.lineas.removeLast();
    for (QString& linea : contenido.lineas) {
        if (linea.endsWith(u'\r'))
            linea.chop(1);
    }
    return contenido;
}

// The section name of a "[name]" line.
std::optional<QString> Seccion(const QString& linea)
{
    const QString limpia = Trim(linea);
    if (!limpia.startsWith(u'['))
        return std::nullopt;
    // Text after the bracket is ignored, and without a closing one the rest of the line is the
    // name: "[Red] x" and "[Red" both give Red.
    const qsizetype cierre = limpia.indexOf(u']');
    return Trim(limpia.mid(1, cierre < 0 ? -1 : cierre - 1));
}

// Compares what stands before the first "=", so ";Puerto=1" does not match Puerto: the semicolon
// counts as part of the name.
bool EsClave(const QString& linea, const QString& clave)
{
    const qsizetype igual = linea.indexOf(u'=');
    return igual >= 0 && Trim(linea.left(igual)).compare(clave, Qt::CaseInsensitive) == 0;
}

// Cuts at the first "=" only, so "a=b=c" gives "b=c". One matching pair of outer quotes is
// dropped, which lets a quoted value keep its outer spaces; a lone quote stays.
QString Valor(const QString& linea)
{
    const QString valor = Trim(linea.mid(linea.indexOf(u'=') + 1));
    const bool entreComillas = valor.size() >= 2
        && (valor.front() == u'"' || valor.front() == u'\'') && valor.back() == valor.front();
    return entreComillas ? valor.mid(1, valor.size() - 2) : valor;
}

// Index of the section's header line, or -1.
qsizetype BuscarSeccion(const QStringList& lineas, const QString& seccion)
{
    // The first match wins: a later section with the same name is not consulted.
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const std::optional<QString> nombre = Seccion(lineas[i]);
        if (nombre && nombre->compare(seccion, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// One past the section's last line (the next header or the end).
qsizetype FinSeccion(const QStringList& lineas, qsizetype cabecera)
{
    qsizetype i = cabecera + 1;
    while (i < lineas.size() && !Seccion(lineas[i]))
        ++i;
    return i;
}

// Callers rule out a cabecera of -1 first; with it the scan would cover the lines ahead of the
// first header.
qsizetype BuscarClave(const QStringList& lineas, qsizetype cabecera, const QString& clave)
{
    const qsizetype fin = FinSeccion(lineas, cabecera);
    for (qsizetype i = cabecera + 1; i < fin; ++i) {
        if (EsClave(lineas[i], clave))
            return i;
    }
    return -1;
}

bool TieneControl(const QString& texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) {
        const QChar::Category categoria = c.category();
        return categoria == QChar::Other_Control || categoria == QChar::Separator_Line
            || categoria == QChar::Separator_Paragraph;
    });
}

// An entry must stay on one line: a value such as "1", a line break and "[Otra]" would be read
// back as a new section. Tabs are control characters too and are refused.
void Validar(const QString& seccion, const QString& clave, const QString& valor)
{
    if (TieneControl(seccion) || TieneControl(clave))
        throw EValorIniInvalido(QStringLiteral("El nombre de la clave %1 de [%2] contiene un salto "
                                               "de línea u otro carácter de control; no se guardó")
                                    .arg(clave.simplified(), seccion.simplified())
                                    .toStdString());
    if (TieneControl(valor))
        throw EValorIniInvalido(QStringLiteral("El valor de %1 contiene un salto de línea u otro "
                                               "carácter de control; no se guardó")
                                    .arg(clave)
                                    .toStdString());
}

void Colocar(
    QStringList& lineas, const QString& seccion, const QString& clave, const QString& valor)
{
    const QString linea = clave + u'=' + valor;
    const qsizetype cabecera = BuscarSeccion(lineas, seccion);
    if (cabecera < 0) {
        lineas << u'[' + seccion + u']' << linea;
        return;
    }
    const qsizetype existente = BuscarClave(lineas, cabecera, clave);
    if (existente >= 0) {
        lineas[existente] = linea;
        return;
    }
    // Steps back over blank lines so the entry joins the section's others: with [A], x=1, a blank
    // line and [B], the end is 3 and the insertion goes to 2. The header bounds the walk in an
    // empty section.
    qsizetype despues = FinSeccion(lineas, cabecera);
    while (despues - 1 > cabecera && Trim(lineas[despues - 1]).isEmpty())
        --despues;
    lineas.insert(despues, linea);
}

}

TIniFile::TIniFile(QString ruta)
    : ruta_(std::move(ruta))
{
}

QString TIniFile::LeerTexto(
    const QString& seccion, const QString& clave, const QString& porDefecto) const
{
    // An unreadable file reads like a missing one and gives the default; a key present with
    // nothing after "=" gives an empty text instead.
    const QStringList lineas = LeerContenido(ruta_).value_or(Contenido()).lineas;
    const qsizetype cabecera = BuscarSeccion(lineas, seccion);
    const qsizetype linea = cabecera < 0 ? -1 : BuscarClave(lineas, cabecera, clave);
    return linea < 0 ? porDefecto : Valor(lineas[linea]);
}

void TIniFile::EscribirTexto(
    const QString& seccion, const QString& clave, const QString& valor) const
{
    Validar(seccion, clave, valor);
    QMutexLocker bloqueo(&mutexEscritura);
    // Asked before the commit, after which the file exists either way.
    const bool nuevo = !QFile::exists(ruta_);
    std::optional<Contenido> contenido = LeerContenido(ruta_);
    QSaveFile archivo(ruta_);
    // An unreadable file stops the write here; taken as empty, it would be replaced by one holding
    // just this entry. QSaveFile replaces the target only at commit, so a throw before that leaves
    // the old file as it was.
    if (!contenido || !archivo.open(QIODevice::WriteOnly))
        throw EIniFileException("Unable to write to " + ruta_.toStdString());
    Colocar(contenido->lineas, seccion, clave, valor);
    if (contenido->conBom)
        archivo.write(Bom);
    archivo.write((contenido->lineas.join(contenido->salto) + contenido->salto).toUtf8());
    if (!archivo.commit())
        throw EIniFileException("Unable to write to " + ruta_.toStdString());
    if (nuevo)
        HacerPrivado(ruta_);
}
