/*
 * Holds the shortcut table of the agile sale page, tying each letter to a caption, a button name
 * and a page method. The table is plain data: it neither listens for keys nor calls a handler. The
 * page's full header is needed here because the rows take the addresses of its methods.
 */
#include "screens/TeclasVentaAgil.h"

#include "screens/PaginaVentaAgil.h"

// Returns the one table by reference. It is built on the first call and never changes afterwards,
// so callers may keep pointers to its rows. A handler is a member pointer and needs a page to run
// on, as in (pagina->*tecla.Manejador)().
const std::vector<TTeclaVentaAgil>& TeclasVentaAgil()
{
    using P = TPaginaVentaAgil;
    // Letters are lowercase and each appears once; with a duplicate, a search that stops at the
    // first match would never reach the second row. The letters k, q and w are unused. The
    // compiler checks the handlers, but button names are plain text, so a renamed button must be
    // changed here by hand.
    static const std::vector<TTeclaVentaAgil> teclas = {
        { 'z', "Cambiar Cliente", "btnTRCambiarClienteVentaAgil",
            &P::spdbtnCambiarClienteVentaAgilClick },
        { 'b', "Buscar Producto", "btnTRBuscarProductoVentaAgil",
            &P::spdbtnBuscarProductoVentaAgilClick },
        { 's', "Consultar Promociones", "btnTRConsultarPromocionesVentaAgil",
            &P::spdbtnConsultarPromocionesVentaAgilClick },
        { 'v', "Buscar Venta", "btnTRBuscarVentaAgil", &P::spdbtnBuscarVentaAgilClick },
        { 'x', "Verificar Precio  Producto", "btnTRVerificarPrecioProductoVentaAgil",
            &P::spdbtnVerificarPrecioProductoVentaAgilClick },
        { 'g', "Abrir Modo Gerente", "btnTRAbrirModoGerenteVentaAgil",
            &P::spdbtnAbrirModoGerenteVentaAgilClick },
        { 'h', "Cerrar Modo Gerente", "btnTRCerrarModoGerenteVentaAgil",
            &P::spdbtnCerrarModoGerenteVentaAgilClick },
        { 'm', "Retiros de Efectivo", "btnTRRetirosEfectivoVentaAgil",
            &P::spdbtnRetiroEfectivoVentaAgilClick },
        { 'y', "Atajos", "btnTRAtajosVentaAgil", &P::spdbtnAtajosVentaAgilClick },
        { 'a', "Módulo de Pago", "btnTRModuloPagoVentaAgil", &P::spdbtnModuloPagoVentaAgilClick },
        { 'c', "Cancelar Venta", "btnTRCancelarVentaAgil", &P::spdbtnCancelarVentaAgilClick },
        { 'e', "Eliminar Producto", "btnTREliminarProductoVentaAgil",
            &P::spdbtnEliminarProductoVentaAgilClick },
        { 'l', "Descuento Venta", "btnTRDescuentoVentaAgil", &P::spdbtnDescuentoVentaAgilClick },
        { 'o', "Observaciones Venta", "btnTRObservacionesVentaAgil",
            &P::spdbtnObservacionesVentaAgilClick },
        { 'u', "Observaciones  Producto", "btnTRObservacionesProductoVentaAgil",
            &P::spdbtnObservacionesProductoVentaAgilClick },
        { 'd', "Descuento Producto", "btnTRDescuentoProductoVentaAgil",
            &P::spdbtnDescuentoProductoVentaAgilClick },
        { 'p', "Precio Producto", "btnTRPrecioProductoVentaAgil",
            &P::spdbtnPrecioProductoVentaAgilClick },
        { 'r', "Referencia Venta", "btnTRReferenciaVentaAgil", &P::spdbtnReferenciaVentaAgilClick },
        { 'i', "Captura Producto", "btnTRCapturaProductoVentaAgil",
            &P::spdbtnCapturaproductoVentaAgilClick },
        { 'j', "Obtener Peso", "btnTRObtenerPesoVentaAgil", &P::spdbtnObtenerPesoVentaAgilClick },
        { 'n', "Poner Venta En Espera", "btnTRPonerVentaEnEsperaVentaAgil",
            &P::spdbtnPonerVentaEnEsperaVentaAgilClick },
        { 't', "Reimprimir Ticket", "btnTRReimprimirTicketVentaAgil",
            &P::spdbtnReimprimirTicketVentaAgilClick },
        { 'f', "FacturarVenta", "btnTRFacturarVentaAgil", &P::spdbtnFacturarVentaAgilClick },
    };
    return teclas;
}
