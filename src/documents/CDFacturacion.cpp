/*
 * Opens the invoicing page for a sale, fills it, and takes the user back to the screen they came
 * from. An opening has two halves: a worker gathers everything from the services and the station
 * into a TCargaFacturacion, and the main thread then paints the page from it. The invoicing in
 * progress is reached through the page's hooks and may be gone between the halves, so it is looked
 * up again before use. Its Abriendo flag keeps a second opening from starting while one is under
 * way.
 */
#include "documents/CDFacturacion.h"

#include "core/Logs.h"
#include "documents/EstadoFacturacion.h"
#include "documents/FacturaConDevoluciones.h"
#include "documents/FormaPagoVentaSAT.h"
#include "documents/GanchosPaginaFacturacion.h"
#include "masterdata/CDClientes.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Trabajadores.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/CDMovtos.h"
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

    TRespuesta Exito()
    {
        return { 0, QStringLiteral("Éxito"), {} };
    }

    const QString ErrorValidar = QStringLiteral("Ocurrio un error al validar venta para facturar");
    const QString ErrorCargar = QStringLiteral("Ocurrio un error al cargar la informacion");

    // Puts the page in its message form. Callers then return false at once, so no boxes or combos
    // are filled behind the message.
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
            // An empty id gives 0, and so does a text that is not a number, because toInt answers
            // 0 on failure. The opening goes on with type 0 and asks for the configuration with
            // it.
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
    std::optional<wsConfiguracionCFDs::EWConfiguracionCFDs> ConfiguracionCFD(
        int IdEmpresa, int IdTipoDocto)
    {
        try {
            auto configuracion
                = wsConfiguracionCFDs::GetwsConfiguracionCFDsSoap()
                      .ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc(IdEmpresa, IdTipoDocto, 1);
            // An id of 0 or less counts as no configuration. A failed call is logged and ends the
            // same way, so in both cases the page shows its alert instead of failing the opening.
            if (configuracion.IdConfiguracionCFD > 0)
                return configuracion;
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Error al obtener Configuración Ticket "
                                   "LNFacturacion.CargarInformacionFacturacion: "
                + MensajeDe(e));
        }
        return std::nullopt;
    }

    // Whether the web bars this user from invoicing the customer. A missing reply or a value
    // that is not a Boolean text fails the load.
    bool Bloqueado(int IdCliente)
    {
        const respuesta bloqueo
            = wsFacturacionTimbrado::GetwsFacturacionTimbradoSoap()
                  .ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente(IdCliente);
        // The value is converted only when the reply's code is 0; with any other code the customer
        // counts as not barred and the text is never read.
        return bloqueo.idRespuesta == 0 && ValorComoBooleano(bloqueo);
    }

    // What opening the page brings from the services and the station, read on the worker.
    struct TCargaFacturacion {
        TRespuesta Respuesta = Exito(); // -1 with the message: the page does not open
        // The sale's web id, not the station's own.
        int IdPedido = 0;
        int IdEmpresa = 0;
        int IdTipoDocto = 0;
        // When false, nothing of the sale was read, and the page shows just its alert.
        bool ConConfiguracion = false;
        bool CFDI40 = false;
        TPedido Pedido;
        TCliente Cliente;
        QString MotivoNoFacturable; // why the sale cannot be invoiced, empty when it can
        // One line per objection to a product or package. The page still opens with them, but the
        // invoice cannot be generated.
        QStringList NoFacturables;
        bool Bloqueado = false;
        QString ClaveFormaPagoVenta; // the form the sale was paid with
        bool Adeuda = false; // a credit sale with a balance still to pay
        TListasSAT Listas;
    };

    // The page's sale and customer and what the web says of them, once the configuration is
    // known. A failure is logged and fails the load.
    void CargarVenta(TCargaFacturacion& c)
    {
        // Each early return leaves Respuesta at success on purpose: the load did not fail, it
        // found something the page must tell. CargarInformacionFacturacion tests the same fields
        // in the same order to choose the message, so a new early exit here needs its matching
        // test there.
        try {
            c.Pedido = LNPedidos::ObtenerPedidoPorIdPedidoWeb(c.IdPedido);
            if (c.Pedido.IdPedido <= 0)
                return;
            c.Cliente = CDClientes::ObtenerClientePorIdCliente(c.Pedido.IdCliente);
            if (c.Cliente.IdCliente <= 0)
                return;
            // Asked before the slower reads that follow, since a sale that cannot be invoiced
            // needs none of them.
            c.MotivoNoFacturable = MotivoNoFacturable(c.Pedido);
            if (!c.MotivoNoFacturable.isEmpty())
                return;
            c.NoFacturables = ValidarProductosFacturables(c.Pedido);
            c.Bloqueado = Bloqueado(c.Cliente.IdCliente);
            c.ClaveFormaPagoVenta = ClaveFormaPagoVentaSAT(c.Pedido.IdPedido);
            c.Adeuda = CDMovtos::ValidarVentaCreditoMultimoneda(c.Pedido.IdPedido) > 0;
            c.Listas = DescargarListasSAT(c.CFDI40, true);
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Ocurrio un error al cargar la informacion "
                                   "LNFacturacion.CargarInformacionFacturacion: "
                + MensajeDe(e));
            // What was loaded before the failure stays in the struct, but a code of -1 makes
            // MostrarPantallaFacturar return before it looks at it.
            c.Respuesta = { -1, ErrorCargar + ".", {} };
        }
    }

    // The service calls and reads of an opening, in the page's order; off the main thread.
    TCargaFacturacion CargarPantallaFacturar(
        const std::function<TRespuesta()>& IdPedidoWeb, int IdEmpresa)
    {
        TCargaFacturacion c;
        try {
            // Obtaining the web id is part of the worker's job, so the caller's function may take
            // its time without freezing the window. It must not touch widgets. Its refusal is
            // passed on as it came, with its own message.
            const TRespuesta web = IdPedidoWeb();
            if (web.IdRespuesta != 0) {
                c.Respuesta = web;
                return c;
            }
            bool ok = false;
            const int id = web.ValorRespuesta.trimmed().toInt(&ok);
            // The id arrives as text: " 125 " gives 125, while "", "abc" and "0" are all refused
            // here.
            if (!ok || id <= 0) {
                // Web id 0 would load a sale never uploaded and mark every such sale invoiced.
                EscribirLogExcepciones("Ocurrio un error al validar venta para facturar "
                                       "LNFacturacion.NavegarPantallaFacturar: venta sin id web");
                c.Respuesta = { -1, ErrorValidar + ".", {} };
                return c;
            }
            if (!CheckInternet()) {
                c.Respuesta = { -1,
                    QStringLiteral("No se cuenta con internet para realizar esta acción."), {} };
                return c;
            }
            c.IdPedido = id;
            c.IdEmpresa = IdEmpresa;
            c.IdTipoDocto = TipoDocumentoVenta();
            const auto configuracion = ConfiguracionCFD(c.IdEmpresa, c.IdTipoDocto);
            c.ConConfiguracion = configuracion.has_value();
            c.CFDI40 = configuracion && configuracion->Version == u"4.0";
            // Without a configuration the alert is all the page will show, so the sale is not
            // read.
            if (c.ConConfiguracion)
                CargarVenta(c);
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Ocurrio un error al validar venta para facturar "
                                   "LNFacturacion.NavegarPantallaFacturar: "
                + MensajeDe(e));
            c.Respuesta = { -1, ErrorValidar + ".", {} };
        }
        return c;
    }

    // Writes the receiver's boxes and, next to them, keeps the customer and city ids that the
    // boxes do not show. City, state and country share one box as "Mérida, Yucatán, México"; the
    // commas stay even when a part is empty.
    void LlenarCajas(TEstadoFacturacion& e, const TCliente& cliente, const TPedido& pedido)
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
        e.IdClienteFactura = cliente.IdCliente;
        e.IdCiudadFactura = cliente.IdCiudad;
    }

    // Fills the page with what the worker loaded: the alert form without a CFD configuration,
    // the message form without the sale or its customer, else the usable form. True when the
    // usable form shows.
    bool CargarInformacionFacturacion(TFacturacionEnCurso& f, TCargaFacturacion c)
    {
        // Set before any exit, so the state does not keep the CFDI version of an earlier opening.
        f.EstadoFacturacion.CFDI40 = c.CFDI40;
        Pagina().OcultarMensaje();
        if (!c.ConConfiguracion) {
            Pagina().MostrarAlerta();
            Pagina().SoloRegresar();
            return false;
        }
        // The sale is tested before the customer because a sale that was not found leaves the
        // customer unread as well; the other way round, the message would blame the customer.
        if (c.Pedido.IdPedido <= 0) {
            FormaMensaje(QStringLiteral("No se pudieron cargar los datos del pedido."));
            return false;
        }
        if (c.Cliente.IdCliente <= 0) {
            FormaMensaje(QStringLiteral("No se pudieron cargar los datos del cliente."));
            return false;
        }
        if (!c.MotivoNoFacturable.isEmpty()) {
            FormaMensaje(c.MotivoNoFacturable);
            return false;
        }
        LlenarCajas(f.EstadoFacturacion, c.Cliente, c.Pedido);
        // An objection or a bar on the customer only turns off generating. The form is still
        // filled and counts as usable, so the user can see the sale and the reasons.
        for (const QString& linea : c.NoFacturables) {
            Pagina().AgregarNoFacturable(linea);
            Pagina().HabilitarGenerar(false);
        }
        if (c.Bloqueado)
            Pagina().HabilitarGenerar(false);
        // The load is received by value, so its lists can be moved out here instead of copied.
        // Nothing below may read c.Listas.
        GuardarListasSAT(f, std::move(c.Listas));
        // The form the sale was paid with comes first; the customer's usual one stands for a
        // sale without payments. A sale that still owes is paid later: its method is the
        // deferred one, "PPD", whose form is "99" (to be defined).
        TCliente paraCombos = c.Cliente;
        if (!c.ClaveFormaPagoVenta.isEmpty())
            paraCombos.ClaveFormaPago = c.ClaveFormaPagoVenta;
        if (c.Adeuda)
            paraCombos.ClaveMetodoPago = QStringLiteral("PPD");
        // The combos start from a copy of the customer with the sale's own form and method put
        // over it, so the loaded customer keeps its usual ones.
        CargarCombos(f, paraCombos);
        return true;
    }

    // Shows what an opening loaded, on the main thread.
    TRespuesta MostrarPantallaFacturar(
        TFacturacionEnCurso& f, const TCargaFacturacion& c, const QString& Origen)
    {
        TVentaFacturar& venta = f.VentaFacturar;
        // The sale is emptied and the opening counted before the failure test, so a failed opening
        // leaves no earlier sale behind to be invoiced by mistake.
        venta = VentaFacturarVacia();
        ++f.EstadoFacturacion.Apertura;
        // A failed load returns before any screen change: the user stays where they were and the
        // caller gets the message.
        if (c.Respuesta.IdRespuesta != 0)
            return { -1, c.Respuesta.MensajeRespuesta, {} };
        venta.IdTipoDocto = c.IdTipoDocto;
        venta.IdPedido = c.IdPedido;
        venta.IdEmpresa = c.IdEmpresa;
        venta.Origen = Origen;
        // Cargando is true while the code fills the page, which lets handlers that run meanwhile
        // tell a load from a change made by the user.
        f.EstadoFacturacion.Cargando = true;
        const bool usable = CargarInformacionFacturacion(f, c);
        f.EstadoFacturacion.Cargando = false;
        // The screen shows after it has been filled, and also when the form is not usable, since
        // the alert or message is on it.
        GanchosFacturacion().MostrarPantalla(EPantallaFacturacion::Facturacion);
        if (usable)
            Pagina().EnfocarFormaPago();
        else
            Pagina().EnfocarBotones();
        // Success means that the page opened, not that the sale can be invoiced.
        return Exito();
    }

    void MostrarPantalla(EPantallaFacturacion pantalla)
    {
        GanchosFacturacion().MostrarPantalla(pantalla);
    }

}

