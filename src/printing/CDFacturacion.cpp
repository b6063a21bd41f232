#include "printing/CDFacturacion.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "masterdata/CDClientes.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "printing/EstadoFacturacion.h"
#include "printing/PaginaFacturacion.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "services/wsConfiguracionCFDs.h"
#include "services/wsFacturacionTimbrado.h"
#include "services/wsTiposDocumento.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <stdexcept>

namespace CDFacturacion {

namespace {

    TPaginaFacturacion* Pagina()
    {
        return frmTovanel->tbiFacturacion;
    }

    TRespuesta Exito()
    {
        return { 0, QStringLiteral("Éxito"), {} };
    }

    void OcultarMensaje()
    {
        Pagina()->lblMensajeFacturacion->clear();
        Pagina()->lblMensajeFacturacion->hide();
    }

    // The alert or message form: the blocks hidden and "Regresar" left.
    void SoloRegresar()
    {
        for (QWidget* bloque : Pagina()->Bloques())
            bloque->hide();
        Pagina()->spdbtnCancelarFactura->setText(QStringLiteral("Regresar"));
    }

    void FormaMensaje(const QString& mensaje)
    {
        SoloRegresar();
        Pagina()->lblMensajeFacturacion->setText(mensaje);
        Pagina()->lblMensajeFacturacion->show();
    }

