/*
 * Turns the filled invoicing page into at most one stamping request per click and settles the sale
 * afterwards. The click checks the form, asks the web whether the sale is already invoiced, and
 * only then calls the service. An invoice found and one just stamped end in the same steps:
 * printed copy, message, sale marked, page left. The sale comes from VentaFacturar and the
 * catalogues from EstadoFacturacion, so both must stay unchanged until those steps are done.
 */
#include "printing/CDFacturacion.h"

#include "app/Logs.h"
#include "masterdata/FormaCliente.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/EstadoFacturacion.h"
#include "printing/FacturaImpresa.h"
#include "printing/GanchosPaginaFacturacion.h"
#include "printing/ReglasFacturacion.h"
#include "sales/LNPedidos.h"
#include "services/wsPedidos.h"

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
    QString PrimeraFalta(const TFormularioFactura& f)
    {
        const bool cfdi40 = EstadoFacturacion.CFDI40;
        if (cfdi40 && f.CP.trimmed().isEmpty())
            return QStringLiteral("Ingrese un código postal.");
        // Index 0 is refused like a negative one, in line with ClaveDeLista, which gives no key
        // for it.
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
        // In a list of 3, index 2 gives the key of lista[2], while 0, -1 and 3 give an empty
        // string.
        return i > 0 && std::size_t(i) < lista.size() ? de(lista[std::size_t(i)]) : QString();
    }

    // The invoice the web holds for the sale: its folio and fiscal id, both empty when it has
    // none; nullopt when the sale cannot be read.
    struct TFacturaWeb {
        QString Folio;
        QString UUID;
        bool Existe() const { return !Folio.isEmpty() || !UUID.isEmpty(); }
    };

    // An error status and an exception are both logged and give nullopt. Callers must keep that
    // apart from a sale read without an invoice, which gives an empty TFacturaWeb and lets the
    // stamping go on.
    std::optional<TFacturaWeb> FacturaEnWeb(int IdPedido)
    {
        try {
            const soap::RespuestaLista<wsPedidos::clPedido> pedidos
                = wsPedidos::GetwsPedidosSoap().ObtenerPedido(IdPedido);
            if (!pedidos.Correcta()) {
                EscribirLogExcepciones("Ocurrió un error al consultar la venta en web"
                    + Procedimiento + pedidos.Mensaje());
                return std::nullopt;
            }
            for (const wsPedidos::clPedido& pedido : pedidos) {
                // Trimmed so that a folio or fiscal id of only spaces does not count as an
                // invoice.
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

    // Method and form keys are looked up by combo index in the downloaded lists, whereas use and
    // regime keys come from the entry's text. The arguments go by position and many share a type,
    // so a swapped pair would still compile. Exceptions are left to the caller.
    EResultado Facturar(const TFormularioFactura& p, const QString& RFC, const QString& Correos)
    {
        const TEstadoFacturacion& e = EstadoFacturacion;
        return GetwsFacturacionTimbradoSoap().Facturar(QString::number(VentaFacturar.IdPedido),
            VentaFacturar.IdEmpresa, true, e.IdClienteFactura, p.TextoMetodoPago,
            ClaveDeLista(e.MetodosPago, p.MetodoPago,
                [](const EMetodoPagoSAT& m) { return m.c_MetodoPago; }),
            ClaveDeLista(
                e.FormasPago, p.FormaPago, [](const EFormaPagoSAT& f) { return f.c_FormaPago; }),
            p.TextoFormaPago, ReglasFacturacion::ClaveDeEntrada(p.TextoUsoCFDI), p.TextoUsoCFDI,
            p.Observaciones, VentaFacturar.IdTipoDocto, p.Nombre.trimmed(), RFC, Correos,
            ReglasFacturacion::ClaveDeEntrada(p.TextoRegimenFiscal), e.IdCiudadFactura, p.Calle,
            p.NoExt, p.NoInt, p.Colonia, p.Municipio, p.CP, p.Referencia, false, {}, {}, {}, {}, {},
            {}, {}, {}, {});
    }

    // The customer's printed copy of the stamped invoice, with the folio and fiscal id the web
    // gives it; its path follows the service's message.
    QString CopiaImpresa(
        const TFormularioFactura& forma, const QString& rfc, std::optional<TFacturaWeb> web)
    {
        // A fresh stamping passes nullopt, so its folio and fiscal id are asked for now; if that
        // query fails both stay empty and the copy is still attempted.
        if (!web)
            web = FacturaEnWeb(VentaFacturar.IdPedido);
        const TFacturaWeb datos = web.value_or(TFacturaWeb {});
        const QString ruta = GuardarFacturaImpresa(
            { VentaFacturar.IdPedido, forma, rfc, datos.Folio, datos.UUID });
        return ruta.isEmpty() ? QStringLiteral("No se pudo generar la factura impresa.")
                              : "Factura impresa para el cliente: " + ruta;
    }

    void Facturada(const QString& mensaje, const QString& copia)
    {
        ShowMessage(mensaje.isEmpty() ? copia : mensaje + "\r\n\r\n" + copia);
        // Marked before leaving the page, because the return resets the request and the sale's id
        // is still needed here.
        LNPedidos::MarcarPedidoComoFacturado(VentaFacturar.IdPedido);
        RegresarPantallaOrigenFactura();
    }

}

void spdbtnGenerarFacturaClick()
{
    // One snapshot serves the checks, the request and the printed copy, so all three see the same
    // values.
    const TFormularioFactura forma = Pagina().Formulario();
    if (!forma.GenerarHabilitado)
        return;
    const QString falta = PrimeraFalta(forma);
    if (!falta.isEmpty())
        return Mensaje(falta);
    const QString rfc = forma.RFC.trimmed().toUpper();
    if (!ReglasFacturacion::RFCConFormato(rfc))
        return Mensaje(ReglasFacturacion::MensajeFormatoRFC);
    const std::optional<QString> correos = ReglasFacturacion::CorreosLimpios(forma.Correo);
    if (!correos)
        return Mensaje(MensajeFormatoCorreo);
    // The central side knows a stamping request only by the sale's web id: one request at most
    // until the page is opened again, and none when the web already shows the invoice.
    Pagina().HabilitarGenerar(false);
    const std::optional<TFacturaWeb> enWeb = FacturaEnWeb(VentaFacturar.IdPedido);
    if (!enWeb) {
        // This click has sent nothing yet, so the user may try again.
        Pagina().HabilitarGenerar(true);
        return Mensaje(QStringLiteral("No se pudo consultar la venta en web; no se envió la "
                                      "factura. Intente de nuevo."));
    }
    if (enWeb->Existe()) {
        EscribirLogOperaciones("La venta " + QString::number(VentaFacturar.IdPedido)
            + " ya se encuentra facturada en web; se marcó como facturada");
        // CopiaImpresa, being an argument, runs before Facturada's body, and it reuses the data
        // just read instead of asking the web again.
        return Facturada(
            QStringLiteral("La venta ya se encuentra facturada."), CopiaImpresa(forma, rfc, enWeb));
    }
    EResultado resultado;
    try {
        resultado = Facturar(forma, rfc, *correos);
    } catch (const std::exception& e) {
        // The request may have reached the service before the exception, so "Generar" stays off: a
        // second one could stamp the sale twice.
        EscribirLogExcepciones("Ocurrió un error al generar la factura de la venta "
            + QString::number(VentaFacturar.IdPedido) + Procedimiento + MensajeDe(e));
        return Mensaje(QStringLiteral("No se recibió la respuesta del servicio de facturación; la "
                                      "factura pudo haberse generado. Regrese y abra de nuevo la "
                                      "venta para confirmarlo."));
    }
    // A reply without Info gives an empty message, and Facturada then shows only the line about
    // the copy.
    const QString mensaje
        = ReglasFacturacion::MensajeConSaltos(resultado.Info ? resultado.Info->Mensaje : QString());
    if (resultado.Exito)
        return Facturada(mensaje, CopiaImpresa(forma, rfc, std::nullopt));
    // A refusal also leaves "Generar" off; another attempt needs the page opened again.
    Mensaje(mensaje);
}

}
