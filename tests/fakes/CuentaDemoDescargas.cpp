/*
 * Registers the small downloads of the demo account: settings, countries, customer statuses,
 * zones, payment methods, managers, cash concepts, customer categories, sale hours and receipt
 * layouts. All but the receipt layouts are fixed lists: rows are filled in by lambdas, and Lista
 * puts a status element in front and hands the result to Responder. A receipt layout depends on
 * the type asked for, so Tickets registers a handler that builds it from the request.
 * CargarDescargas runs the four groups.
 */
#include "CuentaDemoDescargas.h"

#include "FakeCentral.h"
#include "services/wsCategoriasClientes.h"
#include "services/wsCategoriasHorarios.h"
#include "services/wsClientes.h"
#include "services/wsComercial.h"
#include "services/wsConceptosSkims.h"
#include "services/wsConfiguracion.h"
#include "services/wsConfiguracionTickets.h"
#include "services/wsPaises.h"
#include "services/wsUsuarios.h"
#include "services/wsZonas.h"

#include <QCryptographicHash>

#include <vector>

namespace {

constexpr int IdEmpresa = 1;

// A list answer: an OK status element, then the rows.
template <class T>
void Lista(FakeCentral& central, const char* endpoint, const char* operacion, std::vector<T> filas)
{
    T estado;
    estado.IdRespuesta = 0;
    estado.MensajeRespuesta = QStringLiteral("Exito!");
    // The first element of an answer is its status, not data, so two rows leave as three elements.
    // The vector is taken by value, so the insertion does not reach the caller's copy.
    filas.insert(filas.begin(), estado);
    central.Responder(QString::fromLatin1(endpoint), QString::fromLatin1(operacion), filas);
}

// Lets a row be written in place inside an initializer list: it makes a default T, has `llenar`
// set the fields and returns it. T has to be named at the call because it cannot be deduced from a
// lambda through std::function. The lambda runs before Fila returns, so it may capture locals by
// reference.
template <class T> T Fila(std::function<void(T&)> llenar)
{
    T fila;
    llenar(fila);
    return fila;
}

void Configuraciones(FakeCentral& central)
{
    using C = wsConfiguracion::clConfiguracion;
    const auto ajuste = [](int id, const char* nombre, const char* valor) {
        return Fila<C>([&](C& c) {
            c.IdEmpresa = IdEmpresa;
            c.IdConfiguracion = id;
            c.Configuracion = QString::fromUtf8(nombre);
            c.Valor = QString::fromUtf8(valor);
        });
    };
    // These settings have the same ids and values as the first three in CargarCaja, which
    // registers a longer list for the same operation.
    Lista(central, "wsConfiguracion.asmx", "ObtenerConfiguraciones",
        std::vector { ajuste(1, "ValidarExistencia", "0"),
            ajuste(2, "MasPorcentajeCostoProductoParaVenta", "10"),
            ajuste(3, "ValidacionCostoProductoPorMargenUtilidad", "0") });
}

// Ids are written by hand and are unique within a list, not across lists: id 1 is a country, a
// customer status, a zone and a cash concept. Payment methods get no numeric id here and are told
// apart by their code, PUE or PPD.
void CatalogosPequenos(FakeCentral& central)
{
    Lista(central, "wsPaises.asmx", "ObtenerPaises",
        std::vector { Fila<wsPaises::clPais>([](auto& p) {
                         p.IdPais = 1;
                         p.Nombre = "México";
                     }),
            Fila<wsPaises::clPais>([](auto& p) {
                p.IdPais = 2;
                p.Nombre = "Estados Unidos";
            }) });
    Lista(central, "wsClientes.asmx", "ObtenerEstatusClientes",
        std::vector { Fila<wsClientes::clEstatusCliente>([](auto& e) {
                         e.IdEstatusCliente = 1;
                         e.EstatusCliente = "Activo";
                     }),
            Fila<wsClientes::clEstatusCliente>([](auto& e) {
                e.IdEstatusCliente = 2;
                e.EstatusCliente = "Suspendido";
            }),
            Fila<wsClientes::clEstatusCliente>([](auto& e) {
                e.IdEstatusCliente = 3;
                e.EstatusCliente = "Baja";
            }),
            Fila<wsClientes::clEstatusCliente>([](auto& e) {
                e.IdEstatusCliente = 4;
                e.EstatusCliente = "Bloqueado";
            }) });
    Lista(central, "wsZonas.asmx", "ObtenerZonas",
        std::vector { Fila<wsZonas::clZona>([](auto& z) {
                         z.IdZona = 1;
                         z.Nombre = "Centro";
                     }),
            Fila<wsZonas::clZona>([](auto& z) {
                z.IdZona = 2;
                z.Nombre = "Norte";
            }) });
    Lista(central, "wsComercial.asmx", "ObtenerMetodosPago",
        std::vector { Fila<wsComercial::clMetodoPagoComercial>([](auto& m) {
                         m.c_MetodoPago = "PUE";
                         m.Descripcion = "Pago en una sola exhibición";
                     }),
            Fila<wsComercial::clMetodoPagoComercial>([](auto& m) {
                m.c_MetodoPago = "PPD";
                m.Descripcion = "Pago en parcialidades o diferido";
            }) });
    // The manager's key "1234" in its stored digest form.
    const QByteArray sha1 = QCryptographicHash::hash("1234", QCryptographicHash::Sha1);
    // Same steps as ClaveGerente in CuentaDemoCaja.cpp: the raw SHA-1 digest, then SHA-256, then
    // Base64. Both files build the key of manager 30, so a change to the stored form has to be
    // made in both.
    const QString clave = QString::fromLatin1(
        QCryptographicHash::hash(sha1, QCryptographicHash::Sha256).toBase64());
    Lista(central, "wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        std::vector { Fila<wsUsuarios::clUsuario>([&](auto& u) {
            u.IdUsuario = 30;
            u.Usuario = "gerente@tovanel.mx";
            u.ClaveGerente = clave;
        }) });
    const auto concepto = [](int id, const char* nombre, int tipo) {
        return Fila<wsConceptosSkims::clConceptosSkims>([&](auto& c) {
            c.IdConceptoSkim = id;
            c.ConceptoSkim = QString::fromUtf8(nombre);
            c.IdTipoSkim = tipo;
        });
    };
    Lista(central, "wsConceptosSkims.asmx", "ObtenerConceptosSkims",
        std::vector { concepto(1, "Fondo de caja", 1), concepto(2, "Retiro a banco", 2) });
}

