/*
 * Builds the set of look-ups that the label decoder calls, so that the decoder itself needs no
 * database. Products, units and taxes are queried anew at each call, while the "all products carry
 * IVA" setting is read once, when the set is built. A look-up that finds nothing returns a
 * default-constructed entity, and database errors are not caught here.
 */
#include "products/ConsultasEtiquetaLocal.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/settings/LNConfiguraciones.h"
#include "platform/db/Consulta.h"
#include "products/CDProductosImpuestos.h"

namespace {

// Runs either product query, so any text passed in must use both :PCodigo and :PEmpresa and return
// the columns read below. Only the first row counts if several match.
TProducto Producto(const QString& sql, const QString& codigo, int IdEmpresa)
{
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.ParamByName("PCodigo").SetAsString(codigo);
    consulta.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
    consulta.Open();
    TProducto p;
    if (consulta.Eof())
        return p;
    // The explicit return type keeps the reference; without it the lambda would return a copy of
    // each value.
    const auto campo = [&consulta](const char* nombre) -> const TValor& {
        return consulta.FieldByName(QString::fromLatin1(nombre));
    };
    p.IdLocal = campo("ID").AsInteger();
    // The tax lines are looked up by this id, not by the local ID of the row above.
    p.IdProducto = campo("CIDProducto").AsInteger();
    p.NumeroProducto = campo("Codigo").AsString();
    p.Descripcion = campo("Descripcion").AsString();
    p.CodigoProducto = campo("Barcode").AsString();
    p.Unidad = campo("UnidadMedida").AsString();
    p.PrecioUnitario = campo("Precio1").AsFloat();
    p.IdEmpresa = campo("IdEmpresa").AsInteger();
    p.CantidadFiscal = campo("CantidadFiscal").AsFloat();
    p.UsaUnidades = campo("UsaUnidades").AsBoolean();
    p.ClaveUnidadVenta = campo("ClaveUnidadVenta").AsString();
    // The decoder refuses certain values of this column, those of products with layers or
    // variants.
    p.ControlExistencias = campo("Existencia").AsInteger();
    return p;
}

// Unit keys are matched within one company, so the same key may stand for different units in two
// companies. The decoder replaces a conversion factor that is not above 0 with 1.
TUnidadMedida Unidad(const QString& clave, int IdEmpresa)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsUnidadesMedida WHERE ClaveUnidad = :PUnidad and IdEmpresa = :PEmpresa");
    consulta.ParamByName("PUnidad").SetAsString(clave);
    consulta.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
    consulta.Open();
    TUnidadMedida u;
    if (consulta.Eof())
        return u;
    u.IdUnidadMedida = consulta.FieldByName("IdUnidadMedida").AsInteger();
    u.IdEmpresa = consulta.FieldByName("IdEmpresa").AsInteger();
    u.ClaveUnidad = consulta.FieldByName("ClaveUnidad").AsString();
    u.ClaveSat = consulta.FieldByName("ClaveSAT").AsString();
    u.Descripcion = consulta.FieldByName("Descripcion").AsString();
    u.UsaBascula = consulta.FieldByName("UsaBascula").AsBoolean();
    u.FactorConversion = consulta.FieldByName("FactorConversion").AsFloat();
    return u;
}

}

TConsultasEtiqueta ConsultasEtiquetaLocal(int IdEmpresa, const QString& ClaveRegimenFiscal,
    const QString& RFC, const QString& BuscarImpuestosEn)
{
    TConsultasEtiqueta consultas;
    // Captures by value, like the other look-ups, because they are called after this function has
    // returned and its parameters are gone.
    consultas.ProductoPorNumero = [IdEmpresa](const QString& numero) {
        // COLLATE NOCASE is SQLite's way to ignore case; the second text is for SQL Server, where
        // the column's own collation decides. Both keep the same parameters, as Producto binds
        // them without knowing the engine.
        return Producto(SQLSegunMotor("Select * From IdsArticulos WHERE Codigo = :PCodigo "
                                      "COLLATE NOCASE and IdEmpresa = :PEmpresa",
                            "Select * From IdsArticulos WHERE Codigo = :PCodigo and IdEmpresa = "
                            ":PEmpresa"),
            numero, IdEmpresa);
    };
    consultas.ProductoPorCodigo = [IdEmpresa](const QString& codigo) {
        return Producto(
            "Select * From IdsArticulos WHERE BarCode = :PCodigo and IdEmpresa = :PEmpresa", codigo,
            IdEmpresa);
    };
    consultas.Impuestos
        = [IdEmpresa, ClaveRegimenFiscal, RFC, BuscarImpuestosEn](const TProducto& p) {
              return CDProductosImpuestos::ObtenerProductosImpuestosGeneral(
                  p.IdProducto, IdEmpresa, ClaveRegimenFiscal, RFC, BuscarImpuestosEn);
          };
    consultas.UnidadConClave
        = [IdEmpresa](const QString& clave) { return Unidad(clave, IdEmpresa); };
    // A later change of the setting is seen only by a newly built set.
    consultas.TodosConIVA
        = LNConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(IdEmpresa);
    return consultas;
}
