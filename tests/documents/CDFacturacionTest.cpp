/*
 * Opens the invoicing page for a sale stored in a temporary database, with a fake central server
 * answering the services, and checks what the page shows, offers and sends. A test changes
 * database rows or server answers first, because Abrir() reads them and fills the widgets that are
 * checked afterwards. The fake server keeps the requests it receives, so tests search them by
 * operation name to check a parameter or that a call was not made. Two case tables cover the page
 * with missing data and the payment form picked from the sale's payments. The last test goes on to
 * stamp the invoice and checks the customer's copy.
 */
#include "printing/FacturacionPrueba.h"

#include "documents/FacturaImpresa.h"
#include "documents/GanchosPaginaFacturacion.h"

#include "services/wsConfiguracionCFDs.h"
#include "services/wsFacturacionTimbrado.h"
#include "support/Casos.h"

#include <QPlainTextEdit>

namespace {

using namespace wsFacturacionTimbrado;

class CDFacturacionTest : public FacturacionPrueba { };

TEST_F(CDFacturacionTest, AbreLaPaginaConLosDatosDelClienteYSusClaves)
{
    const TRespuesta r = Abrir();
    // Stops the test when opening fails and prints the returned message, since the widget checks
    // below mean nothing for a page that was not filled.
    ASSERT_EQ(0, r.IdRespuesta) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(Pagina(), ventana.TabControl1->currentWidget());
    EXPECT_EQ("ALE010101AB1", Pagina()->edtRFCReceptor->text());
    EXPECT_EQ("Monterrey, Nuevo León, México", Pagina()->edtCiudadClienteFactura->text());
    EXPECT_EQ("Entrega en tienda", Pagina()->memObservacionesEnc->toPlainText());
    EXPECT_EQ("Pago en una sola exhibición", Pagina()->cbMetodoPagoFactura->currentText());
    EXPECT_EQ("Transferencia electrónica", Pagina()->cbFormaPagoFactura->currentText());
    EXPECT_EQ(
        "601 - General de Ley Personas Morales", Pagina()->cbRegimenFiscalFactura->currentText());
    EXPECT_EQ("G03 - Gastos en general", Pagina()->cbUsoCFDIFactura->currentText());
    EXPECT_TRUE(Pagina()->spdbtnGenerarFactura->isEnabled());
    // Takes the first configuration request from the server's record. When there is none the
    // lambda returns an empty request, and the ASSERT_NE below ends the test before a null
    // parameter is dereferenced.
    const PeticionRecibida configuracion = [&] {
        for (const PeticionRecibida& p : central.Peticiones())
            if (p.operacion == u"ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc")
                return p;
        return PeticionRecibida();
    }();
    ASSERT_NE(nullptr, configuracion.Parametro("IdTipoDocumentoVelto"));
    EXPECT_EQ("1", configuracion.Parametro("IdTipoDocumentoVelto")->texto);
    EXPECT_EQ("5", configuracion.Parametro("IdTipoDocumento")->texto);
}

// The forms of the page when the configuration, the sale or the customer is missing.
struct CasoForma : CasoTabla {
    // Runs on the fixture's server and database before Abrir(), so the opening already meets the
    // missing data.
    std::function<void(FakeCentral&, BaseDatosTemporal&)> preparar;
    // Expected visibility of the alert: true for the two cases without a configuration, false for
    // a missing sale or customer, which are told through mensaje instead.
    bool alerta;
    // UTF-8 text, decoded with fromUtf8 before comparing; empty in the cases that show the alert.
    const char* mensaje;
};

// Only the id varies: with 0 the server does answer, but with a record that counts as no
// configuration.
wsConfiguracionCFDs::EWConfiguracionCFDs Configuracion(int id)
{
    wsConfiguracionCFDs::EWConfiguracionCFDs c;
    c.IdConfiguracionCFD = id;
    c.Version = "4.0";
    return c;
}

const CasoForma CasosForma[] = {
    { { "SinConfiguracion" },
        [](FakeCentral& c, BaseDatosTemporal&) {
            c.Responder("wsConfiguracionCFDs.asmx", "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc",
                Configuracion(0));
        },
        true, "" },
    { { "ConfiguracionAusente" },
        [](FakeCentral& c, BaseDatosTemporal&) {
            // A well-formed envelope with an empty body: the call gets through but carries no
            // result. The page must take the same form as for a configuration with id 0.
            c.ResponderXml("wsConfiguracionCFDs.asmx",
                "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc",
                "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/"
                "soap/envelope/\"><soap:Body/></soap:Envelope>");
        },
        true, "" },
    { { "SinVenta" },
        [](FakeCentral&, BaseDatosTemporal& bd) { bd.Ejecutar("DELETE FROM IdsPedidos"); }, false,
        "No se pudieron cargar los datos del pedido." },
    { { "SinCliente" },
        [](FakeCentral&, BaseDatosTemporal& bd) { bd.Ejecutar("DELETE FROM IdsClientes"); }, false,
        "No se pudieron cargar los datos del cliente." },
};

class FormasFacturacionTest : public FacturacionPrueba,
                              public testing::WithParamInterface<CasoForma> { };

// Follows one page through its reduced form and back: opened with data missing it offers just the
// way out, and leaving it must bring the hidden blocks, the button text and the alert back to
// normal, because the same widget serves the next sale.
TEST_P(FormasFacturacionTest, DejaSoloRegresarYLoRestauraAlSalir)
{
    GetParam().preparar(central, bd);
    // Missing data is not a failed opening: the result is still 0 and the page explains the
    // problem itself.
    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_EQ(GetParam().alerta, Pagina()->recAlertaFacturacion->isVisible());
    EXPECT_EQ(QString::fromUtf8(GetParam().mensaje), Mensaje());
    for (QWidget* bloque : Pagina()->Bloques())
        EXPECT_FALSE(bloque->isVisible()) << bloque->objectName().toStdString();
    EXPECT_EQ("Regresar", Pagina()->spdbtnCancelarFactura->text());
    Pagina()->spdbtnCancelarFactura->click();
    EXPECT_EQ(static_cast<QWidget*>(ventana.tbitemBusquedaArticulos), Pestana());
    // Shows the page again without calling Abrir(), so what is checked is the state left on
    // leaving. The tab has to be current because isVisible() is false for a child of a hidden
    // page, even if the child itself was never hidden.
    ventana.TabControl1->setCurrentWidget(Pagina());
    for (QWidget* bloque : Pagina()->Bloques())
        EXPECT_TRUE(bloque->isVisible()) << bloque->objectName().toStdString();
    EXPECT_FALSE(Pagina()->recAlertaFacturacion->isVisible());
    EXPECT_EQ("Cancelar", Pagina()->spdbtnCancelarFactura->text());
}

INSTANTIATE_TEST_SUITE_P(Casos, FormasFacturacionTest, testing::ValuesIn(CasosForma), NombreCaso);

TEST_F(CDFacturacionTest, SinTipoDeDocumentoPideLaConfiguracionConCero)
{
    // The SOAP fault hits just the document type lookup; the opening goes on and asks for the
    // configuration with type 0.
    central.Fallar("wsTiposDocumento.asmx", "ObtenerTipoDocumentoPorDescripcion", Fallo::FalloSoap);
    ASSERT_EQ(0, Abrir().IdRespuesta);
    QStringList tipos;
    for (const PeticionRecibida& p : central.Peticiones()) {
        if (p.operacion == u"ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc") {
            tipos.append(p.Parametro("IdTipoDocumento")->texto);
        }
    }
    // Comparing the whole list checks two things at once: the configuration was requested exactly
    // once, and with "0".
    EXPECT_EQ(QStringList { "0" }, tipos);
    EXPECT_EQ(Pagina(), ventana.TabControl1->currentWidget());
}

TEST_F(CDFacturacionTest, ClienteBloqueadoApagaGenerar)
{
    // The third value, the text "True", is what marks the customer as blocked. The page still
    // opens with result 0, but its generate button is off.
    central.Responder("wsFacturacionTimbrado.asmx",
        "ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente", respuesta { 0, "", "True" });
    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_FALSE(Pagina()->spdbtnGenerarFactura->isEnabled());
}

TEST_F(CDFacturacionTest, BloqueoSinRespuestaEsUnaCargaFallida)
{
    // Unlike the empty configuration answer, which still opens a reduced page, an empty answer
    // about the block makes the whole load fail with -1 and the page is not shown.
    central.ResponderXml("wsFacturacionTimbrado.asmx",
        "ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente",
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
        "envelope/\"><soap:Body/></soap:Envelope>");
    const TRespuesta r = Abrir();
    EXPECT_EQ(-1, r.IdRespuesta);
    EXPECT_EQ("Ocurrio un error al cargar la informacion.", r.MensajeRespuesta);
    EXPECT_NE(Pagina(), ventana.TabControl1->currentWidget());
}

TEST_F(CDFacturacionTest, SinInternetNoAbreNiLlamaAlServicio)
{
    // Aims the connectivity check at a local port where nothing should be listening, so the check
    // fails although the fake server is there to record calls. It must come before Abrir().
    EstablecerDestinoInternet("127.0.0.1", 1);
    const TRespuesta r = Abrir();
    EXPECT_EQ("No se cuenta con internet para realizar esta acción.", r.MensajeRespuesta);
    EXPECT_EQ(QStringList(), Operaciones());
}

TEST_F(CDFacturacionTest, IdWebCeroSeRechazaSinMarcarNada)
{
    // Gives the stored sale the same web id 0 that is passed to Abrir, so the refusal is about the
    // id and not about a sale that cannot be found.
    bd.Ejecutar("UPDATE IdsPedidos SET IDPedido = 0, Enviado = 0");
    const TRespuesta r = Abrir(0);
    EXPECT_EQ(-1, r.IdRespuesta);
    EXPECT_EQ("Ocurrio un error al validar venta para facturar.", r.MensajeRespuesta);
    // The sale keeps its status, and the two counts below show that the refusal comes before the
    // document type and the configuration are requested.
    EXPECT_EQ("2", Estatus());
    EXPECT_EQ(0, Solicitudes("ObtenerTipoDocumentoPorDescripcion"));
    EXPECT_EQ(0, Solicitudes("ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc"));
}

TEST_F(CDFacturacionTest, ListaLasLineasQueNoSePuedenFacturar)
{
    // Leaves ClaveUnidadSAT out, so this product lacks its unit key; the package below has the
    // unit key but an empty product key.
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Descripcion, IdEmpresa, "
                "ClaveProdServSAT) VALUES (12, 12, 'Clavos', 1, '31161700')");
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, ClaveProdServSAT, "
                "ClaveUnidadSAT) VALUES (40, 'PAQ-40', '', 'H87')");
    // One line can give several messages: this one lacks the unit key and has price 0, so it
    // accounts for the first two texts expected below.
    Linea(12, 0, 0);
    Linea(0, 40, 50);
    // One cent is enough to pass the price check, so this line adds no message.
    Linea(11, 0, 0.01);
    ASSERT_EQ(0, Abrir().IdRespuesta);
    // The comparison is exact, including the order of the messages, the double space after
    // "Clavos:" and the space that ends the last one.
    EXPECT_EQ(QStringList({ "Venta: A-1 - Clavos:  Sin Clave Unidad SAT",
                  "Venta: A-1 - Clavos: no puede facturarse con precio de $0.00",
                  "Venta: A-1 - PAQ-40: Sin Clave Prod/Serv SAT " }),
        Pagina()->memProductosFactura->toPlainText().split('\n'));
    EXPECT_TRUE(Pagina()->layProductosFactura->isVisible());
    EXPECT_FALSE(Pagina()->spdbtnGenerarFactura->isEnabled());
}

}

