/*
 * Opens the invoicing screen for a sale, fills it and later returns to the screen it was opened
 * from. NavegarPantallaFacturar records the sale in the shared VentaFacturar, and
 * CargarInformacionFacturacion reads it to find the CFD configuration, the order and the customer,
 * so the first must run before the second. The page and the screens are reached only through
 * hooks. What stops an invoice is shown on the page, while an exception during the load is logged
 * and returned as -1. RegresarPantallaOrigenFactura clears the shared state for the next sale.
 */
#include "printing/CDFacturacion.h"

#include "app/Logs.h"
#include "masterdata/CDClientes.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "printing/EstadoFacturacion.h"
#include "printing/FacturaConDevoluciones.h"
#include "printing/FormaPagoVentaSAT.h"
#include "printing/GanchosPaginaFacturacion.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"
#include "services/wsConfiguracionCFDs.h"
#include "services/wsFacturacionTimbrado.h"
#include "services/wsTiposDocumento.h"

#include <stdexcept>

namespace CDFacturacion {

namespace {

    TGanchosPaginaFacturacion& Pagina()
    {
        return GanchosPaginaFacturacion();
    }

    // Id 0 means success; the caller of the load takes any other id as a failure.
    TRespuesta Exito()
    {
        return { 0, QStringLiteral("Éxito"), {} };
    }

    // For a sale that cannot be invoiced at all: the page keeps just the way back and says why.
    void FormaMensaje(const QString& mensaje)
    {
        Pagina().SoloRegresar();
        Pagina().MostrarMensaje(mensaje);
    }

    int TipoDocumentoVenta()
    {
        try {
            const wsTiposDocumento::EWTipoDocumento tipo
                = wsTiposDocumento::GetwsTiposDocumentoSoap().ObtenerTipoDocumentoPorDescripcion(
                    QStringLiteral("VENTA"));
            // The id comes as text: " 12 " gives 12, and an empty or non-numeric one gives 0. A 0
            // does not stop the load; it goes on to the configuration lookup as the document type.
            return tipo.IdTipoDocumento.isEmpty() ? 0 : tipo.IdTipoDocumento.trimmed().toInt();
        } catch (const std::exception& e) {
            // A missing reply object is a conversion error too: the type stays 0.
            EscribirLogExcepciones(
                "Error al obtener Tipos documentos LNFacturacion.NavegarPantallaFacturar: "
                + MensajeDe(e));
            return 0;
        }
    }

    // The company's CFD configuration for the request; nullopt when there is none.
    std::optional<wsConfiguracionCFDs::EWConfiguracionCFDs> ConfiguracionCFD()
    {
        // A failed call and a reply without a positive id both end in nullopt, so the caller shows
        // the same alert for either. It needs VentaFacturar filled with the company and the
        // document type.
        try {
            auto configuracion = wsConfiguracionCFDs::GetwsConfiguracionCFDsSoap()
                                     .ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc(
                                         VentaFacturar.IdEmpresa, VentaFacturar.IdTipoDocto, 1);
            if (configuracion.IdConfiguracionCFD > 0)
                return configuracion;
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Error al obtener Configuración Ticket "
                                   "LNFacturacion.CargarInformacionFacturacion: "
                + MensajeDe(e));
        }
        return std::nullopt;
    }

    // Shows the customer's data and the order's notes. City, state and country are joined into one
    // text, such as "Mérida, Yucatán, México"; the separators stay even when a part is empty.
    void LlenarCajas(const TCliente& cliente, const TPedido& pedido)
    {
        Pagina().MostrarReceptor({ .RFC = cliente.RFC,
            .Nombre = cliente.RazonSocial,
            .Correo = cliente.CorreoContacto,
            .Observaciones = pedido.ObservacionesPedido,
            .CP = cliente.CP,
            .Calle = cliente.Calle,
            .Referencia = cliente.ReferenciaDomicilio,
            .NoExt = cliente.NoExt,
            .NoInt = cliente.NoInt,
            .Colonia = cliente.Colonia,
            .Municipio = cliente.Municipio,
            .Ciudad = cliente.Ciudad + QStringLiteral(", ") + cliente.Estado + QStringLiteral(", ")
                + cliente.Pais });
        // The page gets only texts, so the ids behind them are kept in the shared state.
        EstadoFacturacion.IdClienteFactura = cliente.IdCliente;
        EstadoFacturacion.IdCiudadFactura = cliente.IdCiudad;
    }

