/*
 * Builds the demo's master catalogues in memory and registers each one with the fake central as
 * the reply to its list operation. The rows refer to each other by id: customers to price
 * categories, sellers to a warehouse, and all of these to company 1. Several rows also carry a
 * copy of the other row's name, so a renamed category or company has to agree in both places.
 */
#include "CuentaDemo.h"

#include "services/wsAlmacenes.h"
#include "services/wsCategoriasPrecios.h"
#include "services/wsCategoriasProductos.h"
#include "services/wsClientes.h"
#include "services/wsEstatusDevoluciones.h"
#include "services/wsRazonesDevoluciones.h"
#include "services/wsVendedores.h"

using namespace CuentaDemo;

namespace {

constexpr int IdEmpresa = 1;
constexpr int IdAlmacen = 1;
constexpr int IdCategoriaMayoreo = 2;

// The id of the wholesale category is shared with the customer that uses it in Clientes(). Its
// discount is read from text, so the decimal holds 10.00 as written.
std::vector<wsCategoriasPrecios::clCategoriaPrecio> CategoriasPrecios()
{
    using C = wsCategoriasPrecios::clCategoriaPrecio;
    C publico;
    publico.IdCategoriaPrecio = 1;
    publico.CategoriaPrecio = QStringLiteral("Público en general");
    C mayoreo;
    mayoreo.IdCategoriaPrecio = IdCategoriaMayoreo;
    mayoreo.CategoriaPrecio = QStringLiteral("Mayoreo");
    mayoreo.PorcDescuento = soap::Decimal::DesdeTexto(QStringLiteral("10.00"));
    return { publico, mayoreo };
}

// Fills a customer with the defaults of the general public: category 1, generic tax id and
// currency 1. Clientes() overrides these fields for the company customer, so a new default here
// reaches that one too unless it is overridden there.
wsClientes::clCliente Cliente(int id, const QString& nombre, int lista)
{
    wsClientes::clCliente c;
    c.IdCliente = id;
    // Zero-padded to three digits: id 1 gives C001 and id 11 gives C011.
    c.NumeroCliente = QStringLiteral("C%1").arg(id, 3, 10, QLatin1Char('0'));
    c.RazonSocial = nombre;
    c.RFC = QStringLiteral("XAXX010101000");
    c.IdEstatusCliente = 1;
    c.EstatusCliente = QStringLiteral("Activo");
    c.NombreCiudad = QStringLiteral("Monterrey");
    c.NombreEstado = QStringLiteral("Nuevo León");
    c.NombrePais = QStringLiteral("México");
    c.IdCategoriaPrecio = 1;
    c.CategoriaPrecio = QStringLiteral("Público en general");
    // The price list is independent of the price category: customer 7 has list 7 but still
    // category 1.
    c.PrecioProducto_ = lista;
    c.IdEmpresa = IdEmpresa;
    c.IdMoneda = 1;
    c.ClaveUsoCFDI = QStringLiteral("S01");
    c.ClaveRegimenFiscal = QStringLiteral("616");
    return c;
}

// One customer per price list; the wholesale one has the discount category.
std::vector<wsClientes::clCliente> Clientes()
{
    // Ids 1 to 10 equal the customer's price list; the wholesale customer follows as 11, so it
    // does not collide with them.
    std::vector<wsClientes::clCliente> clientes;
    for (int lista = 1; lista <= 10; ++lista)
        clientes.push_back(Cliente(lista, QStringLiteral("Cliente Lista %1").arg(lista), lista));
    // Uses price list 2 and, on top of it, the category with the 10 % discount, so both pricing
    // paths meet in one customer.
    wsClientes::clCliente mayoreo = Cliente(11, QStringLiteral("Abarrotes La Esquina"), 2);
    mayoreo.IdCategoriaPrecio = IdCategoriaMayoreo;
    mayoreo.CategoriaPrecio = QStringLiteral("Mayoreo");
    mayoreo.RFC = QStringLiteral("ALE010101AB1");
    // Invoiceable: a company's regime, use, payment keys, address and e-mail.
    mayoreo.ClaveRegimenFiscal = QStringLiteral("601");
    mayoreo.ClaveUsoCFDI = QStringLiteral("G03");
    mayoreo.ClaveFormaPago = QStringLiteral("01");
    mayoreo.ClaveMetodoPago = QStringLiteral("PUE");
    mayoreo.Calle = QStringLiteral("Av. Juárez");
    mayoreo.CP = QStringLiteral("64000");
    mayoreo.CorreoContacto = QStringLiteral("compras@laesquina.mx");
    mayoreo.DesglosarImpuestos = true;
    clientes.push_back(mayoreo);
    return clientes;
}

// One seller per demo user, all in warehouse 1.
std::vector<wsVendedores::clVendedor> Vendedores()
{
    std::vector<wsVendedores::clVendedor> vendedores;
    // The order gives the ids: Usuario becomes seller 1, Usuario2 seller 2 and Usuario3 seller 3.
    // Moving a user in this list changes its id.
    for (const QString& usuario : { Usuario, Usuario2, Usuario3 }) {
        wsVendedores::clVendedor v;
        v.IdVendedor = int(vendedores.size()) + 1;
        v.Usuario = usuario;
        v.NombreUsuario = usuario;
        v.IdEmpresa = IdEmpresa;
        v.NombreEmpresa = NombreCuenta;
        v.IdAlmacen = IdAlmacen;
        vendedores.push_back(v);
    }
    return vendedores;
}

// Both warehouses share this address and manager key; they differ in id and name.
wsAlmacenes::clAlmacen Almacen(int id, const QString& nombre)
{
    wsAlmacenes::clAlmacen a;
    a.IdAlmacen = id;
    a.NombreAlmacen = nombre;
    a.IdEmpresa = IdEmpresa;
    a.NombreEmpresa = NombreCuenta;
    a.Ciudad = QStringLiteral("Monterrey");
    a.Estado = QStringLiteral("Nuevo León");
    a.Pais = QStringLiteral("México");
    a.Calle = QStringLiteral("Av. Juárez");
    a.NoExt = QStringLiteral("100");
    a.CP = QStringLiteral("64000");
    a.Telefono1 = QStringLiteral("8180000000");
    // The stored form of the manager key "Gerente1".
    a.ClaveGerente = QStringLiteral("oIBZPNYwMxAQAKMTJcexyNGAp9SN3kTuzgKc0akhBpo=");
    return a;
}

// The ids are fixed because products point at them: the demo's wine product is put in category 3.
// Services are the one category of type 2.
std::vector<wsCategoriasProductos::clCategoriaProducto> CategoriasProductos()
{
    using C = wsCategoriasProductos::clCategoriaProducto;
    C abarrotes;
    abarrotes.IdCategoria = 1;
    abarrotes.Categoria = QStringLiteral("Abarrotes");
    abarrotes.Descripcion = QStringLiteral("Abarrotes y despensa");
    abarrotes.IdTipoCategoriaProducto = 1;
    C servicios;
    servicios.IdCategoria = 2;
    servicios.Categoria = QStringLiteral("Servicios");
    servicios.Descripcion = QStringLiteral("Servicios sin inventario");
    servicios.IdTipoCategoriaProducto = 2;
    C vinos;
    vinos.IdCategoria = 3;
    vinos.Categoria = QStringLiteral("Vinos");
    vinos.Descripcion = QStringLiteral("Vinos y licores");
    vinos.IdTipoCategoriaProducto = 1;
    return { abarrotes, servicios, vinos };
}

std::vector<wsEstatusDevoluciones::clEstatusDevolucion> EstatusDevoluciones()
{
    // Ids follow the order of the names: ABIERTA is 1, CERRADA 2 and CANCELADA 3. A new status
    // belongs at the end, or the later ones are renumbered.
    std::vector<wsEstatusDevoluciones::clEstatusDevolucion> estatus;
    for (const char* nombre : { "ABIERTA", "CERRADA", "CANCELADA" }) {
        wsEstatusDevoluciones::clEstatusDevolucion e;
        e.IdEstatusDevolucion = int(estatus.size()) + 1;
        e.EstatusDevolucion = QString::fromUtf8(nombre);
        estatus.push_back(e);
    }
    return estatus;
}

std::vector<wsRazonesDevoluciones::clRazonDevolucion> RazonesDevoluciones()
{
    // Id and key come from the position, so the second reason has id 2 and key R2. The texts hold
    // accents and are therefore read as UTF-8.
    std::vector<wsRazonesDevoluciones::clRazonDevolucion> razones;
    for (const char* descripcion : { "Producto dañado", "Talla equivocada", "No le gustó" }) {
        wsRazonesDevoluciones::clRazonDevolucion r;
        r.IdRazonDevolucion = int(razones.size()) + 1;
        r.Clave = QStringLiteral("R%1").arg(r.IdRazonDevolucion);
        r.Descripcion = QString::fromUtf8(descripcion);
        razones.push_back(r);
    }
    return razones;
}

}