namespace {

// The payments of sale A-1 and the form the page offers first: the SAT key of the register's
// form that paid most of the sale, cash counted net of its change; without payments, the
// customer's own form.
struct PagoVenta {
    const char* forma;
    double importe;
    // Change given back, subtracted from importe before the forms are compared.
    double cambio;
};

struct CasoFormaVenta : CasoTabla {
    std::vector<PagoVenta> pagos;
    const char* forma;
};

// The second case tells net from gross: by the amounts handed over cash would win, 200 against 60,
// but net of change it pays 40 and the debit card wins.
const CasoFormaVenta CasosFormaVenta[] = {
    { { "TarjetaDeCredito" }, { { "Tarjeta de crédito", 100, 0 } }, "Tarjeta de crédito" },
    // 200 handed in cash with 160 of change pays 40; the debit card pays the other 60.
    { { "DebitoPagaMasQueElEfectivoNeto" },
        { { "Efectivo", 200, 160 }, { "Tarjeta de débito", 60, 0 } }, "Tarjeta de débito" },
    { { "SoloEfectivo" }, { { "Efectivo", 100, 0 } }, "Efectivo" },
    { { "SinPagosLaDelCliente" }, {}, "Transferencia electrónica" },
};

class FormaPagoVentaTest : public FacturacionPrueba,
                           public testing::WithParamInterface<CasoFormaVenta> { };

TEST_P(FormaPagoVentaTest, LaFormaDePagoEsLaDeLaVenta)
{
    // The payments below carry no form id, so the text in TipoPago has to equal FormaPago here for
    // a payment to reach its ClaveSAT.
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                "NombreCaja, FormaPago, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', '01'), "
                "(2, 1, 4, 'Caja 1', 'Tarjeta de crédito', '04'), (3, 1, 5, 'Caja 1', 'Tarjeta de "
                "débito', '28')");
    // Without payments nothing is inserted and the customer's form applies. QString::arg writes
    // the amounts with a decimal point whatever the locale, as SQL needs.
    for (const PagoVenta& pago : GetParam().pagos)
        bd.Ejecutar(QStringLiteral("INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, "
                                   "Referencia, TipoPago, ImporteMovimiento, CambioVenta, "
                                   "IdAlmacen) VALUES ('A', 1, 'PAGO', '%1', %2, %3, 1)")
                        .arg(QString::fromUtf8(pago.forma))
                        .arg(pago.importe)
                        .arg(pago.cambio));

