/*
 * Turns received text into one printable line of limited length. The loop takes one character or
 * surrogate pair at a time, Escape decides on the single ones, and the limit counts the output
 * written so far, escapes included.
 */
#include "platform/rtl/TextoRed.h"

namespace {

// The escape of a character that may not stand as it is; empty for one that may.
QString Escape(QChar c, bool solitario)
{
    switch (c.unicode()) {
    case u'\\':
        return QStringLiteral("\\\\");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const QChar::Category clase = c.category();
    // Two hex digits suffice, since control characters end at U+009F: a BEL becomes \x07.
    if (clase == QChar::Other_Control)
        return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    if (solitario || clase == QChar::Other_Format || clase == QChar::Separator_Line
        || clase == QChar::Separator_Paragraph)
        return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return {};
}

}

QString TextoRedParaLog(const QString& Texto, int Maximo)
{
    QString linea;
    qsizetype i = 0;
    while (i < Texto.size() && linea.size() < Maximo) {
        const QChar c = Texto[i];
        const bool par
            = c.isHighSurrogate() && i + 1 < Texto.size() && Texto[i + 1].isLowSurrogate();
        if (par) {
            // A pair needs two places; with 299 of 300 used it is left out whole.
            if (linea.size() + 2 > Maximo)
                break;
            const char32_t punto = QChar::surrogateToUcs4(c, Texto[i + 1]);
            const QString pareja = Texto.mid(i, 2);
            // Format characters outside the BMP need more than four digits: U+E0001 is written
            // \U000e0001.
            if (QChar::category(punto) == QChar::Other_Format)
                linea += QStringLiteral("\\U%1").arg(uint(punto), 8, 16, QLatin1Char('0'));
            else
                linea += pareja;
            i += 2;
            continue;
        }
        const QString escape = Escape(c, c.isSurrogate());
        linea += escape.isEmpty() ? QString(c) : escape;
        ++i;
    }
    // Characters remain only when the limit ended the loop, so an uncut text gets no mark.
    if (i < Texto.size())
        linea += QStringLiteral("... (%1 caracteres)").arg(Texto.size());
    return linea;
}