    int TipoDocumentoVenta()
    {
        try {
            const wsTiposDocumento::EWTipoDocumento tipo
                = wsTiposDocumento::GetwsTiposDocumentoSoap().ObtenerTipoDocumentoPorDescripcion(
                    QStringLiteral("VENTA"));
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

    void LlenarCajas(const TCliente& cliente, const TPedido& pedido)
    {
        TPaginaFacturacion* p = Pagina();
        p->edtRFCReceptor->setText(cliente.RFC);
        p->edtNombreReceptor->setText(cliente.RazonSocial);
        p->edtCorreoReceptor->setText(cliente.CorreoContacto);
        p->memObservacionesEnc->setPlainText(pedido.ObservacionesPedido);
        p->edtCPClienteFactura->setText(cliente.CP);
        p->edtCalleClienteFactura->setText(cliente.Calle);
        p->edtReferenciaDomicilioClienteFactura->setText(cliente.ReferenciaDomicilio);
        p->edtNoExtClienteFactura->setText(cliente.NoExt);
        p->edtNoIntClienteFactura->setText(cliente.NoInt);
        p->edtColoniaClienteFactura->setText(cliente.Colonia);
        p->edtMunicipioClienteFactura->setText(cliente.Municipio);
        p->edtCiudadClienteFactura->setText(cliente.Ciudad + QStringLiteral(", ") + cliente.Estado
            + QStringLiteral(", ") + cliente.Pais);
        EstadoFacturacion.IdClienteFactura = cliente.IdCliente;
        EstadoFacturacion.IdCiudadFactura = cliente.IdCiudad;
    }

    void RevisarBloqueo(int IdCliente)
    {
        // A missing reply or a value that is not a Boolean text fails the load.
        const respuesta bloqueo
            = wsFacturacionTimbrado::GetwsFacturacionTimbradoSoap()
                  .ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente(IdCliente);
        if (bloqueo.idRespuesta == 0 && ValorComoBooleano(bloqueo))
            Pagina()->spdbtnGenerarFactura->setEnabled(false);
    }

    void NoFacturable(const QString& linea)
    {
        Pagina()->memProductosFactura->appendPlainText(linea);
        Pagina()->layProductosFactura->show();
        Pagina()->spdbtnGenerarFactura->setEnabled(false);
    }

    void MostrarPestana(QWidget* pagina)
    {
        frmTovanel->TabControl1->setCurrentWidget(pagina);
    }

    void RestaurarPagina()
    {
        TPaginaFacturacion* p = Pagina();
        p->recAlertaFacturacion->hide();
        for (QWidget* bloque : p->Bloques())
            bloque->show();
        OcultarMensaje();
        p->spdbtnCancelarFactura->setText(QStringLiteral("Cancelar"));
        p->spdbtnGenerarFactura->setEnabled(true);
        p->spdbtnGenerarFactura->show();
        p->layProductosFactura->hide();
        p->memProductosFactura->clear();
        for (QLineEdit* caja : p->Cajas())
            caja->clear();
        for (QComboBox* combo : { p->cbMetodoPagoFactura, p->cbFormaPagoFactura,
                 p->cbRegimenFiscalFactura, p->cbUsoCFDIFactura }) {
            combo->clear();
            combo->setEnabled(true);
        }
        p->memObservacionesEnc->clear();
    }

}

TGanchosFacturacion& GanchosFacturacion()
{
    static TGanchosFacturacion ganchos;
    return ganchos;
}

TRespuesta NavegarPantallaFacturar(int IdPedido, int IdEmpresa, const QString& Origen)
{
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
        VentaFacturar.IdTipoDocto = TipoDocumentoVenta();
        VentaFacturar.IdPedido = IdPedido;
        VentaFacturar.IdEmpresa = IdEmpresa;
        VentaFacturar.Origen = Origen;
        EstadoFacturacion.Cargando = true;
        const TRespuesta carga = CargarInformacionFacturacion();
        if (carga.IdRespuesta != 0)
            return { -1, carga.MensajeRespuesta, {} };
        MostrarPestana(Pagina());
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
    EstadoFacturacion.CFDI40 = false;
    OcultarMensaje();
    try {
        const auto configuracion = ConfiguracionCFD();
        if (!configuracion) {
            Pagina()->recAlertaFacturacion->show();
            SoloRegresar();
        } else {
            EstadoFacturacion.CFDI40 = configuracion->Version == u"4.0";
            const TPedido pedido = LNPedidos::ObtenerPedidoPorIdPedidoWeb(VentaFacturar.IdPedido);
            const TCliente cliente = pedido.IdPedido > 0
                ? CDClientes::ObtenerClientePorIdCliente(pedido.IdCliente)
                : TCliente();
            if (pedido.IdPedido <= 0)
                FormaMensaje(QStringLiteral("No se pudieron cargar los datos del pedido."));
            else if (cliente.IdCliente <= 0)
                FormaMensaje(QStringLiteral("No se pudieron cargar los datos del cliente."));
            else {
                LlenarCajas(cliente, pedido);
                ValidarProductosFacturables(pedido);
                RevisarBloqueo(cliente.IdCliente);
                CargarCombos(cliente);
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

void ValidarProductosFacturables(const TPedido& Pedido)
{
    const std::optional<APedidoDetalle> lineas
        = LNPedidosDetalle::ObtenerDetallesPorIdPedido(Pedido.IdPedido);
    if (!lineas)
        throw std::runtime_error("no se pudieron leer las líneas de la venta");
    for (const TPedidoDetalle& linea : *lineas) {
        QString nombre, claveProdServ, claveUnidad;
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
        if (!nota1.isEmpty() || !nota2.isEmpty())
            NoFacturable(inicio + nota1 + " " + nota2);
        if (linea.PrecioUnitario == 0)
            NoFacturable(inicio + QStringLiteral("no puede facturarse con precio de $0.00"));
    }
}

void RegresarPantallaOrigenFactura()
{
    const QString origen = VentaFacturar.Origen;
    if (origen == u"HistorialVentas") {
        GanchosFacturacion().ConsultarHistorialVentas();
        MostrarPestana(frmTovanel->tbitemBusquedaArticulos);
    } else if (origen == u"VentaAgil")
        MostrarPestana(frmTovanel->tbiVentaAgil);
    else if (origen == u"VentaGeneral")
        MostrarPestana(frmTovanel->tbitemMainPos);
    RestaurarPagina();
    VentaFacturar = VentaFacturarVacia();
    EstadoFacturacion.Cargando = true;
    EstadoFacturacion.CFDI40 = false;
    EstadoFacturacion.IdClienteFactura = 0;
    EstadoFacturacion.IdCiudadFactura = 0;
}

}
