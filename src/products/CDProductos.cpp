/*
 * Reads products of the current company from the local IdsArticulos table by code, barcode or id,
 * and picks the price of a list from a product. The three look-ups differ only in their query and
 * the parameter they bind, and share one routine for the company filter, row reading and errors.
 * An unknown product and a failed query both give the empty product, and only the failure is
 * logged.
 */
#include "products/CDProductos.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"

namespace CDProductos {

// The query must already stand on a row. Note the crossed names: NumeroProducto comes from Codigo,
// while CodigoProducto comes from Barcode.
TProducto LeerProducto(const TConsulta& c)
{
    TProducto p;
    // Two ids are kept: ID is the local row and CIDProducto is the one
    // ObtenerProductoPorIdProducto searches by.
    p.IdLocal = c.FieldByName("ID").AsInteger();
    p.IdProducto = c.FieldByName("CIDProducto").AsInteger();
    p.NumeroProducto = c.FieldByName("Codigo").AsString();
    p.Descripcion = c.FieldByName("Descripcion").AsString();
    p.CodigoProducto = c.FieldByName("Barcode").AsString();
    p.Unidad = c.FieldByName("UnidadMedida").AsString();
    p.PrecioUnitario = c.FieldByName("Precio1").AsFloat();
    // Both arrays must keep the same order, as they are paired by index.
    double* precios[] = { &p.Precio2, &p.Precio3, &p.Precio4, &p.Precio5, &p.Precio6, &p.Precio7,
        &p.Precio8, &p.Precio9, &p.Precio10 };
    const char* const columnas[] = { "Precio2", "Precio3", "Precio4", "Precio5", "Precio6",
        "Precio7", "Precio8", "Precio9", "Precio10" };
    for (int k = 0; k < 9; ++k)
        *precios[k] = c.FieldByName(columnas[k]).AsFloat();
    p.DescuentoProducto = c.FieldByName("Descuento").AsFloat();
    p.IdUnidadMedida = c.FieldByName("IDUNIDAD").AsInteger();
    // The conversion cuts off decimals, so 7.9 becomes 7.
    p.ControlExistencias = int(c.FieldByName("Existencia").AsFloat());
    p.PrecioCosto = c.FieldByName("PrecioCosto").AsFloat();
    p.MargenUtilidad = c.FieldByName("MargenUtilidad").AsFloat();
    p.IdCategoria = c.FieldByName("IdCategoria").AsInteger();
    p.IdEmpresa = c.FieldByName("IdEmpresa").AsInteger();
    // Any value other than 0 counts as true, so flags stored as 1 or as -1 both work.
    p.DesglosarImpuestos = c.FieldByName("DesglosarImpuestos").AsInteger() != 0;
    p.CantidadFiscal = c.FieldByName("CantidadFiscal").AsFloat();
    p.UsaUnidades = c.FieldByName("UsaUnidades").AsInteger() != 0;
    p.ClaveUnidadVenta = c.FieldByName("ClaveUnidadVenta").AsString();
    p.ClaveUnidadCompra = c.FieldByName("ClaveUnidadCompra").AsString();
    p.ClaveProdServSAT = c.FieldByName("ClaveProdServSAT").AsString();
    p.ClaveUnidadSAT = c.FieldByName("ClaveUnidadSAT").AsString();
    return p;
}

namespace {

    // The first row of the look-up, `enlazar` binding its own parameter; the empty record when
    // there is none or on failure (logged after `procedimiento`).
    template <class F> TProducto Buscar(const QString& sql, F enlazar, const char* procedimiento)
    {
        try {
            TConsulta consulta(DatosBrivalaVR(), sql);
            // The caller's parameter is bound before the query opens. The SQL must also contain
            // :PEmpresa, which is bound here for all look-ups.
            enlazar(consulta);
            consulta.ParamByName("PEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
            consulta.Open();
            return consulta.Eof() ? ProductoVacio() : LeerProducto(consulta);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(QStringLiteral("Error al obtener el Producto LNProductos.%1: ")
                                       .arg(QLatin1String(procedimiento))
                + MensajeDe(e));
            return ProductoVacio();
        }
    }

}

TProducto ObtenerProductoPorNumero(const QString& Numero)
{
    // The two texts differ only in COLLATE NOCASE, which makes the code match regardless of case
    // where the engine accepts it.
    return Buscar(
        SQLSegunMotor("Select * From IdsArticulos WHERE Codigo = :PCodigo COLLATE NOCASE and "
                      "IdEmpresa = :PEmpresa",
            "Select * From IdsArticulos WHERE Codigo = :PCodigo and IdEmpresa = :PEmpresa"),
        [&](TConsulta& c) { c.ParamByName("PCodigo").SetAsString(Numero); },
        "ObtenerProductoPorNumero");
}

// Barcodes are compared as stored, with no rule added to ignore case.
TProducto ObtenerProductoPorCodigo(const QString& Codigo)
{
    return Buscar(
        "Select * From IdsArticulos WHERE BarCode = :PCodigo and IdEmpresa = :PEmpresa",
        [&](TConsulta& c) { c.ParamByName("PCodigo").SetAsString(Codigo); },
        "ObtenerProductoPorCodigo");
}

TProducto ObtenerProductoPorIdProducto(int IdProducto)
{
    return Buscar(
        "Select * From IdsArticulos WHERE CIDProducto = :PIdProducto and IdEmpresa = :PEmpresa",
        [&](TConsulta& c) { c.ParamByName("PIdProducto").SetAsInteger(IdProducto); },
        "ObtenerProductoPorIdProducto");
}

double ObtenerPrecioProductoPorListaDePrecio(const TProducto& Producto, int ListaPrecio)
{
    const double precios[] = { Producto.PrecioUnitario, Producto.Precio2, Producto.Precio3,
        Producto.Precio4, Producto.Precio5, Producto.Precio6, Producto.Precio7, Producto.Precio8,
        Producto.Precio9, Producto.Precio10 };
    // List 1 is PrecioUnitario at index 0 and list 4 is Precio4 at index 3. Lists 0 and 11 are out
    // of range and give 0, which callers cannot tell from a real price of zero.
    return ListaPrecio >= 1 && ListaPrecio <= 10 ? precios[ListaPrecio - 1] : 0;
}

}
