/*
 * Finds packages in the local IdsPaquetes table and answers for them the price of a list, the unit
 * of sale and whether a component has enough stock. Rows become TPaquete records through one
 * shared reader. Failed look-ups are logged and give the empty package instead of throwing, so
 * callers check the id. Stock answers use code 0 for acceptance and -1 for a shortage or a
 * failure, with the available quantity as text. Stock figures are multiplied by the unit factor
 * before they are compared with the requested quantity.
 */
#include "core/ConfiguracionEstacion.h"
#include "core/Sesion.h"
#include "products/CDPaquetes.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/settings/ValorConfiguracion.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "masterdata/CDUnidadesMedida.h"
#include "platform/db/Consulta.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDExistencias.h"
#include "products/CDProductosCapas.h"
#include "products/ExistenciaWeb.h"

namespace CDPaquetes {

namespace {

    // The query must stand on a row, which both callers make sure of by testing Eof first.
    // IdPaquete is filled from IdPaqueteServidor, the same column that ObtenerPaquetePorIdPaquete
    // searches.
    TPaquete LeerPaquete(const TConsulta& fila)
    {
        const auto texto = [&](const char* c) { return fila.FieldByName(c).AsString(); };
        const auto numero = [&](const char* c) { return fila.FieldByName(c).AsFloat(); };
        const auto bandera = [&](const char* c) { return fila.FieldByName(c).AsBoolean(); };
        TPaquete p;
        p.IdPaquete = fila.FieldByName("IdPaqueteServidor").AsInteger();
        p.Codigo = texto("Codigo");
        p.IdCliente = fila.FieldByName("IdCliente").AsInteger();
        p.IdEmpresa = fila.FieldByName("IdEmpresa").AsInteger();
        p.Descripcion = texto("Descripcion");
        p.AplicaTodosClientes = bandera("AplicaTodosClientes");
        p.PrecioUnitario = numero("PrecioUnitario");
        p.PrecioCosto = numero("PrecioCosto");
        p.ImporteDesc = numero("ImporteDesc");
        p.ImporteImpuestos = numero("ImporteImpuestos");
        p.ImporteImpuestosEspeciales = numero("ImporteImpuestosEspeciales");
        p.ImporteTotal = numero("ImporteTotal");
        p.SubTotal = numero("SubTotal");
        p.CantidadProductos = numero("CantidadProductos");
        p.PorcentajeDescuento = numero("PorcentajeDescuento");
        p.Unidad = texto("Unidad");
        p.NoIdentificacion = texto("NoIdentificacion");
        // The pointers follow the column numbers: index 0 reads Precio2 and index 8 reads
        // Precio10. The price of list 1 is PrecioUnitario, read above.
        double* precios[] = { &p.Precio2, &p.Precio3, &p.Precio4, &p.Precio5, &p.Precio6,
            &p.Precio7, &p.Precio8, &p.Precio9, &p.Precio10 };
        for (int i = 0; i < 9; ++i)
            *precios[i] = fila.FieldByName(QStringLiteral("Precio%1").arg(i + 2)).AsFloat();
        p.ClaveProdServSAT = texto("ClaveProdServSAT");
        p.DescripcionClaveProdServSAT = texto("DescripcionClaveProdServSAT");
        p.ClaveUnidadSAT = texto("ClaveUnidadSAT");
        p.NombreClaveUnidadSAT = texto("NombreClaveUnidadSAT");
        p.IdPaqueteCONTPAQi = fila.FieldByName("IdPaqueteCONTPAQi").AsInteger();
        p.DesglosarImpuestos = bandera("DesglosarImpuestos");
        p.CantidadFiscal = numero("CantidadFiscal");
        p.UsaUnidades = bandera("UsaUnidades");
        p.ClaveUnidadVenta = texto("ClaveUnidadVenta");
        p.ClaveObjetoImp = texto("ClaveObjetoImp");
        p.DefinirCamposExtra = bandera("DefinirCamposExtra");
        return p;
    }

