/*
 * Escapes network text one character at a time until the limit is reached.
 */
#include "app/LogsRed.h"

QString TextoRedParaLog(const QString& Texto, int Maximo)
{
    QString linea;
    qsizetype i = 0;
    // The limit counts escaped characters and is tested before each one, so an escape may pass it:
    // with Maximo 3, "ab", a line feed and "cd" give "ab\n... (5 caracteres)".
    for (; i < Texto.size() && linea.size() < Maximo; ++i) {
        const QChar c = Texto[i];
        if (c == u'\\')
            linea += QStringLiteral("\\\\");
        else if (c == u'\r')
            linea += QStringLiteral("\\r");
        else if (c == u'\n')
            linea += QStringLiteral("\\n");
        else if (c == u'\t')
            linea += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            linea += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            linea += c;
    }
    if (i < Texto.size())
        linea += QStringLiteral("... (%1 caracteres)").arg(Texto.size());
    return linea;
}
