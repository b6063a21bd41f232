/*
 * Shapes text for tickets of 40 columns. GeneraCadenaMultiple breaks a text at its line marks,
 * EmitirPieza cuts each piece into slices, and RellenaCadena pads every slice before it goes into
 * the memo. The remaining functions count marks, fill HTML text with blanks and compose address
 * lines. Nothing is remembered between calls; only the memo passed in changes.
 */
#include "printing/TextoTicket.h"

#include "printing/MemoFormato.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString Blancos(qsizetype cuantos)
{
    return QString(std::max<qsizetype>(cuantos, 0), u' ');
}

// Adds `pieza` in slices of 40 characters, each after `vacias` empty lines.
void EmitirPieza(TMemoFormato& memo, const QString& pieza, int posicion, int vacias)
{
    // A piece of 95 characters gives slices of 40, 40 and 15, the last one padded; an empty piece
    // adds no line at all.
    for (qsizetype inicio = 0; inicio < pieza.size(); inicio += ColumnasTicket) {
        for (int k = 0; k < vacias; ++k)
            memo.Add(QString());
        memo.Add(RellenaCadena(pieza.mid(inicio, ColumnasTicket), ColumnasTicket, posicion));
    }
}

}

QString RellenaCadena(const QString& pCadena, int pCuantos, int pPos)
{
    const qsizetype ancho = std::max(pCuantos, 0);
    switch (pPos) {
    case PosicionIzquierda:
        return (pCadena + Blancos(ancho)).left(ancho);
    case PosicionCentro: {
        // Blancos turns a negative difference into no blanks, so a text longer than the width goes
        // straight to the cut.
        const QString lado = Blancos((pCuantos - pCadena.size()) / 2);
        return (lado + pCadena + lado).left(ancho);
    }
    case PosicionDerecha:
        return (Blancos(pCuantos - pCadena.size()) + pCadena).left(ancho);
    default:
        return QString();
    }
}

QString Izq(const QString& texto, int n)
{
    return RellenaCadena(texto, n, PosicionIzquierda);
}

QString Der(const QString& texto, int n)
{
    return RellenaCadena(texto, n, PosicionDerecha);
}

void GeneraCadenaMultiple(
    TMemoFormato& memo, const QString& cadena, int posicion, bool TieneSaltoLinea)
{
    if (!TieneSaltoLinea) {
        EmitirPieza(memo, cadena, posicion, 0);
        return;
    }
    const int saltos = ContarOcurrencias(QStringLiteral("<br/>"), cadena);
    // A single break only splits the text, while "A<br/>B<br/>C" counts 2 and puts two empty lines
    // before each of its three pieces, nine lines in all.
    const int vacias = saltos > 1 ? saltos : 0;
    static const QRegularExpression salto(
        QStringLiteral("<br/>"), QRegularExpression::CaseInsensitiveOption);
    QString piezas = cadena;
    piezas.replace(salto, QStringLiteral("|"));
    for (const QString& pieza : piezas.split(u'|', Qt::SkipEmptyParts))
        EmitirPieza(memo, pieza, posicion, vacias);
}

int ContarOcurrencias(const QString& subcadena, const QString& texto)
{
    // An empty search text would match at the same position forever, because the search advances
    // by its length.
    if (subcadena.isEmpty())
        return 0;
    int cuenta = 0;
    for (qsizetype desde = texto.indexOf(subcadena); desde >= 0;
         desde = texto.indexOf(subcadena, desde + subcadena.size()))
        ++cuenta;
    return cuenta;
}

QString AlinearString(const QString& Texto)
{
    if (Texto.isEmpty())
        return Texto;
    return Texto
        + QStringLiteral("&nbsp;").repeated(std::max<qsizetype>(ColumnasTicket - Texto.size(), 0));
}

std::pair<QString, QString> LineasDireccion(
    const QString& campos, const std::function<QString(const char*)>& campo)
{
    QString a;
    // Names are looked up as case-sensitive substrings of `campos`, and a part's trailing comma
    // stays even when no part follows.
    if (campos.contains("Calle"))
        a += "Dirección: " + campo("Calle") + ", ";
    if (campos.contains("NoExt"))
        a += "No. " + campo("NoExt") + ", ";
    if (campos.contains("Colonia"))
        a += campo("Colonia") + ", ";
    QString b;
    if (campos.contains("Municipio"))
        b += campo("Municipio") + ", ";
    if (campos.contains("Estado"))
        b += campo("Estado") + ", ";
    if (campos.contains("CP"))
        b += campo("CP");
    return { a, b };
}