    // Looks for a package of the current company that belongs to the customer or applies to all
    // customers. Without a match it returns false and leaves paquete untouched. The query has no
    // order, so if several rows match, the one returned is whichever comes first.
    bool BuscarPaquete(const char* columna, const QString& Texto, int IdCliente, TPaquete& paquete)
    {
        // A column name cannot be a bound parameter, so it is inserted into the text and must stay
        // a literal from the code, as it is in ObtenerPaquete. The searched text is bound. COLLATE
        // NOCASE makes the match ignore case and is left out for engine 2.
        const QString sql
            = QStringLiteral("Select * from IdsPaquetes Where IdEmpresa = "
                             ":PIdEmpresa and %1 = :PTexto%2 and (IdCliente = "
                             ":PIdCliente or AplicaTodosClientes = "
                             ":PAplicaTodosClientes)")
                  .arg(QLatin1String(columna),
                      Estacion().MotorBaseDatos() == 2 ? QString() : " COLLATE NOCASE");
        TConsulta consulta(DatosBrivalaVR(), sql);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.ParamByName("PTexto").SetAsString(Texto);
        consulta.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        // A row open to all customers is recognised by the stored value -1.
        consulta.ParamByName("PAplicaTodosClientes").SetAsString("-1");
        consulta.Open();
        if (consulta.Eof())
            return false;
        paquete = LeerPaquete(consulta);
        return true;
    }

    // Without units the factor is 1 and no unit is looked up, so multiplying or dividing by it
    // changes nothing. With units the factor is returned just as found, which is why the code that
    // divides by it checks for zero first.
    TUnidadProducto UnidadProducto(bool usa, const QString& venta, const QString& base)
    {
        TUnidadProducto u;
        u.FactorConversion = 1;
        if (!usa)
            return u;
        u.UsaUnidades = true;
        u.UnidadVenta = CDUnidadesMedida::ObtenerUnidadMedidaConClave(venta);
        u.UnidadBase = CDUnidadesMedida::ObtenerUnidadMedidaConClave(base);
        u.FactorConversion = CDConversionesUnidadesMedida::ObtenerFactorConversion(venta, base);
        return u;
    }

    // Fifteen significant digits keep large quantities exact. The default of six would turn
    // 1234567.5 into 1.23457e+06.
    TRespuesta Respuesta(int id, const QString& mensaje, double valor)
    {
        return { id, mensaje, QString::number(valor, 'g', 15) };
    }

    // A stock equal to the request is enough. On a shortage the value is "0", not the stock that
    // was found.
    TRespuesta Comparar(double existencia, double cantidad)
    {
        if (existencia >= cantidad)
            return Respuesta(0, "cuenta con existencia", existencia);
        return { -1, "El producto no cuenta con existencia suficiente", "0" };
    }

    const char* const ErrorExistencia = "Ocurrio un error al obtener la existencia del Producto";

    // Covers components sold without a layer or variant, whose stock comes from the web service.
    // With no connection, or with validation switched off, the sale is accepted without asking,
    // and the value is a nominal one: a factor of 12 gives 12 * 999 = 11988.
    TRespuesta ExistenciaPlana(
        const TPaqueteDetalle& Detalle, double f, bool validar, double Cantidad)
    {
        if (!CheckInternet())
            return Respuesta(0, "Sin Internet", f * 999);
        if (!validar)
            return Respuesta(0, "No se valida existencia", f * 999);
        const respuesta web = ObtenerExistenciaWeb(Detalle.IdProducto);
        // An error from the service refuses the quantity, unlike a missing connection, which
        // accepts it.
        if (web.idRespuesta != 0) {
            EscribirLogExcepciones("Error al obtener la existencia del producto: "
                + TextoRedParaLog(web.mensajeRespuesta));
            return { -1, ErrorExistencia, "0" };
        }
        // With 3 in stock and a factor of 12 there are 36 available, so a request for 30 passes
        // and one for 40 does not.
        return Comparar(f * ValorComoNumero(web), Cantidad);
    }

}

TPaquete ObtenerPaquete(const QString& Texto, int IdCliente)
{
    TPaquete paquete;
    try {
        // The description is tried only when no code matches, so a text that is the code of one
        // package and the description of another gives the first.
        if (!BuscarPaquete("Codigo", Texto, IdCliente, paquete))
            BuscarPaquete("Descripcion", Texto, IdCliente, paquete);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener el paquete LNPaquetes.ObtenerPaquete: " + MensajeDe(e));
        return PaqueteVacio();
    }
    return paquete;
}

// Searches by id alone, with no filter on company or customer.
TPaquete ObtenerPaquetePorIdPaquete(int IdPaquete)
{
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "Select * from IdsPaquetes Where IdPaqueteServidor = :PIdPaquete");
        consulta.ParamByName("PIdPaquete").SetAsInteger(IdPaquete);
        consulta.Open();
        return consulta.Eof() ? PaqueteVacio() : LeerPaquete(consulta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener el paquete LNPaquetes.ObtenerPaquetePorIdPaquete: " + MensajeDe(e));
        return PaqueteVacio();
    }
}

