/*
 * Turns SQL with named parameters into text with positional question marks, and splits scripts
 * into batches. One pass copies quoted parts and comments whole, so a colon inside them never
 * starts a parameter, and records for each mark the index of its name. Parsed statements are
 * cached per thread, so a repeated text is scanned once until the cache is emptied.
 */
#include "platform/db/SentenciaSQL.h"

#include <QHash>
#include <QRegularExpression>

namespace {

bool InicioNombre(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool ParteNombre(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Index just past the quoted part that starts at `i` and ends with `cierre` (doubled closings are
// part of the text), or past a comment.
qsizetype SaltarCitado(const QString& sql, qsizetype i, QChar cierre)
{
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != cierre)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == cierre && cierre != u']') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

qsizetype SaltarComentario(const QString& sql, qsizetype i)
{
    // Relies on EmpiezaComentario having matched at i, so i + 1 exists. A line comment stops
    // before its newline, which the caller then copies; an unclosed block comment runs to the end
    // of the text.
    if (sql[i + 1] == u'-') {
        const qsizetype fin = sql.indexOf(u'\n', i);
        return fin < 0 ? sql.size() : fin;
    }
    const qsizetype fin = sql.indexOf(QStringLiteral("*/"), i + 2);
    return fin < 0 ? sql.size() : fin + 2;
}

bool EmpiezaComentario(const QString& sql, qsizetype i)
{
    return i + 1 < sql.size()
        && ((sql[i] == u'-' && sql[i + 1] == u'-') || (sql[i] == u'/' && sql[i + 1] == u'*'));
}

// Names that differ only in case share one entry, spelled as first seen.
int IndiceNombre(QStringList& nombres, const QString& nombre)
{
    for (int k = 0; k < nombres.size(); ++k)
        if (nombres[k].compare(nombre, Qt::CaseInsensitive) == 0)
            return k;
    nombres.append(nombre);
    return int(nombres.size() - 1);
}

}

TSentenciaSQL AnalizarSentencia(const QString& sql)
{
    TSentenciaSQL sentencia;
    sentencia.Texto.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype siguiente = i + 1;
        if (c == u'\'' || c == u'"')
            siguiente = SaltarCitado(sql, i, c);
        else if (c == u'[')
            siguiente = SaltarCitado(sql, i, u']');
        else if (EmpiezaComentario(sql, i))
            siguiente = SaltarComentario(sql, i);
        else if (c == u':' && i + 1 < sql.size() && InicioNombre(sql[i + 1])) {
            qsizetype fin = i + 2;
            while (fin < sql.size() && ParteNombre(sql[fin]))
                ++fin;
            // For "a = :PId OR b = :pid" the text becomes "a = ? OR b = ?", Nombres holds just PId
            // and Ocurrencias is 0, 0, so one value serves both marks.
            sentencia.Ocurrencias.push_back(
                IndiceNombre(sentencia.Nombres, sql.mid(i + 1, fin - i - 1)));
            sentencia.Texto.append(u'?');
            i = fin;
            continue;
        }
        sentencia.Texto.append(QStringView(sql).mid(i, siguiente - i));
        i = siguiente;
    }
    for (const QString& nombre : std::as_const(sentencia.Nombres))
        sentencia.NombresUtf8.push_back(nombre.toUtf8());
    return sentencia;
}

std::shared_ptr<const TSentenciaSQL> SentenciaAnalizada(const QString& sql)
{
    constexpr qsizetype MaximoSentencias = 512;
    thread_local QHash<QString, std::shared_ptr<const TSentenciaSQL>> analizadas;
    if (const auto it = analizadas.constFind(sql); it != analizadas.cend())
        return *it;
    // Emptying the cache frees no statement still in use: each TConsulta shares ownership of its
    // own.
    if (analizadas.size() >= MaximoSentencias)
        analizadas.clear();
    auto sentencia = std::make_shared<const TSentenciaSQL>(AnalizarSentencia(sql));
    analizadas.insert(sql, sentencia);
    return sentencia;
}

QStringList DividirLotes(const QString& script)
{
    // GO must stand alone on its line, in upper or lower case; "GO 5" or "GOTO" does not split.
    // The optional \r accepts Windows line ends.
    static const QRegularExpression separador(QStringLiteral("^[ \\t]*GO[ \\t]*\\r?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QStringList lotes;
    for (const QString& lote : script.split(separador)) {
        if (!lote.trimmed().isEmpty())
            lotes.append(lote.trimmed());
    }
    return lotes;
}
