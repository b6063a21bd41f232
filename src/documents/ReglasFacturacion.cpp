/*
 * Turns the SAT lists and the customer's data into combo contents, and cleans the texts typed or
 * received around them. The regime and use combos first classify the RFC with TipoPersona, then
 * keep the entries that apply to that person type, and last look up the selection by its text. The
 * functions keep no state between calls, and a list that came back with an error yields a combo
 * with nothing selected.
 */
#include "documents/ReglasFacturacion.h"

#include "core/utilities/LNUtilerias.h"
#include "masterdata/FormaCliente.h"

#include <QRegularExpression>

namespace ReglasFacturacion {

namespace {

    const QString Fisica = QStringLiteral("FÍSICA");
    const QString Moral = QStringLiteral("MORAL");

    // An empty type, as TipoPersona gives for an invalid RFC, matches neither side, so no entry
    // applies.
    bool Aplica(const QString& tipo, bool fisica, bool moral)
    {
        return (tipo == Fisica && fisica) || (tipo == Moral && moral);
    }

    // `de` reads the key of an entry, which lets one body serve lists with different key fields.
    // If a key appears twice, the last entry with it is selected; if it doesn't appear, the
    // placeholder at 0 stays.
    template <class T, class Clave>
    TCombo ComboPorDescripcion(const soap::RespuestaLista<T>& lista, const QString& clave, Clave de)
    {
        TCombo combo;
        combo.Entradas.append(Seleccione);
        if (!lista.Correcta())
            return combo;
        combo.Seleccion = 0;
        for (const T& entrada : lista.Filas()) {
            combo.Entradas.append(entrada.Descripcion);
            if (de(entrada) == clave)
                combo.Seleccion = int(combo.Entradas.size()) - 1;
        }
        return combo;
    }

}

QString TipoPersona(const QString& RFC)
{
    // The person type is read from the reply's message text, so a change of wording in ValidarRFC
    // would make every RFC come out as invalid here.
    const QString tipo
        = LNUtilerias::ValidarRFC(RFC.trimmed().toUpper()).MensajeRespuesta.toUpper();
    return tipo == Fisica || tipo == Moral ? tipo : QString();
}

bool RFCGenerico(const QString& RFC)
{
    const QString rfc = RFC.trimmed().toUpper();
    return rfc == u"XAXX010101000" || rfc == u"XEXX010101000";
}

bool RFCConFormato(const QString& RFC)
{
    // The text is matched as given: unlike RFCGenerico, nothing is trimmed or upper-cased, so a
    // lower-case RFC fails.
    static const QRegularExpression formato(QStringLiteral("^[A-ZÑ&]{3,4}[0-9]{6}[A-Z0-9]{3}$"));
    return formato.match(RFC).hasMatch();
}

QString ClaveDeEntrada(const QString& Texto)
{
    // "601 - General" becomes "601-General" and then "601". A text without "-" comes back whole,
    // so the placeholder returns itself, not an empty key.
    QString clave = Texto.trimmed();
    clave.remove(QRegularExpression(QStringLiteral("\\s")));
    return clave.section(u'-', 0, 0);
}

QString MensajeConSaltos(QString Mensaje)
{
    return Mensaje.replace(QStringLiteral("<br />"), QStringLiteral("\r\n"))
        .replace(QStringLiteral("<br/>"), QStringLiteral("\r\n"));
}

std::optional<QString> CorreosLimpios(const QString& Correos)
{
    QStringList limpios;
    // One malformed address rejects the whole list. An input with no addresses gives an empty
    // string, not nullopt, so callers must tell the two apart.
    for (const QString& parte : Correos.split(u';')) {
        const QString correo = parte.trimmed();
        if (correo.isEmpty())
            continue;
        if (!CorreoConFormato(correo))
            return std::nullopt;
        limpios.append(correo);
    }
    return limpios.join(u';');
}

TCombo ComboMetodos(
    const soap::RespuestaLista<wsFacturacionTimbrado::EMetodoPagoSAT>& Lista, const QString& Clave)
{
    return ComboPorDescripcion(Lista, Clave,
        [](const wsFacturacionTimbrado::EMetodoPagoSAT& m) { return m.c_MetodoPago; });
}

TCombo ComboFormas(const soap::RespuestaLista<wsFacturacionTimbrado::EFormaPagoSAT>& Lista,
    const QString& Clave, bool MetodoPPD)
{
    // A "PPD" method is paid later: its form is "99" whatever the customer's.
    const QString clave = MetodoPPD ? QStringLiteral("99") : Clave;
    return ComboPorDescripcion(
        Lista, clave, [](const wsFacturacionTimbrado::EFormaPagoSAT& f) { return f.c_FormaPago; });
}

TCombo ComboRegimenes(const soap::RespuestaLista<wsFacturacionTimbrado::ERegimenFiscalSAT>& Lista,
    const QString& RFC, const QString& ClaveRegimenCliente, bool CFDI40)
{
    TCombo combo;
    if (!Lista.Correcta()) {
        combo.Habilitado = false;
        return combo;
    }
    combo.Entradas.append(Seleccione);
    const QString tipo = TipoPersona(RFC);
    QString delCliente;
    QString generico;
    for (const wsFacturacionTimbrado::ERegimenFiscalSAT& r : Lista.Filas()) {
        const QString texto = r.c_RegimenFiscal + QStringLiteral(" - ") + r.Descripcion;
        if (Aplica(tipo, r.AplicaPersonaFisica, r.AplicaPersonaMoral))
            combo.Entradas.append(texto);
        // The customer's text is kept even when the regime doesn't apply to the person type;
        // indexOf then finds nothing and gives -1. The empty check stops a customer without a
        // regime from matching an entry with an empty key.
        if (!ClaveRegimenCliente.isEmpty() && r.c_RegimenFiscal == ClaveRegimenCliente)
            delCliente = texto;
        if (r.c_RegimenFiscal == RegimenGenerico)
            generico = texto;
    }
    // This case comes first, so a generic RFC under CFDI 4.0 ignores the customer's own regime and
    // locks the combo.
    if (RFCGenerico(RFC) && CFDI40) {
        combo.Seleccion = int(combo.Entradas.indexOf(generico));
        combo.Habilitado = false;
    } else if (!delCliente.isEmpty())
        combo.Seleccion = int(combo.Entradas.indexOf(delCliente));
    else
        combo.Seleccion = 0;
    return combo;
}

TCombo ComboUsos(const soap::RespuestaLista<wsFacturacionTimbrado::EWUsoCFDI>& Lista,
    const QString& RFC, const QString& ClaveUso, QString ClaveRegimen, bool CFDI40)
{
    TCombo combo;
    if (!Lista.Correcta())
        return combo;
    // Replaces the caller's regime before the filter below; it matters only under CFDI 4.0, where
    // the regime is compared.
    if (RFCGenerico(RFC))
        ClaveRegimen = RegimenGenerico;
    const QString tipo = TipoPersona(RFC);
    QString delCliente;
    for (const wsFacturacionTimbrado::EWUsoCFDI& u : Lista.Filas()) {
        const QString texto = u.c_usocfdi + QStringLiteral(" - ") + u.descripcion;
        if (!ClaveUso.isEmpty() && u.c_usocfdi == ClaveUso)
            delCliente = texto;
        if (Aplica(tipo, u.aplicaPersonaFisica, u.aplicaPersonaMoral)
            && (!CFDI40 || u.regimenFiscalReceptor.contains(ClaveRegimen)))
            combo.Entradas.append(texto);
    }
    // The placeholder goes in only after this test, since an empty list is how "no use offered" is
    // told. The index is looked up after the prepend, which moves every entry one place down.
    if (combo.Entradas.isEmpty())
        return combo;
    combo.Entradas.prepend(Seleccione);
    combo.Seleccion = delCliente.isEmpty() ? 0 : int(combo.Entradas.indexOf(delCliente));
    return combo;
}

}
