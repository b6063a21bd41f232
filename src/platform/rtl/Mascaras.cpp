/*
 * Formats numbers through masks made of `0` and `#` placeholders, a point, commas, literals and
 * sections split by semicolons. A mask is parsed once per thread into sections that hold their
 * elements and digit counts. FormatFloat rounds the value's decimal digits for the first section,
 * lets that result choose the section, rounds the original digits again if another one was chosen,
 * and has Escritor walk the elements. The order matters because sign and zero are judged on the
 * rounded number, not on the value received.
 */
#include "platform/rtl/Mascaras.h"

#include "platform/rtl/DigitosDecimales.h"
#include "platform/rtl/Numeros.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

enum class Tipo { Literal, Digito, Punto, Coma };

struct Elemento {
    Tipo tipo;
    QString texto; // the literal, or the placeholder character
};

struct Seccion {
    std::vector<Elemento> elementos;
    int enteros = 0; // placeholders before the point
    // Integer digits written at least, counted from the first `0` to the point: "#,##0" has four
    // placeholders and a minimum of 1.
    int minEnteros = 0;
    int decimales = 0; // placeholders after the point
    // Decimals that stay even when zero, counted up to the last `0`: "0.0#" has two decimals and a
    // minimum of 1.
    int minDecimales = 0;
    bool miles = false;
    qsizetype literales = 0; // characters of the literals
};

// A semicolon inside quotes does not split. The quotes stay in the text, since Elementos still
// needs them to find the literals; an empty mask gives one empty section.
QStringList DividirSecciones(const QString& mascara)
{
    QStringList secciones(1);
    QChar comilla;
    for (const QChar c : mascara) {
        if (comilla.isNull() && c == u';') {
            secciones.append(QString());
            continue;
        }
        if (comilla.isNull() && (c == u'\'' || c == u'"'))
            comilla = c;
        else if (c == comilla)
            comilla = QChar();
        secciones.last() += c;
    }
    return secciones;
}

std::vector<Elemento> Elementos(const QString& seccion)
{
    std::vector<Elemento> elementos;
    bool hayPunto = false;
    for (qsizetype i = 0; i < seccion.size(); ++i) {
        const QChar c = seccion[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype cierre = seccion.indexOf(c, i + 1);
            // A quote left open takes the rest of the section as its literal.
            const qsizetype fin = cierre < 0 ? seccion.size() : cierre;
            elementos.push_back({ Tipo::Literal, seccion.mid(i + 1, fin - i - 1) });
            i = fin;
        } else if (c == u'0' || c == u'#') {
            elementos.push_back({ Tipo::Digito, c });
        } else if (c == u'.') {
            // Only the first point counts; later ones are dropped.
            if (!hayPunto)
                elementos.push_back({ Tipo::Punto, c });
            hayPunto = true;
        } else if (c == u',') {
            elementos.push_back({ Tipo::Coma, c });
        } else {
            elementos.push_back({ Tipo::Literal, c });
        }
    }
    return elementos;
}

Seccion Analizar(const QString& texto)
{
    Seccion seccion { Elementos(texto) };
    bool trasPunto = false;
    int primerCero = -1;
    for (const Elemento& e : seccion.elementos) {
        trasPunto = trasPunto || e.tipo == Tipo::Punto;
        // A comma anywhere in the section turns on thousands grouping; its own position is not
        // used when writing.
        seccion.miles = seccion.miles || e.tipo == Tipo::Coma;
        if (e.tipo == Tipo::Literal)
            seccion.literales += e.texto.size();
        if (e.tipo != Tipo::Digito)
            continue;
        const bool cero = e.texto == u"0";
        if (trasPunto) {
            ++seccion.decimales;
            if (cero)
                seccion.minDecimales = seccion.decimales;
        } else {
            if (cero && primerCero < 0)
                primerCero = seccion.enteros;
            ++seccion.enteros;
        }
    }
    // Every placeholder from the first `0` on demands a digit, even a `#`: "#00#" gives 4 - 1 = 3.
    seccion.minEnteros = primerCero < 0 ? 0 : seccion.enteros - primerCero;
    return seccion;
}

// Writes one number, already rounded to the section's decimals and without its sign, which is left
// to the caller. It keeps a reference to the section, which must outlive it, and appends to its
// own text, so each object serves a single Escribir.
class Escritor {
public:
    Escritor(const Seccion& seccion, const DigitosDecimales& numero)
        : seccion_(seccion)
        , entera_(ParteEntera(numero).rightJustified(seccion.minEnteros, u'0'))
        , decimal_(ParteDecimal(numero, seccion.decimales))
    {
        // Drops the zeros that only `#` places would show: 2.5 under "0.0##" keeps "5", not "500".
        while (decimal_.size() > seccion.minDecimales && decimal_.endsWith(u'0'))
            decimal_.chop(1);
    }

    QString Escribir()
    {
        int entero = 0;
        int decimal = 0;
        bool trasPunto = false;
        texto_.reserve(
            entera_.size() + entera_.size() / 3 + decimal_.size() + seccion_.literales + 1);
        for (const Elemento& e : seccion_.elementos) {
            if (e.tipo == Tipo::Literal)
                texto_ += e.texto;
            else if (e.tipo == Tipo::Punto)
                EscribirPunto(trasPunto);
            else if (e.tipo == Tipo::Digito && trasPunto)
                EscribirDecimal(decimal++);
            else if (e.tipo == Tipo::Digito)
                EscribirEntero(entero++);
        }
        return texto_;
    }

private:
    void EscribirPunto(bool& trasPunto)
    {
        trasPunto = true;
        // With no placeholder before the point, the integer digits have had no place yet and go
        // here: 12.5 under ".00" gives "12.50".
        if (seccion_.enteros == 0)
            EscribirDigitos(0, entera_.size() - 1);
        // The point is left out when no decimals remain: 5 under "0.##" is "5".
        if (!decimal_.isEmpty())
            texto_ += u'.';
    }

