/*
 * Answers the synchronisation summary: how many rows the demo has of each catalogue. The numbers
 * are not stored; for each table the handler asks the fake central for the matching list, with the
 * caller's own parameters, and counts the rows in the XML it gets back. The summary therefore
 * follows whatever the other loaders registered. Ticket layouts are counted apart because their
 * operation needs a type and is asked once for each.
 */
#include "CuentaDemo.h"

#include "FakeCentral.h"
#include "ListaDemo.h"
#include "services/wsComercial.h"

#include <cstring>

#include <pugixml.hpp>

namespace {

// A catalogue the synchronisation summary counts and the list operation that serves it.
struct TCatalogoContado {
    const char* Tabla;
    const char* Endpoint;
    const char* Operacion;
};

// Pairs the table name reported in the summary with the operation to count. An entry must name the
// same endpoint and operation that serve the list, or its count no longer describes that list.
const TCatalogoContado Catalogos[] = {
    { "Almacenes", "wsAlmacenes.asmx", "ObtenerAlmacenes" },
    { "CategoriasClientes", "wsCategoriasClientes.asmx", "ObtenerCategoriasCliente" },
    { "CategoriasPrecios", "wsCategoriasPrecios.asmx", "ObtenerCategoriasPrecios" },
    { "Clientes", "wsClientes.asmx", "ObtenerClientesPorEmpresa" },
    { "ConfiguracionesEmpresa", "wsConfiguracion.asmx", "ObtenerConfiguraciones" },
    { "EstatusClientes", "wsClientes.asmx", "ObtenerEstatusClientes" },
    { "EstatusDevoluciones", "wsEstatusDevoluciones.asmx", "ObtenerEstatusDevoluciones" },
    { "EstatusPedidos", "wsComercial.asmx", "ObtenerEstatusPedidos" },
    { "FormasPago", "wsComercial.asmx", "ObtenerFormasPago" },
    { "MetodosPago", "wsComercial.asmx", "ObtenerMetodosPago" },
    { "Paises", "wsPaises.asmx", "ObtenerPaises" },
    { "Productos", "wsComercial.asmx", "ObtenerProductosPorVendedorPorEmpresa" },
    { "ProductosImpuestos", "wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa" },
    { "RazonesDevoluciones", "wsRazonesDevoluciones.asmx", "ObtenerRazonesDevoluciones" },
    { "Zonas", "wsZonas.asmx", "ObtenerZonas" },
};

// Drops an XML namespace prefix: "soap:Body" gives "Body", and a name without a colon comes back
// unchanged. The result points into the given text, so it lives no longer than that.
const char* SinPrefijo(const char* nombre)
{
    const char* dosPuntos = std::strchr(nombre, ':');
    return dosPuntos ? dosPuntos + 1 : nombre;
}

// Depth-first search by local name, so the prefix and the depth of the envelope do not matter. The
// first match in document order wins, and an empty node, which tests as false, means there was
// none.
pugi::xml_node Buscar(pugi::xml_node nodo, const std::string& local)
{
    for (pugi::xml_node h = nodo.first_child(); h; h = h.next_sibling()) {
        if (h.type() != pugi::node_element)
            continue;
        if (local == SinPrefijo(h.name()))
            return h;
        if (const pugi::xml_node dentro = Buscar(h, local))
            return dentro;
    }
    return {};
}

// The data rows of a list reply: its elements but the leading status one.
int Filas(const RespuestaFake& respuesta, const QString& operacion)
{
    pugi::xml_document documento;
    // A body that cannot be parsed counts as no rows.
    if (!documento.load_buffer(respuesta.cuerpo.constData(), std::size_t(respuesta.cuerpo.size())))
        return 0;
    const pugi::xml_node lista = Buscar(documento, (operacion + "Result").toStdString());
    int elementos = 0;
    // Only element nodes count, so white space or comments between rows do not change the result.
    // A missing result element gives an empty node and the loop does not run.
    for (pugi::xml_node h = lista.first_child(); h; h = h.next_sibling())
        elementos += h.type() == pugi::node_element;
    // Twelve elements are 11 rows. The floor of 0 keeps a reply with no elements from counting as
    // -1.
    return std::max(elementos - 1, 0);
}

// What the demo serves of one list operation, asked with the request's credentials.
int Contar(const FakeCentral& central, const PeticionRecibida& origen, const char* endpoint,
    const char* operacion, std::vector<ParametroRecibido> extra = {})
{
    PeticionRecibida p;
    p.endpoint = QString::fromLatin1(endpoint);
    p.operacion = QString::fromLatin1(operacion);
    // Copying all the caller's parameters carries the credentials along, so the inner request is
    // checked as the same user.
    p.parametros = origen.parametros;
    p.parametros.push_back({ QStringLiteral("idEmpresa"), QStringLiteral("1") });
    for (ParametroRecibido& e : extra)
        p.parametros.push_back(std::move(e));
    // The operation name is passed on because the rows are looked for under the element named
    // after it, such as ObtenerZonasResult.
    return Filas(central.Consultar(p), p.operacion);
}

}

void CuentaDemo::CargarResumen(FakeCentral& central)
{
    const QString operacion = QStringLiteral("ObtenerCantidadRegistrosTablas");
    // The fake is captured by reference and queried when a request arrives, so it must outlive the
    // handler, and catalogues registered later are counted too.
    central.Manejar(
        "wsComercial.asmx", operacion, [&central, operacion](const PeticionRecibida& p) {
            const bool valida = CredencialesValidas(p);
            wsComercial::clTablas estado;
            estado.IdRespuesta = valida ? 0 : 1;
            estado.MensajeRespuesta = valida ? Exito : Rechazo;
            std::vector<wsComercial::clTablas> lista { estado };
            // Rejected credentials get the status row alone, before any catalogue is queried.
            if (!valida)
                return RespuestaFake::Con(operacion, lista);
            for (const TCatalogoContado& c : Catalogos) {
                wsComercial::clTablas tabla;
                tabla.Tabla = QString::fromLatin1(c.Tabla);
                tabla.Registros = Contar(central, p, c.Endpoint, c.Operacion);
                lista.push_back(tabla);
            }
            // The sale and the return ticket layouts.
            wsComercial::clTablas tickets;
            tickets.Tabla = QStringLiteral("ConfiguracionesTickets");
            // Both types add up in one row: one layout of each gives 2.
            for (const char* tipo : { "1", "2" })
                tickets.Registros += Contar(central, p, "wsConfiguracionTickets.asmx",
                    "ObtenerConfiguracionTicketPorTipoPorEmpresa",
                    { { QStringLiteral("TipoConfiguracionTicket"), QString::fromLatin1(tipo) } });
            lista.push_back(tickets);
            return RespuestaFake::Con(operacion, lista);
        });
}