    ASSERT_EQ(0, Abrir().IdRespuesta);

    EXPECT_EQ(QString::fromUtf8(GetParam().forma), Pagina()->cbFormaPagoFactura->currentText());
}

INSTANTIATE_TEST_SUITE_P(Casos, FormaPagoVentaTest, testing::ValuesIn(CasosFormaVenta), NombreCaso);

}

namespace {

// A sale of one "Martillo" at 100.00 plus 16 % IVA paid by credit card: the page offers the card
// form, the customer's copy carries it with the item and totals, and stamping writes it as a PDF.
TEST_F(CDFacturacionTest, VentaConTarjetaSeFacturaConSuFormaYSeEntregaImpresa)
{
    bd.Ejecutar("UPDATE IdsPedidos SET ClaveMoneda = 'MXN' WHERE ID = 1");
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET SubTotal = 100, Total = 116 WHERE IDPEd = 1");
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                "NombreCaja, FormaPago, ClaveSAT) VALUES (2, 1, 4, 'Caja 1', 'Tarjeta de "
                "crédito', '04')");
    bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, Referencia, TipoPago, "
                "ImporteMovimiento, IdAlmacen, ReferenciaFormaPago) VALUES ('A', 1, 'PAGO', "
                "'Tarjeta de crédito', 116, 1, '004512')");

    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_EQ("Tarjeta de crédito", Pagina()->cbFormaPagoFactura->currentText());

    // Builds the copy from the form as the page holds it now, with folio and UUID given by hand,
    // so its text is checked before anything is stamped.
    const std::optional<TComprobanteFactura> copia = ComprobanteFacturaTimbrada(
        { 9001, GanchosPaginaFacturacion().Formulario(), "ALE010101AB1", "F-1", "UUID-1" });
    ASSERT_TRUE(copia.has_value());
    QStringList lineas;
    // simplified() trims each line and reduces runs of spaces to one, so the expected texts do not
    // depend on column widths.
    for (const QString& linea : LineasComprobanteFactura(*copia))
        lineas.append(linea.simplified());
    for (const char* esperada :
        { "Folio: F-1", "Folio fiscal (UUID): UUID-1", "Venta: A-1", "Nombre: Abarrotes La Esquina",
            "RFC: ALE010101AB1", "Uso CFDI: G03 - Gastos en general",
            "Método de pago: Pago en una sola exhibición", "Forma de pago: Tarjeta de crédito",
            // 1 x 100.00 = 100.00 before the tax; 100.00 + 16.00 = 116.00.
            "1 27111600 Martillo $ 100.00 $ 100.00", "Sub-Total: $ 100.00",
            "Impuestos trasladados: $ 16.00", "Total MXN: $ 116.00" })
        EXPECT_TRUE(lineas.contains(QString::fromUtf8(esperada)))
            << esperada << "\n"
            << lineas.join("\n").toStdString();

    Generar();
    ASSERT_EQ(1, mensajes.Textos().size());
    EXPECT_TRUE(mensajes.Textos().front().endsWith(
        "Copia PDF de la factura para el cliente guardada como: Factura-F-1.pdf"))
        << mensajes.Textos().front().toStdString();
    // The request carries the SAT key of the register's form, not the text shown in the combo box.
    // If no "Facturar" request was sent, the empty string fails the comparison.
    EXPECT_EQ("04", [&] {
        for (const PeticionRecibida& p : central.Peticiones())
            if (p.operacion == u"Facturar")
                return p.Parametro("ClaveFormaPago")->texto;
        return QString();
    }());
}

}