void CuentaDemo::CargarMaestros(FakeCentral& central)
{
    // The full query and the query by modification date get the same customers, so an incremental
    // synchronisation receives the whole list again.
    Lista(central, "wsClientes.asmx", "ObtenerClientesPorEmpresa", Clientes());
    Lista(central, "wsClientes.asmx", "ObtenerClientesPorFechaHoraModificacionPorEmpresa",
        Clientes());
    Lista(central, "wsCategoriasPrecios.asmx", "ObtenerCategoriasPrecios", CategoriasPrecios());
    Lista(central, "wsVendedores.asmx", "ObtenerVendedores", Vendedores());
    // The first warehouse must keep the id that Vendedores() gives to the sellers.
    Lista(central, "wsAlmacenes.asmx", "ObtenerAlmacenes",
        std::vector { Almacen(IdAlmacen, QStringLiteral("Sucursal Centro")),
            Almacen(2, QStringLiteral("Sucursal Norte")) });
    Lista(
        central, "wsCategoriasProductos.asmx", "ObtenerCategoriasProducto", CategoriasProductos());
    Lista(
        central, "wsEstatusDevoluciones.asmx", "ObtenerEstatusDevoluciones", EstatusDevoluciones());
    Lista(
        central, "wsRazonesDevoluciones.asmx", "ObtenerRazonesDevoluciones", RazonesDevoluciones());
}