TGanchosFacturacion& GanchosFacturacion()
{
    // A single set of hooks for the whole program, created on the first call and handed out by
    // reference so that it can be filled in from outside.
    static TGanchosFacturacion ganchos;
    return ganchos;
}

void AbrirPantallaFacturar(
    std::function<TRespuesta()> IdPedidoWeb, int IdEmpresa, const QString& Origen, TFinFacturar Fin)
{
    TFacturacionEnCurso* facturacion = Pagina().Facturacion;
    // A repeated click while an opening is under way is dropped without a word, and Fin is not
    // called for it. The same happens when the page has no invoicing.
    if (!facturacion || facturacion->EstadoFacturacion.Abriendo)
        return;
    facturacion->EstadoFacturacion.Abriendo = true;
    // The worker outlives this call, so it takes copies of the function, the origin and Fin.
    IniciarTrabajadorCancelable([=] {
        const TCargaFacturacion carga = CargarPantallaFacturar(IdPedidoWeb, IdEmpresa);
        // This block uses the worker's load by reference, so it has to finish before the worker's
        // function ends.
        EjecutarEnHiloPrincipal([&] {
            // The page may have gone meanwhile: its invoicing went with it.
            TFacturacionEnCurso* f = Pagina().Facturacion;
            // Fin is not called here either, so a caller cannot count on it to release something.
            if (!f)
                return;
            // Cleared before Fin runs, so Fin may start another opening, and cleared for failed
            // loads too, which would otherwise block the page for good.
            f->EstadoFacturacion.Abriendo = false;
            Fin(MostrarPantallaFacturar(*f, carga, Origen));
        });
    });
}

