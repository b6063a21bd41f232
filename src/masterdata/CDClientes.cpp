/*
 * Reads stored customers from the local database: whole records, single texts, the category
 * discount and the combo of customers with sales. Each record look-up gives its SQL and parameters
 * to BuscarCliente, which runs the query and has LeerCliente turn the first row into a TCliente;
 * the text look-ups share BuscarTexto. LeerCliente in turn calls
 * ObtenerPorcDescuentoCategoriaPrecio, so a record found costs up to two more queries. These
 * helpers catch and log their errors, so a caller cannot tell a failure from a customer not found.
 */
#include "masterdata/CDClientes.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

#include <QComboBox>

#include <functional>

namespace {

// Needs an open query placed on a row that has all the columns named here, which is why the record
// look-ups select *. A look-up with a shorter column list could not use it.
TCliente LeerCliente(const TConsulta& c)
{
    TCliente cliente;
    cliente.IdCliente = c.FieldByName("CIDCliente").AsInteger();
    cliente.NumeroCliente = c.FieldByName("NumeroCliente").AsString();
    cliente.AliasCliente = c.FieldByName("AliasCliente").AsString();
    cliente.RazonSocial = c.FieldByName("RazonSocial").AsString();
    cliente.RFC = c.FieldByName("RFCCliente").AsString();
    cliente.PrecioProducto = c.FieldByName("PrecioProducto").AsInteger();
    cliente.IdCategoriaCliente = c.FieldByName("IdCatCliente").AsInteger();
    cliente.IdCategoriaPrecio = c.FieldByName("IdCatPrecio").AsInteger();
    // Compared with 0 and not with 1 because the download stores "-1" for true and "0" for false.
    cliente.DesglosarImpuestos = c.FieldByName("DesglosarImpuestos").AsInteger() != 0;
    cliente.IdMoneda = c.FieldByName("IdMoneda").AsInteger();
    cliente.IdEmpresa = c.FieldByName("IdEmpresa").AsInteger();
    // The discount is not taken from the customer's row but looked up through its price category.
    // That function handles its own errors and returns 0, so a failure there does not lose the
    // rest of the record.
    cliente.DescuentoCliente = CDClientes::ObtenerPorcDescuentoCategoriaPrecio(cliente.IdCliente);
    cliente.CorreoContacto = c.FieldByName("CorreoContacto").AsString();
    cliente.CP = c.FieldByName("CP").AsString();
    cliente.Calle = c.FieldByName("Calle").AsString();
    cliente.ReferenciaDomicilio = c.FieldByName("Referencia").AsString();
    cliente.NoExt = c.FieldByName("NoExt").AsString();
    cliente.NoInt = c.FieldByName("NoInt").AsString();
    cliente.Colonia = c.FieldByName("Colonia").AsString();
    cliente.Municipio = c.FieldByName("Municipio").AsString();
    cliente.Ciudad = c.FieldByName("Ciudad").AsString();
    cliente.Estado = c.FieldByName("Estado").AsString();
    cliente.Pais = c.FieldByName("Pais").AsString();
    cliente.IdCiudad = c.FieldByName("IdCiudad").AsInteger();
    cliente.ReferenciaPago = c.FieldByName("ReferenciaPago").AsString();
    cliente.MetodoPago = c.FieldByName("MetodoPago").AsString();
    cliente.ClaveRegimenFiscal = c.FieldByName("ClaveRegimenFiscal").AsString();
    cliente.ClaveUsoCFDI = c.FieldByName("ClaveUsoCFDI").AsString();
    cliente.ClaveFormaPago = c.FieldByName("ClaveFormaPago").AsString();
    cliente.ClaveMetodoPago = c.FieldByName("ClaveMetodoPago").AsString();
    return cliente;
}

// Runs the query that `parametros` completes and reads its first row; the empty customer when
// there is none or on error, which goes to the exception log after `error`.
TCliente BuscarCliente(
    const QString& sql, const std::function<void(TConsulta&)>& parametros, const QString& error)
{
    try {
        TConsulta consulta(DatosBrivalaVR(), sql);
        // Bound inside the try, so an error while setting a parameter is also logged and gives the
        // empty customer.
        parametros(consulta);
        consulta.Open();
        return consulta.IsEmpty() ? TCliente() : LeerCliente(consulta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(error + MensajeDe(e));
        return {};
    }
}

// The first row's `campo` of a one-customer query; empty text when there is none or on error.
QString BuscarTexto(
    const QString& sql, int IdCliente, int IdEmpresa, const QString& campo, const QString& error)
{
    try {
        TConsulta consulta(DatosBrivalaVR(), sql);
        // The SQL of every caller must use these two parameter names, PIdCliente and PEmpresa.
        consulta.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        consulta.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        return consulta.FieldByName(campo).AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(error + MensajeDe(e));
        return {};
    }
}

}

namespace CDClientes {

// Filters by the customer id alone, without the company, so it also finds customers of companies
// other than the current one.
TCliente ObtenerClientePorIdCliente(int IdCliente)
{
    return BuscarCliente(
        "Select * From IdsClientes WHERE CIDCliente = :PIdCliente",
        [&](TConsulta& c) { c.ParamByName("PIdCliente").SetAsInteger(IdCliente); },
        "Error al obtener el Cliente LNClientes.ObtenerClientePorIdCliente: ");
}

TCliente ObtenerClientePorNumeroCliente(const QString& Numero, int IdEmpresa)
{
    // The two texts are the same query for different engines: one limits the rows with Limit 1 at
    // the end, the other with TOP 1 after Select. Both use the same parameter names, so one
    // function binds either. A change to the filter must be made in both.
    return BuscarCliente(
        SQLSegunMotor("Select * From IdsClientes WHERE NumeroCliente = :PNumero and IdEmpresa = "
                      ":PIdEmpresa Limit 1",
            "Select TOP 1 * From IdsClientes WHERE NumeroCliente = :PNumero and IdEmpresa = "
            ":PIdEmpresa"),
        [&](TConsulta& c) {
            c.ParamByName("PNumero").SetAsString(Numero);
            c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        },
        "Error al obtener el Cliente LNClientes.ObtenerClientePorNumeroCliente: ");
}

TCliente ObtenerClientePorRazonSocialRFC(
    const QString& RFC, const QString& RazonSocial, int IdEmpresa)
{
    // Written once and joined to both engine texts, so they cannot differ. Name and RFC must both
    // match, and only status 1 is accepted: a status-2 customer, which the download also keeps, is
    // not found here.
    const QString filtro = "RazonSocial = :PRazonSocial and RFCCliente = :PRFCCliente and "
                           "IdEmpresa = :PIdEmpresa and IdEstatusCliente = 1";
    return BuscarCliente(
        SQLSegunMotor("Select * From IdsClientes WHERE " + filtro + " Limit 1",
            "Select TOP 1 * From IdsClientes WHERE " + filtro),
        [&](TConsulta& c) {
            c.ParamByName("PRazonSocial").SetAsString(RazonSocial);
            c.ParamByName("PRFCCliente").SetAsString(RFC);
            c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        },
        "Error al obtener el Cliente LNClientes.ObtenerClientePorRazonSocialRFC: ");
}

TCliente ObtenerClientePorNumeroPorRazonSocialLike(const QString& Numero, const QString& Razon)
{
    // An empty number matches every customer, those stored without a number too.
    const QString filtro = "(:PNumero = :PVacio OR NumeroCliente = :PNumero) AND RazonSocial "
                           "LIKE :PRazonSocialCliente and IdEmpresa = :PIdEmpresa";
    return BuscarCliente(
        SQLSegunMotor("Select * From IdsClientes WHERE " + filtro + " Limit 1",
            "Select TOP 1 * From IdsClientes WHERE " + filtro),
        [&](TConsulta& c) {
            c.ParamByName("PNumero").SetAsString(Numero);
            c.ParamByName("PVacio").SetAsString(QString());
            // The fragment may stand anywhere in the name: "norte" becomes "%norte%". An empty
            // Razon becomes "%%", which accepts any name that is not null, so the number alone
            // then decides.
            c.ParamByName("PRazonSocialCliente").SetAsString("%" + Razon + "%");
            c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        },
        "Error al obtener el Cliente LNClientes.ObtenerClientePorNumeroPorRazonSocialLike: ");
}

QString ObtenerNumeroClientePorIdCliente(int IdCliente)
{
    // The company is the session's current one; ObtenerRazonSocialClientePorIdCliente takes it
    // from its caller instead.
    return BuscarTexto("Select NumeroCliente From IdsClientes WHERE CIDCliente = :PIdCliente and "
                       "IdEmpresa = :PEmpresa",
        IdCliente, Sesion().IdEmpresaActual(), "NumeroCliente",
        "Error al obtener el Numero de Cliente LNClientes.ObtenerNumeroClientePorIdCliente: ");
}

QString ObtenerRazonSocialClientePorIdCliente(int IdCliente, int IdEmpresa)
{
    return BuscarTexto("Select RazonSocial From IdsClientes WHERE CIDCliente = :PIdCliente and "
                       "IdEmpresa = :PEmpresa",
        IdCliente, IdEmpresa, "RazonSocial",
        "Error al obtener la razón social del Cliente "
        "LNClientes.ObtenerRazonSocialClientePorIdCliente: ");
}

// Goes in two steps, from the customer to its category id and from there to the percentage. Unlike
// PorcentajeDescuentoCategoria it neither filters by company nor rounds: a stored 7.125 is not cut
// to two decimals.
double ObtenerPorcDescuentoCategoriaPrecio(int IdCliente)
{
    try {
        // A null category is read as 0, so the second query always gets a number to search for.
        TConsulta cliente(DatosBrivalaVR(),
            SQLSegunMotor("SELECT IFNULL(IdCatPrecio, 0) as IdCatPrecio FROM IdsClientes WHERE "
                          "CIDCliente = :PIdCliente",
                "SELECT ISNULL(IdCatPrecio, 0) as IdCatPrecio FROM IdsClientes WHERE "
                "CIDCliente = :PIdCliente"));
        cliente.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        cliente.Open();
        if (cliente.IsEmpty())
            return 0;
        TConsulta categoria(DatosBrivalaVR(),
            "SELECT PorcentajeDescuento FROM idsCategoriaPrecios WHERE IdCategoriaPrecios = "
            ":PIdCategoriaPrecio");
        categoria.ParamByName("PIdCategoriaPrecio")
            .SetAsInteger(cliente.FieldByName("IdCatPrecio").AsInteger());
        categoria.Open();
        return categoria.FieldByName("PorcentajeDescuento").AsFloat();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener el porcentaje descuento del Cliente "
                               "LNClientes.ObtenerPorcDescuentoCategoriaPrecio: "
            + MensajeDe(e));
        return 0;
    }
}

// The items carry only their text, as in "15/Norte", and no customer id, so code that reads the
// selection has to work from that text.
void CargarClientesConVentas(QComboBox* combo)
{
    combo->clear();
    // Added before the query, so the combo offers this item even when there are no sales or the
    // query fails.
    combo->addItem("Seleccione...");
    try {
        // The distinct covers all three columns despite the parentheses: a customer with five
        // orders appears once. The company filter is on the orders, not on the customers.
        TConsulta consulta(DatosBrivalaVR(),
            "Select distinct(IdsPedidos.IDCliente), IdsClientes.NumeroCliente, "
            "IdsClientes.RazonSocial from IdsPedidos, IdsClientes where IdsPedidos.IDCliente = "
            "IdsClientes.CIDCliente and IdsPedidos.IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            combo->addItem(consulta.FieldByName("NumeroCliente").AsString() + "/"
                + consulta.FieldByName("RazonSocial").AsString());
        combo->setCurrentIndex(0);
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al obtener clientes con ventas realizadas : " + MensajeDe(e);
        // Shown to the user as well as logged, unlike the look-ups above. The combo keeps whatever
        // was added before the error.
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

}
