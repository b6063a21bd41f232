/*
 * Builds products whose fields follow from their number, wraps them in a service reply, and
 * supplies the SQL to store rows read back from such a reply. Producto feeds SobreProductos; on
 * the storing side, a caller prepares InsercionProductos's text and hands each parsed row to
 * EnlazarProducto, which binds it field by field. Those two share no names, only the order of 31
 * positions, so a column added or moved in one must be added or moved in the other.
 * CreacionIdsArticulos gives the table the insert needs beforehand.
 */
#pragma once

// The product catalogue the download benchmarks serve (product i of a large company, the
// envelope of an answer with `filas` products after the status element) and the bare limit's
// insert of those products with SQLCipher's C API.
#include "core/database/EsquemaLocal.h"
#include "platform/soap/Sobre.h"
#include "services/wsComercial.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <vector>

inline wsComercial::clProductoComercial Producto(int i)
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = i;
    // Padded with zeros to six digits: product 42 becomes prd-000042. A longer number is not cut.
    p.Codigo = QStringLiteral("prd-%1").arg(i, 6, 10, QLatin1Char('0'));
    p.Descripcion
        = QStringLiteral("Producto de catálogo número %1 en presentación estándar").arg(i);
    p.UnidadMedida = QStringLiteral("PZA");
    // The base price climbs by 0.25 and starts over every 997 products, so it stays between 10 and
    // 259: product 1000 has remainder 3 and a Precio1 of 10.75.
    for (soap::Decimal* precio : { &p.Precio1, &p.Precio2, &p.Precio3, &p.Precio4, &p.Precio5,
             &p.Precio6, &p.Precio7, &p.Precio8, &p.Precio9, &p.Precio10 })
        *precio = soap::Decimal(10.0 + (i % 997) * 0.25 + double(precio - &p.Precio1));
    p.PorcentajeDescuento = soap::Decimal(2.5);
    // The five fixed digits and eight padded ones make 13 characters: product 42 gets
    // 7501000000042.
    p.CodigoProducto = QStringLiteral("75010%1").arg(i, 8, 10, QLatin1Char('0'));
    p.IdEstatusProducto = 1;
    p.EstatusProducto = QStringLiteral("Activo");
    p.PrecioCosto = soap::Decimal(7.125);
    p.MargenUtilidad = soap::Decimal(30.0);
    p.IdCategoria = i % 40;
    p.IdEmpresa = 1;
    p.CantidadFiscal = soap::Decimal(1.0);
    p.DesglosarImpuestos = i % 2 == 0;
    p.ClaveUnidadVenta = QStringLiteral("H87");
    p.ClaveUnidadCompra = QStringLiteral("H87");
    p.ControlExistencia = 1;
    p.ClaveProdServSAT = QStringLiteral("50202306");
    p.ClaveUnidadSAT = QStringLiteral("H87");
    return p;
}

inline QByteArray SobreProductos(const QString& operacion, int filas)
{
    std::vector<wsComercial::clProductoComercial> lista;
    lista.reserve(std::size_t(filas) + 1);
    // The status element takes the first place, hence the extra slot reserved; with `filas` at 0
    // the reply still carries it.
    lista.emplace_back().Codigo = QStringLiteral("Exito");
    for (int i = 1; i <= filas; ++i)
        lista.push_back(Producto(i));
    return soap::SobreRespuesta(operacion, lista);
}

inline void EnlazarTexto(sqlite3_stmt* s, int posicion, const char* texto)
{
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the row must
    // stay alive and unchanged until the statement has been stepped.
    sqlite3_bind_text(s, posicion, texto, -1, SQLITE_STATIC);
}

inline void EnlazarReal(sqlite3_stmt* s, int posicion, const char* texto)
{
    // strtod yields 0 for empty text, so an absent field is stored as 0.0 and not as NULL.
    sqlite3_bind_double(s, posicion, std::strtod(texto, nullptr));
}

