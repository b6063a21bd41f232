#include "documents/CDFacturacion.h"

#include "core/Logs.h"
#include "documents/EstadoFacturacion.h"
#include "documents/FacturaConDevoluciones.h"
#include "documents/FacturaImpresa.h"
#include "documents/GanchosPaginaFacturacion.h"
#include "documents/ReglasFacturacion.h"
#include "masterdata/FormaCliente.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "sales/LNPedidos.h"
#include "services/wsPedidos.h"

#include <QFileInfo>

namespace CDFacturacion {

namespace {

    using namespace wsFacturacionTimbrado;

    const QString Procedimiento = QStringLiteral(" LNFacturacion.spdbtnGenerarFacturaClick: ");

    TGanchosPaginaFacturacion& Pagina()
    {
        return GanchosPaginaFacturacion();
    }

    void Mensaje(const QString& texto)
    {
        Pagina().MostrarMensaje(texto);
    }

    // The first complaint of the five checks, empty when the page may be sent.
    QString PrimeraFalta(const TEstadoFacturacion& e, const TFormularioFactura& f)
    {
        const bool cfdi40 = e.CFDI40;
        if (cfdi40 && f.CP.trimmed().isEmpty())
            return QStringLiteral("Ingrese un código postal.");
        if (f.FormaPago <= 0)
            return QStringLiteral("Seleccione una forma de pago.");
        if (f.MetodoPago <= 0)
            return QStringLiteral("Seleccione un método de pago.");
        if (cfdi40 && f.RegimenFiscal <= 0)
            return QStringLiteral("Seleccione el regimen fiscal.");
        if (f.UsoCFDI <= 0)
            return QStringLiteral("Seleccione un uso cfdi.");
        return {};
    }

    // The key of the entry at a combo's index `i`, read from the list the combo was filled from.
    template <class T, class Clave>
    QString ClaveDeLista(const soap::RespuestaLista<T>& lista, int i, Clave de)
    {
        return i > 0 && std::size_t(i) < lista.size() ? de(lista[std::size_t(i)]) : QString();
    }

    // The invoice the web holds for the sale: its folio and fiscal id, both empty when it has
    // none; nullopt when the sale cannot be read.
    struct TFacturaWeb {
        QString Folio;
        QString UUID;
        bool Existe() const { return !Folio.isEmpty() || !UUID.isEmpty(); }
    };

    std::optional<TFacturaWeb> FacturaEnWeb(int IdPedido)
    {
        try {
            const soap::RespuestaLista<wsPedidos::clPedido> pedidos
                = wsPedidos::GetwsPedidosSoap().ObtenerPedido(IdPedido);
            if (!pedidos.Correcta()) {
                EscribirLogExcepciones("Ocurrió un error al consultar la venta en web"
                    + Procedimiento + TextoRedParaLog(pedidos.Mensaje()));
                return std::nullopt;
            }
            for (const wsPedidos::clPedido& pedido : pedidos) {
                const TFacturaWeb factura { pedido.FolioFactura.trimmed(),
                    pedido.UUIDFactura.trimmed() };
                if (factura.Existe())
                    return factura;
            }
            return TFacturaWeb {};
        } catch (const std::exception& e) {
            EscribirLogExcepciones(
                "Ocurrió un error al consultar la venta en web" + Procedimiento + MensajeDe(e));
            return std::nullopt;
        }
    }

    // The stamping request as it is sent, read on the main thread from the page and its state.
    struct TPeticionFactura {
        int IdPedido = 0;
        int IdEmpresa = 0;
        int IdTipoDocto = 0;
        int IdCliente = 0;
        int IdCiudad = 0;
        TFormularioFactura Forma;
        QString RFC;
        QString Correos;
        QString ClaveMetodoPago;
        QString ClaveFormaPago;
    };

