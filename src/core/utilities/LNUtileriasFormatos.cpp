/*
 * Checks and filters typed text without touching the database. ValidarRFC sorts an RFC by its
 * length after a test of its first letters, and FiltrarNumeroDecimal keeps the part of a text that
 * forms a decimal number.
 */
#include "core/utilities/LNUtilerias.h"

namespace {

// Beginnings that no RFC may have, tested in this order.
const char* const PalabrasProhibidas[] = { "BUEI", "BUEY", "CACA", "CACO", "CAGA", "CAGO", "CAKA",
    "CAKO", "COGE", "COJA", "COJE", "COJI", "COJO", "CULO", "FETO", "GUEY", "JOTO", "KACA", "KACO",
    "KAGA", "KAGO", "KOGE", "KAKA", "KULO", "MAME", "MAMO", "MEAR", "MEAS", "MEON", "MION", "MOCO",
    "MULA", "PEDA", "PEDO", "PENE", "PUTA", "PUTO", "QULO", "RATA" };

bool EmpiezaConPalabraProhibida(const QString& rfc)
{
    for (const char* palabra : PalabrasProhibidas)
        if (rfc.startsWith(QLatin1String(palabra)))
            return true;
    return false;
}

}

TRespuesta LNUtilerias::ValidarRFC(const QString& RFC)
{
    TRespuesta respuesta;
    if (RFC.isEmpty())
        return respuesta;
    // Trimming comes after the empty test, so a text of blanks alone is not taken as empty: it
    // shrinks to length 0 and gets the format message.
    const QString rfc = RFC.trimmed().toUpper();
    if (rfc.size() == 13 && !EmpiezaConPalabraProhibida(rfc))
        return { 0, QStringLiteral("FÍSICA"), {} };
    if (rfc.size() == 12 && !EmpiezaConPalabraProhibida(rfc))
        return { 0, QStringLiteral("MORAL"), {} };
    respuesta.MensajeRespuesta = TextoFormatoRFC;
    return respuesta;
}

QString LNUtilerias::FiltrarNumeroDecimal(const QString& Texto, int Decimales)
{
    if (Texto.count(u'.') > 1)
        return QString();
    QString resultado;
    bool punto = false;
    int despuesDelPunto = 0;
    for (const QChar c : Texto) {
        if (c == u'.') {
            punto = true;
            if (Decimales > 0)
                resultado.append(c);
        } else if (c >= u'0' && c <= u'9') {
            // Extra decimals are cut, not rounded: "$1,250.678" with 2 decimals gives "1250.67",
            // and with 0 gives "1250". Signs are dropped too, so "-5" gives "5".
            if (!punto)
                resultado.append(c);
            else if (despuesDelPunto++ < Decimales)
                resultado.append(c);
        }
    }
    return resultado;
}