    void RevisarBloqueo(int IdCliente)
    {
        // A missing reply or a value that is not a Boolean text fails the load.
        const respuesta bloqueo
            = wsFacturacionTimbrado::GetwsFacturacionTimbradoSoap()
                  .ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente(IdCliente);
        // The button is disabled only by a successful reply that says true; any other readable
        // reply leaves it as it was.
        if (bloqueo.idRespuesta == 0 && ValorComoBooleano(bloqueo))
            Pagina().HabilitarGenerar(false);
    }

    // One such line is enough to block the whole invoice, and nothing in the load enables the
    // button again.
    void NoFacturable(const QString& linea)
    {
        Pagina().AgregarNoFacturable(linea);
        Pagina().HabilitarGenerar(false);
    }

    void MostrarPantalla(EPantallaFacturacion pantalla)
    {
        GanchosFacturacion().MostrarPantalla(pantalla);
    }

}

// One shared instance, built on first use and returned by reference so that its hooks can be set
// from outside.
TGanchosFacturacion& GanchosFacturacion()
{
    static TGanchosFacturacion ganchos;
    return ganchos;
}

TRespuesta NavegarPantallaFacturar(int IdPedido, int IdEmpresa, const QString& Origen)
{
    // Cleared before the checks, so that an early return does not leave the previous sale's data
    // behind.
    VentaFacturar = VentaFacturarVacia();
    try {
        if (IdPedido <= 0) {
            // Web id 0 would load a sale never uploaded and mark every such sale invoiced.
            EscribirLogExcepciones("Ocurrio un error al validar venta para facturar "
                                   "LNFacturacion.NavegarPantallaFacturar: venta sin id web");
            return { -1, QStringLiteral("Ocurrio un error al validar venta para facturar."), {} };
        }
        if (!CheckInternet())
            return { -1, QStringLiteral("No se cuenta con internet para realizar esta acción."),
                {} };
        // These four must be set before the load below, which takes the sale from VentaFacturar
        // and not from parameters.
        VentaFacturar.IdTipoDocto = TipoDocumentoVenta();
        VentaFacturar.IdPedido = IdPedido;
        VentaFacturar.IdEmpresa = IdEmpresa;
        VentaFacturar.Origen = Origen;
        EstadoFacturacion.Cargando = true;
        const TRespuesta carga = CargarInformacionFacturacion();
        // Only an exception in the load gets here. A missing configuration or a sale that cannot
        // be invoiced counts as loaded, so the screen opens and shows the reason.
        if (carga.IdRespuesta != 0)
            return { -1, carga.MensajeRespuesta, {} };
        MostrarPantalla(EPantallaFacturacion::Facturacion);
        return Exito();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrio un error al validar venta para facturar "
                               "LNFacturacion.NavegarPantallaFacturar: "
            + MensajeDe(e));
        return { -1, QStringLiteral("Ocurrio un error al validar venta para facturar."), {} };
    }
}

TRespuesta CargarInformacionFacturacion()
{
    // Reset first, so a sale without configuration does not inherit the version of the one before.
    EstadoFacturacion.CFDI40 = false;
    Pagina().OcultarMensaje();
    try {
        const auto configuracion = ConfiguracionCFD();
        if (!configuracion) {
            Pagina().MostrarAlerta();
            Pagina().SoloRegresar();
        } else {
            EstadoFacturacion.CFDI40 = configuracion->Version == u"4.0";
            const TPedido pedido = LNPedidos::ObtenerPedidoPorIdPedidoWeb(VentaFacturar.IdPedido);
            // Without an order there is no customer to look up; the empty TCliente stands in, and
            // the chain below reports the order first.
            const TCliente cliente = pedido.IdPedido > 0
                ? CDClientes::ObtenerClientePorIdCliente(pedido.IdCliente)
                : TCliente();
            const QString motivo = pedido.IdPedido > 0 ? MotivoNoFacturable(pedido) : QString();
            if (pedido.IdPedido <= 0)
                FormaMensaje(QStringLiteral("No se pudieron cargar los datos del pedido."));
            else if (cliente.IdCliente <= 0)
                FormaMensaje(QStringLiteral("No se pudieron cargar los datos del cliente."));
            else if (!motivo.isEmpty())
                FormaMensaje(motivo);
            else {
                LlenarCajas(cliente, pedido);
                // Runs after the boxes are filled, so the customer's data is on the page next to
                // the lines that block the invoice.
                ValidarProductosFacturables(pedido);
                RevisarBloqueo(cliente.IdCliente);
                // The form the sale was paid with comes first; the customer's usual one
                // stands for a sale without payments.
                TCliente paraCombos = cliente;
                // Goes into a copy, so the customer record read above keeps its own form of
                // payment.
                const QString formaVenta = ClaveFormaPagoVentaSAT(pedido.IdPedido);
                if (!formaVenta.isEmpty())
                    paraCombos.ClaveFormaPago = formaVenta;
                CargarCombos(paraCombos);
            }
        }
        EstadoFacturacion.Cargando = false;
        return Exito();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrio un error al cargar la informacion "
                               "LNFacturacion.CargarInformacionFacturacion: "
            + MensajeDe(e));
        return { -1, QStringLiteral("Ocurrio un error al cargar la informacion."), {} };
    }
}

