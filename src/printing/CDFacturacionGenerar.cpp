#include "printing/CDFacturacion.h"

#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "masterdata/FormaCliente.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/EstadoFacturacion.h"
#include "printing/PaginaFacturacion.h"
#include "printing/ReglasFacturacion.h"
#include "sales/LNPedidos.h"
#include "services/wsPedidos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace CDFacturacion {

namespace {

    using namespace wsFacturacionTimbrado;

    const QString Procedimiento = QStringLiteral(" LNFacturacion.spdbtnGenerarFacturaClick: ");

    TPaginaFacturacion* Pagina()
    {
        return frmTovanel->tbiFacturacion;
    }

    void Mensaje(const QString& texto)
    {
        Pagina()->lblMensajeFacturacion->setText(texto);
        Pagina()->lblMensajeFacturacion->show();
    }

    // The first complaint of the five checks, empty when the page may be sent.
    QString PrimeraFalta()
    {
        const TPaginaFacturacion* p = Pagina();
        const bool cfdi40 = EstadoFacturacion.CFDI40;
        if (cfdi40 && p->edtCPClienteFactura->text().trimmed().isEmpty())
            return QStringLiteral("Ingrese un código postal.");
        if (p->cbFormaPagoFactura->currentIndex() <= 0)
            return QStringLiteral("Seleccione una forma de pago.");
        if (p->cbMetodoPagoFactura->currentIndex() <= 0)
            return QStringLiteral("Seleccione un método de pago.");
        if (cfdi40 && p->cbRegimenFiscalFactura->currentIndex() <= 0)
            return QStringLiteral("Seleccione el regimen fiscal.");
        if (p->cbUsoCFDIFactura->currentIndex() <= 0)
            return QStringLiteral("Seleccione un uso cfdi.");
        return {};
    }

    // The key of the entry at the combo's index, read from the list the combo was filled from.
    template <class T, class Clave>
    QString ClaveDeLista(const soap::RespuestaLista<T>& lista, const QComboBox* combo, Clave de)
    {
        const int i = combo->currentIndex();
        return i > 0 && std::size_t(i) < lista.size() ? de(lista[std::size_t(i)]) : QString();
    }

    // Whether the web already holds an invoice for the sale; nullopt when the sale cannot be read.
    std::optional<bool> FacturadaEnWeb(int IdPedido)
    {
        try {
            const soap::RespuestaLista<wsPedidos::clPedido> pedidos
                = wsPedidos::GetwsPedidosSoap().ObtenerPedido(IdPedido);
            if (!pedidos.Correcta()) {
                EscribirLogExcepciones("Ocurrió un error al consultar la venta en web"
                    + Procedimiento + pedidos.Mensaje());
                return std::nullopt;
            }
            for (const wsPedidos::clPedido& pedido : pedidos)
                if (!pedido.UUIDFactura.trimmed().isEmpty()
                    || !pedido.FolioFactura.trimmed().isEmpty())
                    return true;
            return false;
        } catch (const std::exception& e) {
            EscribirLogExcepciones(
                "Ocurrió un error al consultar la venta en web" + Procedimiento + MensajeDe(e));
            return std::nullopt;
        }
    }

    EResultado Facturar(const QString& RFC, const QString& Correos)
    {
        const TPaginaFacturacion* p = Pagina();
        const TEstadoFacturacion& e = EstadoFacturacion;
        const QString uso = p->cbUsoCFDIFactura->currentText();
        return GetwsFacturacionTimbradoSoap().Facturar(QString::number(VentaFacturar.IdPedido),
            VentaFacturar.IdEmpresa, true, e.IdClienteFactura,
            p->cbMetodoPagoFactura->currentText(),
            ClaveDeLista(e.MetodosPago, p->cbMetodoPagoFactura,
                [](const EMetodoPagoSAT& m) { return m.c_MetodoPago; }),
            ClaveDeLista(e.FormasPago, p->cbFormaPagoFactura,
                [](const EFormaPagoSAT& f) { return f.c_FormaPago; }),
            p->cbFormaPagoFactura->currentText(), ReglasFacturacion::ClaveDeEntrada(uso), uso,
            p->memObservacionesEnc->toPlainText(), VentaFacturar.IdTipoDocto,
            p->edtNombreReceptor->text().trimmed(), RFC, Correos,
            ReglasFacturacion::ClaveDeEntrada(p->cbRegimenFiscalFactura->currentText()),
            e.IdCiudadFactura, p->edtCalleClienteFactura->text(), p->edtNoExtClienteFactura->text(),
            p->edtNoIntClienteFactura->text(), p->edtColoniaClienteFactura->text(),
            p->edtMunicipioClienteFactura->text(), p->edtCPClienteFactura->text(),
            p->edtReferenciaDomicilioClienteFactura->text(), false, {}, {}, {}, {}, {}, {}, {}, {},
            {});
    }

    void Facturada(const QString& mensaje)
    {
        if (!mensaje.isEmpty())
            ShowMessage(mensaje);
        LNPedidos::MarcarPedidoComoFacturado(VentaFacturar.IdPedido);
        RegresarPantallaOrigenFactura();
    }

}

void spdbtnGenerarFacturaClick()
{
    QPushButton* generar = Pagina()->spdbtnGenerarFactura;
    if (!generar->isEnabled())
        return;
    const QString falta = PrimeraFalta();
    if (!falta.isEmpty())
        return Mensaje(falta);
    const QString rfc = Pagina()->edtRFCReceptor->text().trimmed().toUpper();
    if (!ReglasFacturacion::RFCConFormato(rfc))
        return Mensaje(ReglasFacturacion::MensajeFormatoRFC);
    const std::optional<QString> correos
        = ReglasFacturacion::CorreosLimpios(Pagina()->edtCorreoReceptor->text());
    if (!correos)
        return Mensaje(MensajeFormatoCorreo);
    // The central side knows a stamping request only by the sale's web id: one request at most
    // until the page is opened again, and none when the web already shows the invoice.
    generar->setEnabled(false);
    const std::optional<bool> facturada = FacturadaEnWeb(VentaFacturar.IdPedido);
    if (!facturada) {
        generar->setEnabled(true);
        return Mensaje(QStringLiteral("No se pudo consultar la venta en web; no se envió la "
                                      "factura. Intente de nuevo."));
    }
    if (*facturada) {
        EscribirLogOperaciones("La venta " + QString::number(VentaFacturar.IdPedido)
            + " ya se encuentra facturada en web; se marcó como facturada");
        return Facturada(QStringLiteral("La venta ya se encuentra facturada."));
    }
    EResultado resultado;
    try {
        resultado = Facturar(rfc, *correos);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al generar la factura de la venta "
            + QString::number(VentaFacturar.IdPedido) + Procedimiento + MensajeDe(e));
        return Mensaje(QStringLiteral("No se recibió la respuesta del servicio de facturación; la "
                                      "factura pudo haberse generado. Regrese y abra de nuevo la "
                                      "venta para confirmarlo."));
    }
    const QString mensaje
        = ReglasFacturacion::MensajeConSaltos(resultado.Info ? resultado.Info->Mensaje : QString());
    if (resultado.Exito)
        return Facturada(mensaje);
    Mensaje(mensaje);
}

}