void NavegarPantallaFacturar(int IdPedido, int IdEmpresa, const QString& Origen, TFinFacturar Fin)
{
    // Wraps an id already known as a successful answer, so this entry shares the whole path of
    // AbrirPantallaFacturar, its check of the id included: 0 or a negative number is refused
    // there.
    AbrirPantallaFacturar(
        [IdPedido] {
            return TRespuesta { 0, QStringLiteral("Éxito"), QString::number(IdPedido) };
        },
        IdEmpresa, Origen, std::move(Fin));
}

QStringList ValidarProductosFacturables(const TPedido& Pedido)
{
    const std::optional<APedidoDetalle> lineas
        = LNPedidosDetalle::ObtenerDetallesPorIdPedido(Pedido.IdPedido);
    // Lines that could not be read must not pass for a sale without objections. The exception
    // reaches CargarVenta, which logs it and fails the load.
    if (!lineas)
        throw std::runtime_error("no se pudieron leer las líneas de la venta");
    QStringList noFacturables;
    for (const TPedidoDetalle& linea : *lineas) {
        QString nombre, claveProdServ, claveUnidad;
        // A product id of 0 marks a package line. Packages are named by their code and products by
        // their description.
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
        const QString inicio = QStringLiteral("Venta: ") + Pedido.NumeroOrden
            + QStringLiteral(" - ") + nombre + ": ";
        const QString nota1
            = claveProdServ.isEmpty() ? QStringLiteral("Sin Clave Prod/Serv SAT") : QString();
        const QString nota2
            = claveUnidad.isEmpty() ? QStringLiteral("Sin Clave Unidad SAT") : QString();
        // Both missing keys share one entry, as in "Venta: 1204 - Tornillo: Sin Clave Prod/Serv
        // SAT Sin Clave Unidad SAT". The price is judged apart, so one line of the sale can add
        // two entries.
        if (!nota1.isEmpty() || !nota2.isEmpty())
            noFacturables.append(inicio + nota1 + " " + nota2);
        if (linea.PrecioUnitario == 0)
            noFacturables.append(
                inicio + QStringLiteral("no puede facturarse con precio de $0.00"));
    }
    return noFacturables;
}

void RegresarPantallaOrigenFactura()
{
    TFacturacionEnCurso* facturacion = Pagina().Facturacion;
    if (!facturacion)
        return;
    const QString origen = facturacion->VentaFacturar.Origen;
    if (origen == u"HistorialVentas") {
        // The history is queried again before it shows, so that it does not come back with what it
        // held before the invoicing.
        GanchosFacturacion().ConsultarHistorialVentas();
        MostrarPantalla(EPantallaFacturacion::HistorialVentas);
    } else if (origen == u"VentaAgil")
        MostrarPantalla(EPantallaFacturacion::VentaAgil);
    else if (origen == u"VentaGeneral")
        MostrarPantalla(EPantallaFacturacion::VentaGeneral);
    // Runs for every origin. One that is not listed above changes no screen, but the page is still
    // restored and the invoicing left.
    DejarPantallaFacturar();
}

void DejarPantallaFacturar()
{
    TFacturacionEnCurso* facturacion = Pagina().Facturacion;
    if (!facturacion)
        return;
    // The page goes back to its initial look first, while the invoicing still holds its data; then
    // the invoicing itself is left.
    Pagina().Restaurar();
    facturacion->Dejar();
}

}