    TPeticionFactura Peticion(const TFacturacionEnCurso& f, const TFormularioFactura& p,
        const QString& RFC, const QString& Correos)
    {
        const TEstadoFacturacion& e = f.EstadoFacturacion;
        const TVentaFacturar& v = f.VentaFacturar;
        return { v.IdPedido, v.IdEmpresa, v.IdTipoDocto, e.IdClienteFactura, e.IdCiudadFactura, p,
            RFC, Correos,
            ClaveDeLista(e.MetodosPago, p.MetodoPago,
                [](const EMetodoPagoSAT& m) { return m.c_MetodoPago; }),
            ClaveDeLista(
                e.FormasPago, p.FormaPago, [](const EFormaPagoSAT& f) { return f.c_FormaPago; }) };
    }

    EResultado Facturar(const TPeticionFactura& q)
    {
        const TFormularioFactura& p = q.Forma;
        return GetwsFacturacionTimbradoSoap().Facturar(QString::number(q.IdPedido), q.IdEmpresa,
            true, q.IdCliente, p.TextoMetodoPago, q.ClaveMetodoPago, q.ClaveFormaPago,
            p.TextoFormaPago, ReglasFacturacion::ClaveDeEntrada(p.TextoUsoCFDI), p.TextoUsoCFDI,
            p.Observaciones, q.IdTipoDocto, p.Nombre.trimmed(), q.RFC, q.Correos,
            ReglasFacturacion::ClaveDeEntrada(p.TextoRegimenFiscal), q.IdCiudad, p.Calle, p.NoExt,
            p.NoInt, p.Colonia, p.Municipio, p.CP, p.Referencia, false, {}, {}, {}, {}, {}, {}, {},
            {}, {});
    }

    // How one request ended on the worker: the web could not be read, already showed the
    // invoice, gave no answer to the request, or answered it.
    struct TRespuestaGenerar {
        enum class EFin { SinConsulta, YaFacturada, SinRespuesta, Respondida };
        EFin Fin = EFin::SinConsulta;
        EResultado Resultado;
        // The web's invoice: the one it already held, or the one it holds after a success.
        std::optional<TFacturaWeb> Web;
    };

    // The service calls of one request, off the main thread.
    TRespuestaGenerar Solicitar(const TPeticionFactura& q)
    {
        using EFin = TRespuestaGenerar::EFin;
        TRespuestaGenerar r;
        r.Web = FacturaEnWeb(q.IdPedido);
        if (!r.Web)
            return r;
        if (r.Web->Existe()) {
            r.Fin = EFin::YaFacturada;
            return r;
        }
        try {
            r.Resultado = Facturar(q);
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Ocurrió un error al generar la factura de la venta "
                + QString::number(q.IdPedido) + Procedimiento + MensajeDe(e));
            r.Fin = EFin::SinRespuesta;
            return r;
        }
        r.Fin = EFin::Respondida;
        r.Web = r.Resultado.Exito ? FacturaEnWeb(q.IdPedido) : std::nullopt;
        return r;
    }

    // The customer's copy of the stamped invoice, saved as a PDF (nothing goes to a printer),
    // with the folio and fiscal id the web gives it, in a file named by that folio that never
    // replaces another; the message names the file (the folder is the station's, never shown).
    QString CopiaImpresa(const TPeticionFactura& q, const std::optional<TFacturaWeb>& web)
    {
        const TFacturaWeb datos = web.value_or(TFacturaWeb {});
        const QString ruta
            = GuardarFacturaImpresa({ q.IdPedido, q.Forma, q.RFC, datos.Folio, datos.UUID });
        return ruta.isEmpty()
            ? QStringLiteral("No se pudo guardar la copia PDF de la factura para el cliente.")
            : "Copia PDF de la factura para el cliente guardada como: "
                + QFileInfo(ruta).fileName();
    }

    void Facturada(const TFacturacionEnCurso& f, const QString& mensaje, const QString& copia)
    {
        ShowMessage(mensaje.isEmpty() ? copia : mensaje + "\r\n\r\n" + copia);
        LNPedidos::MarcarPedidoComoFacturado(f.VentaFacturar.IdPedido);
        RegresarPantallaOrigenFactura();
    }

