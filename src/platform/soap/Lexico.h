#pragma once

#include <string>
#include <string_view>

#include <QByteArray>
#include <QDateTime>

// Lexical forms of the XML Schema simple types on the wire. Readers accept surrounding XML
// blanks and throw EConversion for anything that is not the type.
namespace soap {

// The text without the XML blanks (space, tab, CR, LF) around it.
std::string_view SinBlancosXml(std::string_view texto);

int LeerEntero(std::string_view texto);
std::string TextoEntero(int valor);

// "true"/"false" in any letter case, "1" or "0"; written as "true"/"false".
bool LeerBooleano(std::string_view texto);
const char* TextoBooleano(bool valor);

// Exponent forms, "INF", "-INF" and "NaN" are valid here; written in the shortest exact form.
float LeerFlotante(std::string_view texto);
double LeerDoble(std::string_view texto);
std::string TextoFlotante(float valor);
std::string TextoDoble(double valor);

// xs:dateTime "YYYY-MM-DDThh:mm:ss[.fraction][Z|+hh:mm|-hh:mm]", fraction kept to the
// millisecond. A text with an offset gives a QDateTime with that offset ("Z" gives UTC); a text
// without one is taken as local time, and a local QDateTime is written without an offset, so
// a date-time keeps its offset or its absence. An invalid QDateTime is the zero date and goes
// out as "1899-12-30T00:00:00".
QDateTime LeerFechaHora(std::string_view texto);
std::string TextoFechaHora(const QDateTime& valor);

// xs:base64Binary.
QByteArray LeerBytes(std::string_view texto);
QByteArray TextoBytes(const QByteArray& valor);

}
