/*
 * Builds the A4 report of a delivery note from the local database and from amounts the caller
 * already has. The heading is read first, with one query joining the order to its customer, then
 * the item rows with the query from SqlLineasRemision. The logo and the amount texts are filled in
 * last and no total is added up here.
 */
#include "documents/ReporteA4Remision.h"

#include "core/database/BaseDatosLocal.h"
#include "documents/DatosRemision.h"
#include "platform/db/Consulta.h"
#include "printing/RemisionUsuario.h"

namespace {

void LeerEncabezado(TReporteA4& r, int IdPedido)
{
    // The left join keeps the order's number and date even when no customer matches. Matching on
    // company as well as id keeps out a customer of another company with the same id.
    TConsulta c(DatosBrivalaVR(),
        QStringLiteral("Select IdsPedidos.NumeroOrden, IdsPedidos.Fecha, "
                       "IdsClientes.NumeroCliente, IdsClientes.AliasCliente, "
                       "IdsClientes.RazonSocial, IdsClientes.Calle, IdsClientes.NoExt, "
                       "IdsClientes.Colonia, IdsClientes.Ciudad, IdsClientes.Pais, "
                       "IdsClientes.Telefono1 from IdsPedidos left join IdsClientes on "
                       "(IdsClientes.CIDCliente = IdsPedidos.IDCliente and IdsClientes.IdEmpresa "
                       "= IdsPedidos.IdEmpresa) where IdsPedidos.ID = :idped"));
    c.ParamByName("idped").SetAsInteger(IdPedido);
    c.Open();
    auto campo = [&c](const char* nombre) { return c.FieldByName(nombre).AsString(); };
    r.NumeroOrden = campo("NumeroOrden");
    r.Fecha = campo("Fecha");
    r.NumeroCliente = campo("NumeroCliente");
    r.AliasCliente = campo("AliasCliente");
    r.RazonSocial = campo("RazonSocial");
    r.Calle = campo("Calle");
    r.NoExt = campo("NoExt");
    r.Colonia = campo("Colonia");
    r.Ciudad = campo("Ciudad");
    r.Pais = campo("Pais");
    r.Telefono1 = campo("Telefono1");
}

}

TReporteA4 LeerReporteRemision(int IdPedido, const TValoresReporteRemision& Valores)
{
    TReporteA4 r;
    LeerEncabezado(r, IdPedido);
    TConsulta lineas(DatosBrivalaVR(), SqlLineasRemision());
    lineas.ParamByName("idped").SetAsInteger(IdPedido);
    lineas.Open();
    // The values are placed by position, so their order must follow the fields of the report's row
    // type.
    for (; !lineas.Eof(); lineas.Next())
        r.Filas.push_back({ lineas.FieldByName("Cantidad").AsFloat(),
            lineas.FieldByName("Codigo").AsString(), lineas.FieldByName("Descripcion").AsString(),
            lineas.FieldByName("PrecioUnitario").AsFloat(),
            lineas.FieldByName("Total").AsFloat() });
    r.LogoEmpresa = RemisionUsuario().Encabezado().Logo;
    const TValoresReporteRemision& v = Valores;
    // Copied as text from the note, so the report shows the same figures even if the rows would
    // add up differently.
    r.SUBTOTAL = v.SubTotal;
    r.DESCUENTO = v.Descuento;
    r.IVA = v.IVA;
    r.IEPS = v.IEPS;
    r.TOTAL = v.Total;
    r.TOTALLETRA = v.TotalLetra;
    return r;
}
