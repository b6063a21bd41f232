/*
 * Reads the tax lines of a product or package, combining them with the company's own lines as the
 * search mode asks, and filters out two withholdings. A source description supplies the table and
 * column names, so one statement builder serves products and packages alike. The reader takes the
 * statement from a per-thread cache, binds just the parameters it names and copies the rows out.
 * The filter is a separate step that callers apply to the result.
 */
#include "sales/LecturaImpuestos.h"

#include "core/database/BaseDatosLocal.h"
#include "core/utilities/LNUtilerias.h"
#include "platform/db/Consulta.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <stdexcept>

namespace {

// SentenciaImpuestos compares these texts whole, so a difference in case or spacing makes the mode
// unknown and LeerImpuestos throws.
const QString ModoPropio = QStringLiteral("Producto / Paquete");
const QString ModoEmpresa = QStringLiteral("Empresa");
const QString ModoEmpresaPrimero = QStringLiteral("Empresa => Producto / Paquete");
const QString ModoPropioPrimero = QStringLiteral("Producto / Paquete => Empresa");

// The seven line columns of `alias` (named after themselves in the first select of a union) and
// the two company columns.
QString Seleccion(const QString& alias, bool conNombres)
{
    // Both halves of a union need the same columns in the same order, which is why they share this
    // list. The result takes its column names from the first select, and LeerImpuestos reads by
    // those names.
    QString texto;
    for (const char* c :
        { "Tipo", "Impuesto", "TipoFactor", "TasaOCuota", "Desglosar", "AplicarEn", "Orden" })
        texto += alias + "." + c + (conNombres ? QString(" as ") + c : QString()) + ", ";
    return texto + "e.NumeroDecimales, e.ClaveRegimenFiscal";
}

// A line of the second source joins only when the first has none of the same tax; IEPS lines
// must match in rate or quota too.
QString AntiJoin(const QString& segunda, const QString& primera, const QString& condicionPrimera)
{
    // Ends in the alias and a dot, so the text that follows must start with a column name.
    const QString mismo = segunda + ".Tipo = " + primera + ".Tipo AND " + segunda + ".";
    // With equal Tipo and TipoFactor, a second-source IVA at 0.08 matches a first-source IVA at
    // 0.16 and is dropped, while IEPS at 0.08 stays beside IEPS at 0.265.
    return "((" + mismo + "Impuesto = " + primera + ".Impuesto AND " + segunda
        + ".TipoFactor = " + primera + ".TipoFactor AND " + segunda + ".Impuesto <> :PIEPS AND "
        + condicionPrimera + ") OR (" + mismo + "Impuesto = :PIEPS AND " + segunda
        + ".TasaOCuota = " + primera + ".TasaOCuota AND " + segunda + ".TipoFactor = " + primera
        + ".TipoFactor AND " + condicionPrimera + "))";
}

}

const TFuenteImpuestos& FuenteProductos()
{
    // The static object keeps one address for the whole run, and SentenciaModo uses that address
    // as part of its cache key. The fields are filled by position.
    static const TFuenteImpuestos fuente { "idsProductosImpuestos", "IdProducto", "PIdProducto",
        "IdProductoImpuesto",
        "LEFT OUTER JOIN IdsArticulos AS p ON pi.IdProducto = p.CIDProducto LEFT JOIN IdsEmpresa "
        "e ON p.IdEmpresa = e.IdEmpresa",
        "ORDER BY pi.Orden" };
    return fuente;
}

// A package reaches its company through its customer. The joins must still end in alias e, because
// Seleccion takes the company columns from it.
const TFuenteImpuestos& FuentePaquetes()
{
    static const TFuenteImpuestos fuente { "IdsPaquetesImpuestos", "IdPaquete", "PIdPaquete",
        "IdPaqueteImpuesto",
        "LEFT OUTER JOIN IdsPaquetes AS p ON pi.IdPaquete = p.IdPaquete LEFT JOIN IdsClientes AS "
        "c ON p.IdCliente = c.CIDCliente LEFT JOIN IdsEmpresa e ON c.IdEmpresa = e.IdEmpresa",
        "ORDER BY pi.Orden asc" };
    return fuente;
}

QString SentenciaImpuestos(const TFuenteImpuestos& f, const QString& modo)
{
    const QString propia = "pi." + f.ClavePropia + " = :" + f.Parametro;
    const QString empresa = "ei.IdEmpresa = :PIdEmpresa";
    const QString desdeEmpresa = " FROM IdsEmpresasImpuestos AS ei LEFT OUTER JOIN IdsEmpresa e "
                                 "ON ei.IdEmpresa = e.IdEmpresa";
    const QString desdePropia = " FROM " + f.TablaPropia + " AS pi " + f.EmpresaPropia;
    if (modo == ModoPropio)
        return "Select * from " + f.TablaPropia + " where " + f.ClavePropia + " = :" + f.Parametro
            + " Order by Orden asc";
    if (modo == ModoEmpresa)
        return QStringLiteral(
            "Select * from IdsEmpresasImpuestos where IdEmpresa = :PIdEmpresa Order by Orden asc");
    // The company's lines come first, then the own lines that found no partner, which the IS NULL
    // test picks out. The company condition sits inside the join: in the WHERE it would discard
    // exactly those unmatched rows.
    if (modo == ModoEmpresaPrimero)
        return "SELECT  " + Seleccion("ei", true) + desdeEmpresa + " WHERE " + empresa
            + " UNION SELECT " + Seleccion("pi", false) + desdePropia
            + " LEFT JOIN idsEmpresasImpuestos tei ON "
            + AntiJoin("pi", "tei", "tei.IdEmpresa = :PIdEmpresa") + "WHERE " + propia
            + " AND IdEmpresaImpuesto IS NULL ORDER BY ei.Orden asc";
    // The same pattern with the roles exchanged. In the second select pi is the side that may be
    // null, so the condition on the product or package id belongs to the join there.
    if (modo == ModoPropioPrimero)
        return "SELECT  " + Seleccion("pi", true) + desdePropia + " WHERE\t" + propia
            + " UNION SELECT  " + Seleccion("ei", false) + desdeEmpresa + " LEFT JOIN "
            + f.TablaPropia + " pi ON " + AntiJoin("ei", "pi", propia) + " WHERE " + empresa
            + " AND " + f.IdLinea + " IS NULL " + f.FinPropiaEmpresa;
    return {};
}

