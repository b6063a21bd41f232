#pragma once

#include "services/wsFacturacionTimbrado.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The invoicing page's rules without its widgets: person types, the SAT choices offered for
// them, the keys read back from the chosen entries and the cleaning of what is sent.
namespace ReglasFacturacion {

inline const QString Seleccione = QStringLiteral("Seleccione...");
inline const QString RegimenGenerico = QStringLiteral("616");

// "FÍSICA" or "MORAL" by LNUtilerias::ValidarRFC of the trimmed, upper-cased RFC; empty for an
// invalid one.
QString TipoPersona(const QString& RFC);
// "XAXX010101000" or "XEXX010101000", trimmed and upper-cased.
bool RFCGenerico(const QString& RFC);
// 3 or 4 letters (Ñ and & included), 6 digits and 3 letters or digits.
bool RFCConFormato(const QString& RFC);
inline const QString MensajeFormatoRFC
    = QStringLiteral("El RFC debe tener el siguiente formato: XAXX010101000");

// The key of a "key - description" entry: trimmed, without blanks, before the first "-".
QString ClaveDeEntrada(const QString& Texto);
// Every "<br />" and then every "<br/>" as a carriage return and line feed.
QString MensajeConSaltos(QString Mensaje);

// The addresses split at ";", trimmed, without empties, joined by ";"; nullopt when one fails
// the customer form's e-mail rule.
std::optional<QString> CorreosLimpios(const QString& Correos);

// A combo's entries (the placeholder first when it has one), the index to select (-1: none)
// and whether it may be changed.
struct TCombo {
    QStringList Entradas;
    int Seleccion = -1;
    bool Habilitado = true;
};

// Method and form: the placeholder, then every entry by description, so that index i is list
// element i; the entry of `Clave` selected, else the placeholder. Only the placeholder, nothing
// selected, when the list's status is not 0.
TCombo ComboMetodos(
    const soap::RespuestaLista<wsFacturacionTimbrado::EMetodoPagoSAT>& Lista, const QString& Clave);
TCombo ComboFormas(const soap::RespuestaLista<wsFacturacionTimbrado::EFormaPagoSAT>& Lista,
    const QString& Clave, bool MetodoPPD);

// Regimes "key - description" that apply to the person type; the generic RFC under CFDI 4.0
// takes "616" fixed; else the customer's regime (none selected when it was not offered), else
// the placeholder. Empty and disabled when the list's status is not 0.
TCombo ComboRegimenes(const soap::RespuestaLista<wsFacturacionTimbrado::ERegimenFiscalSAT>& Lista,
    const QString& RFC, const QString& ClaveRegimenCliente, bool CFDI40);

// Uses "key - description" that apply to the person type and, under CFDI 4.0, whose receiver
// regimes hold the regime key ("616" for a generic RFC); the customer's use selected (none when
// it was not offered), else the placeholder. Without any: no entries at all.
TCombo ComboUsos(const soap::RespuestaLista<wsFacturacionTimbrado::EWUsoCFDI>& Lista,
    const QString& RFC, const QString& ClaveUso, QString ClaveRegimen, bool CFDI40);

}