// Goes through all the lines instead of stopping at the first bad one, so that the page lists
// everything to be corrected.
void ValidarProductosFacturables(const TPedido& Pedido)
{
    const std::optional<APedidoDetalle> lineas
        = LNPedidosDetalle::ObtenerDetallesPorIdPedido(Pedido.IdPedido);
    // No value means that the read failed, unlike an empty list. Throwing makes the load fail;
    // going on would show a sale that was never checked.
    if (!lineas)
        throw std::runtime_error("no se pudieron leer las líneas de la venta");
    for (const TPedidoDetalle& linea : *lineas) {
        QString nombre, claveProdServ, claveUnidad;
        // Product 0 marks a line that sells a package: its SAT keys come from the package, and it
        // is named by its code.
        if (linea.IdProducto == 0) {
            const TPaquete paquete = CDPaquetes::ObtenerPaquetePorIdPaquete(linea.IdPaquete);
            nombre = paquete.Codigo;
            claveProdServ = paquete.ClaveProdServSAT;
            claveUnidad = paquete.ClaveUnidadSAT;
        } else {
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(linea.IdProducto);
            nombre = producto.Descripcion;
            claveProdServ = producto.ClaveProdServSAT;
            claveUnidad = producto.ClaveUnidadSAT;
        }
        // Order A-15 with the product Café lacking both keys gives "Venta: A-15 - Café: Sin Clave
        // Prod/Serv SAT Sin Clave Unidad SAT".
        const QString inicio = QStringLiteral("Venta: ") + Pedido.NumeroOrden
            + QStringLiteral(" - ") + nombre + ": ";
        const QString nota1
            = claveProdServ.isEmpty() ? QStringLiteral("Sin Clave Prod/Serv SAT") : QString();
        const QString nota2
            = claveUnidad.isEmpty() ? QStringLiteral("Sin Clave Unidad SAT") : QString();
        if (!nota1.isEmpty() || !nota2.isEmpty())
            NoFacturable(inicio + nota1 + " " + nota2);
        // Checked apart from the keys, so a line with both problems is listed twice.
        if (linea.PrecioUnitario == 0)
            NoFacturable(inicio + QStringLiteral("no puede facturarse con precio de $0.00"));
    }
}

void RegresarPantallaOrigenFactura()
{
    const QString origen = VentaFacturar.Origen;
    if (origen == u"HistorialVentas") {
        // The history is queried before its screen is shown.
        GanchosFacturacion().ConsultarHistorialVentas();
        MostrarPantalla(EPantallaFacturacion::HistorialVentas);
    } else if (origen == u"VentaAgil")
        MostrarPantalla(EPantallaFacturacion::VentaAgil);
    else if (origen == u"VentaGeneral")
        MostrarPantalla(EPantallaFacturacion::VentaGeneral);
    // Done for every origin: an unknown one changes no screen, but the page and the shared state
    // are still reset.
    Pagina().Restaurar();
    VentaFacturar = VentaFacturarVacia();
    // The same value that NavegarPantallaFacturar sets before a load; a load that completes turns
    // it off.
    EstadoFacturacion.Cargando = true;
    EstadoFacturacion.CFDI40 = false;
    EstadoFacturacion.IdClienteFactura = 0;
    EstadoFacturacion.IdCiudadFactura = 0;
}

}
