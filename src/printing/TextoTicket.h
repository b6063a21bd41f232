#pragma once

#include <QString>

#include <functional>
#include <utility>

class TMemoFormato;

// Fixed-width text of the tickets: every ticket line is 40 columns.
inline constexpr int ColumnasTicket = 40;

// Alignment codes of RellenaCadena and GeneraCadenaMultiple.
inline constexpr int PosicionIzquierda = 1;
inline constexpr int PosicionCentro = 2;
inline constexpr int PosicionDerecha = 3;

// `pCadena` padded with blanks or cut to `pCuantos` characters: 1 left-aligned, 2 centred (an odd
// remainder leaves the result one short), 3 right-aligned; a longer text keeps its first
// `pCuantos` characters in every position. Any other position gives an empty text.
QString RellenaCadena(const QString& pCadena, int pCuantos, int pPos);

// RellenaCadena left-aligned and right-aligned, the two widths of every ticket column.
QString Izq(const QString& texto, int n);
QString Der(const QString& texto, int n);

// Appends `cadena` to `memo` as lines of 40 columns aligned with `posicion`. With
// `TieneSaltoLinea` the text is first split at "<br/>" (any case) and at "|", dropping empty
// pieces; when the text holds more than one "<br/>", each line gets that many empty lines
// before it.
void GeneraCadenaMultiple(
    TMemoFormato& memo, const QString& cadena, int posicion, bool TieneSaltoLinea);

// Non-overlapping, case-sensitive occurrences of `subcadena` in `texto`, left to right.
int ContarOcurrencias(const QString& subcadena, const QString& texto);

// `Texto` followed by one "&nbsp;" per column it lacks to reach 40; empty stays empty.
QString AlinearString(const QString& Texto);

// The two address lines of a place: "Dirección: <Calle>, No. <NoExt>, <Colonia>, " and
// "<Municipio>, <Estado>, <CP>", each part only when `campos` names it; `campo` reads a column.
std::pair<QString, QString> LineasDireccion(
    const QString& campos, const std::function<QString(const char*)>& campo);
