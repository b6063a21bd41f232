/*
 * Builds the customer data that a ticket prints from a comma-separated list of keys.
 * ObtenerDatosClienteParaTicket splits the list, DatosTicket reads the customer's row once, and
 * ValorClave turns each key into a column's text or the discount. A standard exception is logged
 * and gives an empty text, the same result as an unknown customer.
 */
#include "core/Sesion.h"
#include "masterdata/CDClientes.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"

#include <QStringList>

#include <map>

namespace {

// Ticket keys and the columns of IdsClientes that print them.
const std::map<QString, QString> ColumnasTicket {
    { "NumeroCliente", "NumeroCliente" },
    { "AliasCliente", "AliasCliente" },
    { "RazonSocial", "RazonSocial" },
    { "RFC", "RFCCliente" },
    { "NombreZona", "Zona" },
    { "NombreCiudad", "Ciudad" },
    { "NombreEstado", "Estado" },
    { "NombrePais", "Pais" },
    { "Calle", "Calle" },
    { "NoExt", "NoExt" },
    { "NoInt", "NoInt" },
    { "Colonia", "Colonia" },
    { "Municipio", "Municipio" },
    { "CP", "CP" },
    { "Telefono1", "Telefono1" },
    { "Telefono2", "Telefono2" },
    { "Telefono3", "Telefono3" },
    { "NombreContacto", "NombreContacto" },
    { "CorreoContacto", "CorreoContacto" },
    { "PrecioProducto", "PrecioProducto" },
};

// The discount text prints only when it is a number above 0.
QString DescuentoImprimible(const QString& DescuentoCliente)
{
    // A text of 5 comes back as it was typed; 0, a negative number or a text that is no number
    // gives an empty one, which DatosTicket leaves out.
    try {
        return StrToFloat(DescuentoCliente) > 0 ? DescuentoCliente : QString();
    } catch (const EConvertError&) {
        return {};
    }
}

QString ValorClave(const TConsulta& cliente, const QString& clave, const QString& DescuentoCliente)
{
    if (clave == "PorcDescuento")
        return DescuentoImprimible(DescuentoCliente);
    // Column names come only from the map, so a key is never used as a column name itself; an
    // unknown key prints nothing.
    const auto columna = ColumnasTicket.find(clave);
    return columna == ColumnasTicket.end() ? QString()
                                           : cliente.FieldByName(columna->second).AsString();
}

// The values of `claves` for the sale's customer joined by ", "; a separator left at the end
// goes. Empty without the customer's row.
QString DatosTicket(int idCliente, const QStringList& claves, const QString& DescuentoCliente)
{
    TConsulta cliente(DatosBrivalaVR(),
        "Select * From IdsClientes Where CIDCliente = :PIdCliente and IdEmpresa = :PIdEmpresa");
    cliente.ParamByName("PIdCliente").SetAsInteger(idCliente);
    cliente.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    cliente.Open();
    if (cliente.IsEmpty())
        return {};
    QString datos;
    for (qsizetype i = 0; i < claves.size(); ++i) {
        const QString valor = ValorClave(cliente, claves[i], DescuentoCliente);
        if (valor.isEmpty())
            continue;
        datos += valor;
        // The separator depends on the position in the list, not on a later value. With
        // RFC,Calle,NoInt and an empty NoInt the text is "X, Y, " here, and the trimming below
        // leaves "X, Y".
        if (i < claves.size() - 1)
            datos += ", ";
    }
    // The space goes before the comma, which is last in the text only once the space is gone.
    if (datos.endsWith(u' '))
        datos.chop(1);
    if (datos.endsWith(u','))
        datos.chop(1);
    return datos;
}

}

namespace CDClientes {

QString ObtenerDatosClienteParaTicket(
    int IdCliente, const QString& Claves, const QString& DescuentoCliente)
{
    if (Claves.isEmpty())
        return {};
    try {
        // Spaces are dropped so that "RFC, Calle" gives the keys RFC and Calle; " Calle" would not
        // be found in the map.
        return DatosTicket(IdCliente, QString(Claves).remove(u' ').split(u','), DescuentoCliente);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener los datos del cliente "
                               "LNClientes.ObtenerDatosClienteParaTicket: "
            + MensajeDe(e));
        return {};
    }
}

}