void Familia(FakeCentral& central)
{
    Lista(central, "wsCategoriasClientes.asmx", "ObtenerCategoriasCliente",
        std::vector { Fila<wsCategoriasClientes::clCategoriaCliente>([](auto& c) {
                         c.IdCategoriaCliente = 1;
                         c.CategoriaCliente = "Público en general";
                     }),
            Fila<wsCategoriasClientes::clCategoriaCliente>([](auto& c) {
                c.IdCategoriaCliente = 2;
                c.CategoriaCliente = "Mayoreo";
            }) });
    // A dry day: wine (category 3, P0020) may not be sold on any day at any hour.
    Lista(central, "wsCategoriasHorarios.asmx", "ObtenerCategoriasHorarios",
        std::vector { Fila<wsCategoriasHorarios::clCategoriaHorario>([](auto& h) {
            h.IdCategoriaHorario = 1;
            h.IdCategoria = 3;
            // With the seven day flags set, the ban does not depend on the weekday on which the
            // demo runs.
            h.Lun = h.Mar = h.Mie = h.Jue = h.Vie = h.Sab = h.Dom = true;
            h.Mensaje = "Ley seca: no se venden bebidas alcohólicas";
            h.Categoria = "Vinos";
            h.DescripcionCategoria = "Vinos y licores";
        }) });
}

// One registration serves the receipts of sales and of returns, since the layout is built from the
// type in the request. Type 2, for example, gets layout id 2 and the footer "Devolución
// registrada".
void Tickets(FakeCentral& central)
{
    const QString operacion = QStringLiteral("ObtenerConfiguracionTicketPorTipoPorEmpresa");
    central.Manejar(
        "wsConfiguracionTickets.asmx", operacion, [operacion](const PeticionRecibida& p) {
            using T = wsConfiguracionTickets::clConfiguracionTicket;
            const ParametroRecibido* tipo = p.Parametro("TipoConfiguracionTicket");
            T estado;
            estado.MensajeRespuesta = QStringLiteral("Exito!");
            T ticket;
            // A missing parameter falls back to type 1, the sale receipt, while text that is not a
            // number becomes 0 and gets the footer of the other types. The type doubles as the
            // layout id, so layouts of different types have different ids.
            ticket.TipoConfiguracionTicket = tipo ? tipo->texto.toInt() : 1;
            ticket.IdConfiguracionTicket = ticket.TipoConfiguracionTicket;
            ticket.IdEmpresa = IdEmpresa;
            ticket.Logotipo = ticket.RazonSocial = ticket.RFC = ticket.Telefono = true;
            ticket.UnidadProducto = ticket.PrecioUnitario = ticket.Importe = true;
            ticket.SubTotal = ticket.ImporteImpuestos = ticket.ImporteTotal = true;
            ticket.ImporteFormaPago = ticket.ImporteConLetra = ticket.CortarPapel = true;
            // What a Mexican receipt shows: the fiscal regime, the taxes one by one (IEPS
            // included), the discounts of the sale and of each line, the item count.
            ticket.RegimenFiscal = ticket.DesglosarImpuestos = ticket.ImporteIEPS = true;
            ticket.DesglosarDescuentos = ticket.PorcDescuentoDetalle = true;
            ticket.NumeroArticulos = ticket.DiasCredito = true;
            ticket.MensajePie = ticket.TipoConfiguracionTicket == 1
                ? QStringLiteral("Gracias por su compra")
                : QStringLiteral("Devolución registrada");
            ticket.NumeroDecimalesImportes = 2;
            ticket.NumeroDecimalesUnidades = 2;
            // The status goes first, as in Lista, which does not fit here because its rows are
            // fixed at registration.
            return RespuestaFake::Con(operacion, std::vector { estado, ticket });
        });
}

}

void CuentaDemo::CargarDescargas(FakeCentral& central)
{
    // The groups register different operations and share no state, so their order does not matter.
    Configuraciones(central);
    CatalogosPequenos(central);
    Familia(central);
    Tickets(central);
}