// The bare insert of IdsArticulos: one statement with 31 positional parameters.
inline QByteArray InsercionProductos()
{
    const char* const columnas = "ID, CIDProducto, Codigo, Descripcion, Barcode, UnidadMedida, "
                                 "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, "
                                 "Precio8, Precio9, Precio10, IEPS, Descuento, IDUNIDAD, "
                                 "Existencia, PrecioCosto, MargenUtilidad, IdCategoria, IdEmpresa, "
                                 "DesglosarImpuestos, CantidadFiscal, UsaUnidades, "
                                 "ClaveUnidadVenta, ClaveUnidadCompra, ClaveProdServSAT, "
                                 "ClaveUnidadSAT";
    // Thirty "?," and a closing "?" make the 31 placeholders, one per column above.
    return QByteArray("INSERT INTO IdsArticulos (") + columnas + ") VALUES ("
        + QByteArray("?,").repeated(30) + "?)";
}

// Binds one <clProductoComercial> row (a pugixml node or any row with child_value) to
// InsercionProductos's statement; `indice` fills IDUNIDAD.
template <class Fila> void EnlazarProducto(sqlite3_stmt* s, const Fila& p, int indice)
{
    const auto v = [&](const char* nombre) { return p.child_value(nombre); };
    sqlite3_bind_int(s, 1, std::atoi(v("CIDProducto")));
    // ID and CIDProducto receive the same number.
    sqlite3_bind_int(s, 2, std::atoi(v("CIDProducto")));
    EnlazarTexto(s, 3, v("Codigo"));
    EnlazarTexto(s, 4, v("Descripcion"));
    EnlazarTexto(s, 5, v("CodigoProducto"));
    EnlazarTexto(s, 6, v("UnidadMedida"));
    const char* precios[] = { "Precio1", "Precio2", "Precio3", "Precio4", "Precio5", "Precio6",
        "Precio7", "Precio8", "Precio9", "Precio10" };
    // The ten prices take positions 7 to 16, right after UnidadMedida at 6.
    for (int k = 0; k < 10; ++k)
        EnlazarReal(s, 7 + k, v(precios[k]));
    EnlazarReal(s, 17, v("IEPS"));
    EnlazarReal(s, 18, v("PorcentajeDescuento"));
    sqlite3_bind_int(s, 19, indice);
    sqlite3_bind_int(s, 20, std::atoi(v("ControlExistencia")));
    EnlazarReal(s, 21, v("PrecioCosto"));
    EnlazarReal(s, 22, v("MargenUtilidad"));
    sqlite3_bind_int(s, 23, std::atoi(v("IdCategoria")));
    sqlite3_bind_int(s, 24, std::atoi(v("IdEmpresa")));
    // True is stored as -1, here as text but as an integer for UsaUnidades at 27; anything other
    // than "true", an absent field included, gives 0.
    EnlazarTexto(s, 25, std::strcmp(v("DesglosarImpuestos"), "true") == 0 ? "-1" : "0");
    EnlazarReal(s, 26, v("CantidadFiscal"));
    sqlite3_bind_int(s, 27, std::strcmp(v("UsaUnidades"), "true") == 0 ? -1 : 0);
    EnlazarTexto(s, 28, v("ClaveUnidadVenta"));
    EnlazarTexto(s, 29, v("ClaveUnidadCompra"));
    EnlazarTexto(s, 30, v("ClaveProdServSAT"));
    EnlazarTexto(s, 31, v("ClaveUnidadSAT"));
}

// The program's own CREATE statement of IdsArticulos.
inline QString CreacionIdsArticulos()
{
    for (const TTablaLocal& tabla : TablasLocales())
        if (QLatin1String(tabla.Nombre) == QLatin1String("IdsArticulos"))
            return QString::fromLatin1(tabla.Sentencia);
    // No table of that name: the caller gets an empty string, not an error.
    return {};
}