namespace {

// A mode's statement and the parameters it names.
struct TSentenciaModo {
    // An empty text marks an unknown mode. The flags tell LeerImpuestos which parameters to bind,
    // since the single-source modes name just one.
    QString Texto;
    bool Propia = false;
    bool Empresa = false;
    bool IEPS = false;
};

// SentenciaImpuestos of a source and mode, built once per thread.
const TSentenciaModo& SentenciaModo(const TFuenteImpuestos& fuente, const QString& modo)
{
    // One table per thread needs no lock. The returned reference should not be held across another
    // call, because an insertion may move the entries.
    thread_local QHash<QPair<const TFuenteImpuestos*, QString>, TSentenciaModo> sentencias;
    const QPair<const TFuenteImpuestos*, QString> clave(&fuente, modo);
    auto it = sentencias.constFind(clave);
    if (it == sentencias.cend()) {
        TSentenciaModo s;
        s.Texto = SentenciaImpuestos(fuente, modo);
        s.Propia = s.Texto.contains(":" + fuente.Parametro);
        s.Empresa = s.Texto.contains(QLatin1String(":PIdEmpresa"));
        s.IEPS = s.Texto.contains(QLatin1String(":PIEPS"));
        it = sentencias.insert(clave, s);
    }
    return *it;
}

}

AProductoImpuesto LeerImpuestos(
    const TFuenteImpuestos& fuente, int Id, int IdEmpresa, const QString& BuscarImpuestosEn)
{
    const TSentenciaModo& sentencia = SentenciaModo(fuente, BuscarImpuestosEn);
    if (sentencia.Texto.isEmpty())
        throw std::runtime_error(
            "Modo de búsqueda de impuestos desconocido: " + BuscarImpuestosEn.toStdString());
    TConsulta consulta(DatosBrivalaVR(), sentencia.Texto);
    if (sentencia.Propia)
        consulta.ParamByName(fuente.Parametro).SetAsInteger(Id);
    if (sentencia.Empresa)
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    if (sentencia.IEPS)
        consulta.ParamByName("PIEPS").SetAsString(QStringLiteral("IEPS"));
    consulta.Open();
    AProductoImpuesto lineas;
    // The record count only sizes the vector; the loop itself runs until the end of the data.
    lineas.reserve(consulta.RecordCount());
    for (; !consulta.Eof(); consulta.Next()) {
        TProductoImpuesto i;
        i.TIpo = consulta.FieldByName("Tipo").AsString();
        i.Impuesto = consulta.FieldByName("Impuesto").AsString();
        i.TipoFactor = consulta.FieldByName("TipoFactor").AsString();
        i.TasaoCuota = consulta.FieldByName("TasaOCuota").AsFloat();
        i.Desglosar = consulta.FieldByName("Desglosar").AsString();
        i.AplicarEn = consulta.FieldByName("AplicarEn").AsString();
        i.Orden = consulta.FieldByName("Orden").AsInteger();
        lineas.push_back(i);
    }
    return lineas;
}

// An empty RFC is settled before the validator is called, and the validator's answer is
// upper-cased first, so its letter case does not matter.
bool ClientePersonaMoral(const QString& RFC)
{
    return RFC.trimmed().isEmpty()
        || LNUtilerias::ValidarRFC(RFC).MensajeRespuesta.toUpper() == u"MORAL";
}

AProductoImpuesto FiltrarRetenciones(
    AProductoImpuesto lineas, const QString& ClaveRegimenFiscal, const QString& RFC)
{
    // The regime is tested first, so the RFC is validated only under 626.
    if (lineas.empty() || (ClaveRegimenFiscal == u"626" && ClientePersonaMoral(RFC)))
        return lineas;
    // The rates are compared exactly: a withheld IVA of 0.1067 goes, one of 0.106667 stays. The
    // same rate also stays when the line is not Retenido or its factor is not Tasa.
    std::erase_if(lineas, [](const TProductoImpuesto& i) {
        return i.TIpo == u"Retenido" && i.TipoFactor == u"Tasa"
            && ((i.Impuesto == u"IVA" && i.TasaoCuota == 0.1067)
                || (i.Impuesto == u"ISR" && i.TasaoCuota == 0.0125));
    });
    return lineas;
}