double ObtenerPrecioPaquetePorListaPrecios(int ListaPrecios, const TPaquete& Paquete)
{
    const double precios[] = { Paquete.PrecioUnitario, Paquete.Precio2, Paquete.Precio3,
        Paquete.Precio4, Paquete.Precio5, Paquete.Precio6, Paquete.Precio7, Paquete.Precio8,
        Paquete.Precio9, Paquete.Precio10 };
    // Lists are numbered from 1, so list 3 reads index 2, which is Precio3. A number outside 1 to
    // 10 gives a price of 0 instead of reading past the array.
    return ListaPrecios >= 1 && ListaPrecios <= 10 ? precios[ListaPrecios - 1] : 0;
}

TUnidadProducto ObtenerUnidadProductoPaquete(const TPaquete& Paquete)
{
    return UnidadProducto(Paquete.UsaUnidades, Paquete.ClaveUnidadVenta, Paquete.Unidad);
}

// A component has no flag for units, so a unit key that is not blank stands for it.
TUnidadProducto ObtenerUnidadProductoPaqueteDetalle(const TPaqueteDetalle& Detalle)
{
    return UnidadProducto(
        !Detalle.ClaveUnidad.trimmed().isEmpty(), Detalle.ClaveUnidad, Detalle.ClaveUnidadBase);
}

// The order of the checks matters: services pass first, then a layer id is preferred to a variant
// id, and the plain check is the last resort.
TRespuesta ValidarExistenciaProductoPaquete(const TPaqueteDetalle& Detalle, int IdProductoCapa,
    int IdProductoCaracteristica, double Cantidad)
{
    try {
        const double f = ObtenerUnidadProductoPaqueteDetalle(Detalle).FactorConversion;
        if (CDExistencias::EsServicio(Detalle.IdProducto))
            return Respuesta(0, "EsServicio", f * 999);
        // Without a setting row the stock of variants and plain products is not validated.
        const bool validar = ValidarExistenciaConfigurada(Sesion().IdEmpresaActual(), false);
        // Layers are compared whatever the validation setting says. For variants and plain
        // products the setting decides.
        if (IdProductoCapa > 0)
            return Comparar(
                f * CDProductosCapas::ObtenerExistenciaCapaProducto(IdProductoCapa), Cantidad);
        if (IdProductoCaracteristica > 0) {
            const double existencia = f
                * CDExistenciaCaracteristicas::ObtenerExistenciaCaracteristica(
                    IdProductoCaracteristica);
            return validar ? Comparar(existencia, Cantidad)
                           : Respuesta(0, "No se valida existencia", existencia);
        }
        return ExistenciaPlana(Detalle, f, validar, Cantidad);
    } catch (const std::exception& e) {
        // A failure while checking is answered like a shortage, with -1, so the quantity is not
        // accepted unchecked.
        EscribirLogExcepciones(QString(ErrorExistencia)
            + " LNPaquetes.ValidarExistenciaProductoPaquete: " + MensajeDe(e));
        return { -1, ErrorExistencia, "0" };
    }
}

}
