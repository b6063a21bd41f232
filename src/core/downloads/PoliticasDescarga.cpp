/*
 * Builds one fixed table of download rules and hands out its rows by member. Textos fills the
 * messages, Atomica and ConClaves switch on a flag of that record, and Miembro joins it with the
 * answer rule and the storage mode. Position is the only link between a row and its
 * TMiembroDescarga value, so both lists must keep the same order.
 */
#include "core/downloads/PoliticasDescarga.h"

#include <array>
#include <utility>

namespace {

using enum TReglaRespuesta;
using enum TModoAlmacen;

// The arguments go by position: a row that needs tablaIdentidad but no errorEstado, such as
// Paises, must pass an empty text in between.
TDescargaCatalogo Textos(const char* mensaje, const char* tabla, const char* errorLlamada,
    const char* errorFila, const char* errorEstado = "", const char* tablaIdentidad = "")
{
    TDescargaCatalogo d;
    // The literals hold accented letters such as the í of Países, so they are read as UTF-8; a
    // Latin-1 reading would break them.
    d.Mensaje = QString::fromUtf8(mensaje);
    d.Tabla = QString::fromUtf8(tabla);
    d.ErrorLlamada = QString::fromUtf8(errorLlamada);
    d.ErrorFila = QString::fromUtf8(errorFila);
    d.ErrorEstado = QString::fromUtf8(errorEstado);
    d.TablaIdentidad = QString::fromUtf8(tablaIdentidad);
    return d;
}

// Takes and returns the record by value so that it can wrap Textos inside a table row. It is used
// by the two members stored with ReemplazarPorClave, where one row means a delete followed by an
// insert.
TDescargaCatalogo Atomica(TDescargaCatalogo d)
{
    d.FilaAtomica = true;
    return d;
}

// Wraps Textos in the same way as Atomica; only the UsuariosGerente row uses it.
TDescargaCatalogo ConClaves(TDescargaCatalogo d)
{
    d.ConClaves = true;
    return d;
}

TPoliticaDescarga Miembro(TDescargaCatalogo textos, TReglaRespuesta regla, TModoAlmacen modo,
    const char* errorReemplazo = nullptr)
{
    TPoliticaDescarga p;
    p.Textos = std::move(textos);
    p.Regla = regla;
    p.Modo = modo;
    // Giving a replacement error text is what asks for the transaction, so the two settings cannot
    // disagree: CategoriasClientesReemplazo and ConfiguracionTicketReemplazo give one and get
    // true, the other rows omit it and get false. The test is on the pointer, so even an empty
    // text would switch it on.
    p.TransaccionPropia = errorReemplazo != nullptr;
    p.ErrorGeneral = QString::fromUtf8(errorReemplazo ? errorReemplazo : "");
    return p;
}

// Shared by the ConfiguracionTicket and ConfiguracionTicketReemplazo rows, which store differently
// but report a failed call in the same words.
const char* const ErrorTicket = "Error al obtener Configuración Ticket: ";

// Indexed by TMiembroDescarga.
const std::array<TPoliticaDescarga, 19> Politicas {
    Miembro(Textos("Sincronizando Vendedores", "Vendedores",
                "Error al obtener Vendedores: ", "Error al insertar IdsVendedor: "),
        ConFilas, Reemplazar),
    Miembro(Textos("Sincronizando Categorías Clientes", "Categorías Clientes",
                "Error al obtener Categorías Clientes: ",
                "Error al insertar idsCategoriaClientes: ", "", "idsCategoriaClientes"),
        ConFilas, ActualizarOInsertar),
    Miembro(
        Textos("Sincronizando Categorías Clientes", "Categorías Clientes",
            "Error al obtener Categorias clientes: ", "Error al insertar la categoria cliente: ",
            "Error al obtener Ckientes: ", "idsCategoriaClientes"),
        ConFilas, Reemplazar,
        "Error al sincronizar categorias clientes. "
        "LNCategoriasClientes.ActualizarCategoriasClientes: "),
    Miembro(
        Atomica(Textos("Sincronizando Categorias Horarios", "Categorías Horarios",
            "Error al obtener Categorías Horarios: ", "Error al insertar IdsCategoriaHorario: ")),
        ConFilas, ReemplazarPorClave),
    Miembro(Textos("Sincronizando Países", "Países",
                "Error al obtener Paises: ", "Error al insertar idsPaises: ", "", "idsPaises"),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Estatus Clientes", "Estatus Clientes",
                "Error al obtener Estatus Clientes: ", "Error al insertar idsEstatusClientes: ", "",
                "idsEstatusClientes"),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Zonas", "Zonas",
                "Error al obtener Zonas: ", "Error al insertar IdsZonas: "),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Métodos de Pago", "Métodos de Pago",
                "Error al obtener Métodos de Pago: ", "Error al insertar IdsMetodosPago: "),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Formas de Pago", "Formas de Pago",
                "Error al obtener Formas de Pago: ", "Error al insertar idsformaspago: ", "",
                "IdsFormasPago"),
        Correcta, ActualizarOInsertar),
    Miembro(ConClaves(Textos("Sincronizando Usuarios Gerente", "Usuarios Gerente",
                "Error al obtener Usuarios Gerentes: ", "Error al insertar IdsUsuariosGerente: ")),
        ConFilas, Reemplazar),
    Miembro(Textos("Sincronizando Conceptos Skims", "Conceptos Skims",
                "Error al obtener Conceptos Skims: ", "Error al insertar IdsConceptosSkims: "),
        ConFilas, Reemplazar),
    Miembro(Textos("Sincronizando Configuraciones", "Configuraciones",
                "Error al obtener Configuraciones: ", "Error al insertar Configuraciones: "),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Configuración Ticket", "Configuración Ticket", ErrorTicket,
                "Error al insertar IdsConfiguracionTicket: "),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Configuración Ticket", "Configuración Ticket", ErrorTicket,
                "Error al insertar IdsConfiguracionTicket: ", "Error al obtener Ckientes: "),
        Correcta, Reemplazar,
        "Error al sincronizar configuracione tickets. "
        "LNConfiguracionTickets.ActualizarConfigruacionTickets: "),
    Miembro(Atomica(Textos("Sincronizando Paquetes", "Paquetes",
                "Error al obtener Paquetes: ", "Error al insertar IdsPaquetes: ")),
        ConFilas, ReemplazarPorClave),
    // Components show no progress of their own: they run inside a package's row.
    Miembro(Textos("", "",
                "Error al obtener Detalles Paquete: ", "Error al insertar IdsDetallesPaquete: "),
        ConFilas, Reemplazar),
    Miembro(Textos("", "", "Error al obtener impuestos paquetes: ",
                "Error al insertar el impuesto: LNPaquetesImpuestos.ActualizarPaquetesImpuestos:",
                "Error al obtener impuestos paquetes: ", "IdsPaquetesImpuestos"),
        Correcta, Reemplazar),
    Miembro(
        Textos("Sincronizando Características", "Características",
            "Error al obtener Productos Características: ", "Error al insertar Cararacteristica: "),
        Correcta, ActualizarOInsertar),
    Miembro(Textos("Sincronizando Existencia Características", "Existencia Características",
                "Error al obtener Existencias Caracteristicas: ",
                "Error al insertar Existencia Producto Caracteristica: ",
                "Error al obtener Existencias Caracteristicas: "),
        Correcta, Reemplazar),
};
// Ties the array size to the last member: value 18 plus one makes 19. A member added after
// ExistenciaCaracteristicas must also take its place in this check. Only the count is compared, so
// the order of the rows has to be kept by hand.
static_assert(Politicas.size() == std::size_t(TMiembroDescarga::ExistenciaCaracteristicas) + 1);

}

const TPoliticaDescarga& PoliticaDe(TMiembroDescarga Miembro)
{
    // A value outside the table throws std::out_of_range instead of reading past the end. Callers
    // share the returned row, which is why DescargarMiembro copies Textos before it sets Registro.
    return Politicas.at(std::size_t(Miembro));
}
