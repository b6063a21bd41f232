/*
 * Reads the tax lines of a product from the local database. One reader queries the table by
 * product id; the other two form a chain, in which the general one filters the retentions out of
 * what the reader by product and company returns. Each reader logs its own errors and returns an
 * empty list, so a caller cannot tell a failed read from a product without taxes.
 */
#include "products/CDProductosImpuestos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "sales/LecturaImpuestos.h"

namespace CDProductosImpuestos {

namespace {

    // The name in procedimiento tells the three readers apart in the log.
    void LogLectura(int IdProducto, const char* procedimiento, const std::exception& e)
    {
        EscribirLogExcepciones(
            "Error al obtener los impuestos del producto IdProducto: " + QString::number(IdProducto)
            + " LNProductosImpuestos." + procedimiento + ": " + MensajeDe(e));
    }

}

AProductoImpuesto ObtenerProductosImpuestosPorIdProducto(int IdProducto)
{
    try {
        // Matches on the product id alone, without a company, and gives the lines in ascending
        // Orden.
        TConsulta consulta(DatosBrivalaVR(),
            "Select * from idsProductosImpuestos where IdProducto = :PIdProducto Order by Orden "
            "asc");
        consulta.ParamByName("PIdProducto").SetAsInteger(IdProducto);
        consulta.Open();
        // Local to the try block, so a failure halfway drops the rows already read instead of
        // returning part of the taxes.
        AProductoImpuesto lineas;
        for (; !consulta.Eof(); consulta.Next()) {
            TProductoImpuesto i;
            i.IdProductoImpuesto = consulta.FieldByName("IdProductoImpuesto").AsInteger();
            i.IdProducto = consulta.FieldByName("IdProducto").AsInteger();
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
    } catch (const std::exception& e) {
        LogLectura(IdProducto, "ObtenerProductosImpuestosPorIdProducto", e);
        return {};
    }
}

AProductoImpuesto ObtenerProductosImpuestos(
    int IdProducto, int IdEmpresa, const QString& BuscarImpuestosEn)
{
    try {
        return LeerImpuestos(FuenteProductos(), IdProducto, IdEmpresa, BuscarImpuestosEn);
    } catch (const std::exception& e) {
        LogLectura(IdProducto, "ObtenerProductosImpuestos", e);
        return {};
    }
}

AProductoImpuesto ObtenerProductosImpuestosGeneral(int IdProducto, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn)
{
    try {
        // A failed inner read arrives here as an empty list, already logged; the catch below is
        // left for failures of the filter.
        return FiltrarRetenciones(
            ObtenerProductosImpuestos(IdProducto, IdEmpresa, BuscarImpuestosEn), ClaveRegimenFiscal,
            RFC);
    } catch (const std::exception& e) {
        LogLectura(IdProducto, "ObtenerProductosImpuestosGeneral", e);
        return {};
    }
}

}