    // What the page shows once the worker is back.
    void MostrarFin(
        const TFacturacionEnCurso& f, const TPeticionFactura& q, const TRespuestaGenerar& r)
    {
        using EFin = TRespuestaGenerar::EFin;
        switch (r.Fin) {
        case EFin::SinConsulta:
            Pagina().HabilitarGenerar(true);
            return Mensaje(QStringLiteral("No se pudo consultar la venta en web; no se envió la "
                                          "factura. Intente de nuevo."));
        case EFin::YaFacturada:
            EscribirLogOperaciones("La venta " + QString::number(q.IdPedido)
                + " ya se encuentra facturada en web; se marcó como facturada");
            return Facturada(
                f, QStringLiteral("La venta ya se encuentra facturada."), CopiaImpresa(q, r.Web));
        case EFin::SinRespuesta:
            return Mensaje(QStringLiteral("No se recibió la respuesta del servicio de facturación; "
                                          "la factura pudo haberse generado. Regrese y abra de "
                                          "nuevo la venta para confirmarlo."));
        case EFin::Respondida:
            break;
        }
        const QString mensaje = ReglasFacturacion::MensajeConSaltos(
            r.Resultado.Info ? r.Resultado.Info->Mensaje : QString());
        if (r.Resultado.Exito)
            return Facturada(f, mensaje, CopiaImpresa(q, r.Web));
        Mensaje(mensaje);
    }

    // The end shown; while the page still holds the sale, the keyboard that the busy overlay
    // took goes back to its buttons.
    void Concluir(
        const TFacturacionEnCurso& f, const TPeticionFactura& q, const TRespuestaGenerar& r)
    {
        MostrarFin(f, q, r);
        if (f.VentaFacturar.IdPedido > 0)
            Pagina().EnfocarBotones();
    }

}

void spdbtnGenerarFacturaClick()
{
    const TFacturacionEnCurso* facturacion = Pagina().Facturacion;
    const TFormularioFactura forma = Pagina().Formulario();
    if (!facturacion || !forma.GenerarHabilitado)
        return;
    if (facturacion->EstadoFacturacion.RecargasRFC > 0)
        return Mensaje(QStringLiteral("Espere a que se carguen los regímenes y usos del RFC."));
    const QString falta = PrimeraFalta(facturacion->EstadoFacturacion, forma);
    if (!falta.isEmpty())
        return Mensaje(falta);
    const QString rfc = forma.RFC.trimmed().toUpper();
    if (!ReglasFacturacion::RFCConFormato(rfc))
        return Mensaje(ReglasFacturacion::MensajeFormatoRFC);
    const std::optional<QString> correos = ReglasFacturacion::CorreosLimpios(forma.Correo);
    if (!correos)
        return Mensaje(MensajeFormatoCorreo);
    // A return made while the page was open counts as one made before.
    const QString motivo = MotivoNoFacturable(
        LNPedidos::ObtenerPedidoPorIdPedidoWeb(facturacion->VentaFacturar.IdPedido));
    if (!motivo.isEmpty()) {
        Pagina().HabilitarGenerar(false);
        return Mensaje(motivo);
    }
    // The central side knows a stamping request only by the sale's web id: one request at most
    // until the page is opened again, and none when the web already shows the invoice. The
    // calls run on a worker that the busy overlay offers to cancel.
    Pagina().HabilitarGenerar(false);
    IniciarTrabajadorCancelable([q = Peticion(*facturacion, forma, rfc, *correos)] {
        const TRespuestaGenerar r = Solicitar(q);
        EjecutarEnHiloPrincipal([&] {
            if (const TFacturacionEnCurso* f = Pagina().Facturacion)
                Concluir(*f, q, r);
        });
    });
}

}