    // The placeholders are aligned to the right of the integer digits; the first one also takes
    // every digit beyond the placeholders.
    void EscribirEntero(int indice)
    {
        // Negative while there are more placeholders than digits, and then nothing is written: 12
        // under "###0" gives -2, -1, 0, 1. With 1234 under "0" it is 3, and the first placeholder
        // writes digits 0 to 3.
        const qsizetype posicion = entera_.size() - seccion_.enteros + indice;
        EscribirDigitos(indice == 0 ? 0 : posicion, posicion);
    }

    void EscribirDecimal(int indice)
    {
        if (indice < decimal_.size())
            texto_ += decimal_[indice];
    }

    void EscribirDigitos(qsizetype desde, qsizetype hasta)
    {
        const qsizetype ultimo = entera_.size() - 1;
        for (qsizetype d = std::max<qsizetype>(desde, 0); d <= hasta; ++d) {
            texto_ += entera_[d];
            // Groups are counted from the right end of the whole integer part: in 1234567 a comma
            // follows digits 0 and 3, with 6 and 3 digits left.
            if (seccion_.miles && d < ultimo && (ultimo - d) % 3 == 0)
                texto_ += u',';
        }
    }

    const Seccion& seccion_;
    const QString entera_;
    QString decimal_;
    QString texto_;
};

DigitosDecimales RedondearPara(const Seccion& seccion, const DigitosDecimales& digitos)
{
    return RedondearDigitos(digitos, seccion.decimales, ModoRedondeo::MitadAlejandoseDeCero);
}

// A mask split into its sections, each parsed; empty sections stay empty.
struct MascaraAnalizada {
    std::vector<Seccion> secciones;
    std::vector<bool> vacias;
};

// The masks in use are few (the user's number and money masks, a handful of fixed ones): each
// thread keeps the ones it parsed.
const MascaraAnalizada& Analizada(const QString& mascara)
{
    // A full cache is emptied whole. The returned reference therefore holds only until this thread
    // parses another mask, which may clear or move the entries.
    constexpr qsizetype MaximoMascaras = 64;
    thread_local QHash<QString, MascaraAnalizada> analizadas;
    if (const auto it = analizadas.constFind(mascara); it != analizadas.cend())
        return *it;
    if (analizadas.size() >= MaximoMascaras)
        analizadas.clear();
    MascaraAnalizada analizada;
    for (const QString& texto : DividirSecciones(mascara)) {
        analizada.secciones.push_back(Analizar(texto));
        analizada.vacias.push_back(texto.isEmpty());
    }
    return *analizadas.insert(mascara, std::move(analizada));
}

}

QString FormatFloat(const QString& mascara, double valor)
{
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e18 || mascara.isEmpty())
        return FloatToStr(valor);
    const MascaraAnalizada& analizada = Analizada(mascara);
    auto seccionNoVacia
        = [&](std::size_t i) { return i < analizada.vacias.size() && !analizada.vacias[i]; };
    const DigitosDecimales digitos = DescomponerDecimal(valor);
    // -0.001 under "0.00" is already zero here, so it gets no minus sign and can take the third
    // section.
    const DigitosDecimales inicial = RedondearPara(analizada.secciones[0], digitos);
    std::size_t elegida = 0;
    if (inicial.EsCero() && seccionNoVacia(2))
        elegida = 2;
    else if (inicial.negativo && seccionNoVacia(1))
        elegida = 1;
    const Seccion& seccion = analizada.secciones[elegida];
    // Starts again from the unrounded digits, so a section with other decimals does not round
    // twice.
    DigitosDecimales numero = elegida == 0 ? inicial : RedondearPara(seccion, digitos);
    // Only the first section gets an automatic minus; the others show just their literals: -5
    // under "0.00;(0.00)" is "(5.00)".
    const bool conSigno = numero.negativo && elegida == 0;
    numero.negativo = false;
    const QString texto = Escritor(seccion, numero).Escribir();
    return conSigno ? u'-' + texto : texto;
}

QString TextoDinero(const QString& mascara, double valor)
{
    // Removes every space, including those that come from the mask's literals.
    return FormatFloat(mascara, valor).remove(u' ');
}

// Accepts any number of `#`, then at least one `0`, then optionally a point followed by `0` or `#`
// only, and returns the places after the point. "##0.0#" gives 2 and "0" gives 0; "#,##0" gives
// -1, as does any other shape.
int DecimalesMascaraNumerica(const QString& mascara)
{
    qsizetype i = 0;
    while (i < mascara.size() && mascara[i] == u'#')
        ++i;
    const qsizetype ceros = i;
    while (i < mascara.size() && mascara[i] == u'0')
        ++i;
    if (i == ceros)
        return -1;
    if (i == mascara.size())
        return 0;
    if (mascara[i] != u'.')
        return -1;
    int decimales = 0;
    for (++i; i < mascara.size(); ++i, ++decimales)
        if (mascara[i] != u'0' && mascara[i] != u'#')
            return -1;
    return decimales;
}
