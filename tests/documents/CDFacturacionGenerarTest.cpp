/*
 * Tests generating an invoice from the invoicing page, against a simulated office that records
 * requests and keeps the invoices it stamps. The fixture opens the page on a paid sale; each test
 * then spoils a field, scripts the service's answer or changes the stored status, presses the
 * generate button and checks the message, the requests sent and the sale's status. The rule behind
 * most of them is that a sale is stamped at most once, even when the reply is lost, the wait is
 * cancelled or the button is pressed repeatedly. Status "2" is a paid sale and "4" an invoiced
 * one.
 */
#include "printing/FacturacionPrueba.h"

#include "documents/FacturaImpresa.h"
#include "support/Casos.h"
#include "support/PermisosArchivo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

// Starts every test with the page already open on the sale. Tests that must change the sale before
// the page opens use FacturacionPrueba directly.
class GenerarFacturaTest : public FacturacionPrueba {
protected:
    void SetUp() override
    {
        FacturacionPrueba::SetUp();
        ASSERT_EQ(0, Abrir().IdRespuesta);
    }

    // Searches from the newest request back and returns null when none was an invoice. The result
    // points into the member peticiones, so it is valid only until the next call replaces that
    // list.
    const PeticionRecibida* UltimaFactura()
    {
        peticiones = central.Peticiones();
        for (auto p = peticiones.rbegin(); p != peticiones.rend(); ++p)
            if (p->operacion == u"Facturar")
                return &*p;
        return nullptr;
    }

    // Owns the requests UltimaFactura points into; a local list there would leave the returned
    // pointer dangling.
    std::vector<PeticionRecibida> peticiones;
};

// Each row spoils the page one way; the first complaint shows and nothing is sent.
struct CasoRevision : CasoTabla {
    std::function<void(TPaginaFacturacion*)> cambiar;
    const char* mensaje;
};

// The page starts out valid, so each row's change is the only fault. The first row makes three
// faults at once to fix the order of the checks: the postal code is reported before the lists.
// Entry 0 of a list counts as nothing chosen, while the regime is cleared with -1. The RFC row has
// 13 characters, a valid length, so it is the pattern that fails; the mail row has a good first
// address and an incomplete second one.
const CasoRevision CasosRevision[] = {
    { { "CodigoPostalAntesQueLosCombos" },
        [](TPaginaFacturacion* p) {
            p->edtCPClienteFactura->setText("  ");
            p->cbFormaPagoFactura->setCurrentIndex(0);
            p->cbUsoCFDIFactura->setCurrentIndex(0);
        },
        "Ingrese un código postal." },
    { { "FormaDePago" }, [](TPaginaFacturacion* p) { p->cbFormaPagoFactura->setCurrentIndex(0); },
        "Seleccione una forma de pago." },
    { { "MetodoDePago" }, [](TPaginaFacturacion* p) { p->cbMetodoPagoFactura->setCurrentIndex(0); },
        "Seleccione un método de pago." },
    { { "Regimen" }, [](TPaginaFacturacion* p) { p->cbRegimenFiscalFactura->setCurrentIndex(-1); },
        "Seleccione el regimen fiscal." },
    { { "Uso" }, [](TPaginaFacturacion* p) { p->cbUsoCFDIFactura->setCurrentIndex(0); },
        "Seleccione un uso cfdi." },
    { { "RFCSinFormato" },
        [](TPaginaFacturacion* p) { p->edtRFCReceptor->setText("1234567890123"); },
        "El RFC debe tener el siguiente formato: XAXX010101000" },
    { { "CorreoIncompleto" },
        [](TPaginaFacturacion* p) { p->edtCorreoReceptor->setText("luis@correo.mx; ana@"); },
        "El Correo Contacto debe tener el siguiente formato: cliente@dominio.com" },
};

class RevisionFacturaTest : public GenerarFacturaTest,
                            public testing::WithParamInterface<CasoRevision> { };

TEST_P(RevisionFacturaTest, MuestraLaPrimeraFaltaYNoEnvia)
{
    GetParam().cambiar(Pagina());
    Generar();
    EXPECT_EQ(QString::fromUtf8(GetParam().mensaje), Mensaje());
    EXPECT_TRUE(Pagina()->lblMensajeFacturacion->isVisible());
    EXPECT_EQ(0, Solicitudes("Facturar"));
    // The sale is not even read from the office: the page is checked before any request goes out.
    EXPECT_EQ(0, Solicitudes("ObtenerPedido"));
    // The button stays enabled so that the cashier can correct the field and try again, unlike
    // after a rejection by the service.
    EXPECT_TRUE(Pagina()->spdbtnGenerarFactura->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Casos, RevisionFacturaTest, testing::ValuesIn(CasosRevision), NombreCaso);

TEST_F(GenerarFacturaTest, EnviaLasClavesDeLasListasYLosDatosLimpios)
{
    // Typed with spaces, in lower case and with a trailing semicolon; the request must carry the
    // RFC trimmed and in capitals, and the two addresses joined by a bare semicolon with no empty
    // one at the end.
    Pagina()->edtRFCReceptor->setText(" ale010101ab1 ");
    Pagina()->edtCorreoReceptor->setText("ana@correo.mx; luis@correo.mx;");
    Generar();
    const PeticionRecibida* p = UltimaFactura();
    ASSERT_NE(nullptr, p);
    const std::pair<const char*, const char*> esperados[] = {
        { "IdPedidos", "9001" },
        { "IdEmpresa", "1" },
        { "ModificarDatosFacturacionCte", "true" },
        { "IdCliente", "7" },
        { "MetodoPago", "Pago en una sola exhibición" },
        { "ClaveMetodoPago", "PUE" },
        { "ClaveFormaPago", "03" },
        { "DescripcionFormaPago", "Transferencia electrónica" },
        { "ClaveUsoCFDI", "G03" },
        { "DescripcionUsoCFDI", "G03 - Gastos en general" },
        { "observacionesEnc", "Entrega en tienda" },
        { "IdTipoDocumento", "5" },
        { "RFC", "ALE010101AB1" },
        { "CorreoContacto", "ana@correo.mx;luis@correo.mx" },
        { "ClaveRegimenFiscal", "601" },
        { "IdCiudad", "19" },
        { "CodigoPostal", "64000" },
        { "ComplementoSPC", "false" },
    };
    for (const auto& [nombre, texto] : esperados) {
        SCOPED_TRACE(nombre);
        // Stops at a missing parameter, since the next line dereferences it.
        ASSERT_NE(nullptr, p->Parametro(nombre));
        EXPECT_EQ(QString::fromUtf8(texto), p->Parametro(nombre)->texto);
    }
}

TEST_F(GenerarFacturaTest, ExitoMuestraElMensajeEnLineasYMarcaLaVenta)
{
    Generar();
    ASSERT_EQ(1, int(facturas->Facturas().size()));
    const FacturaCentral f = facturas->Facturas().front();
    ASSERT_EQ(1, mensajes.Textos().size());
    // A blank line separates the invoice data from the note about the PDF copy, so a correct
    // message splits into exactly two parts.
    const QStringList partes = mensajes.Textos().front().split("\r\n\r\n");
    ASSERT_EQ(2, partes.size()) << mensajes.Textos().front().toStdString();
    EXPECT_EQ(
        "Factura generada correctamente.\r\nFolio: " + f.folio + "\r\nUUID: " + f.uuid, partes[0]);
    // The customer's copy: a PDF named by the invoice's folio, in "Facturas" beside the
    // database; the message names the file, not the station's folders.
    EXPECT_EQ("Copia PDF de la factura para el cliente guardada como: Factura-F-1.pdf", partes[1]);
    QFile pdf(CarpetaFacturasImpresas() + "/Factura-F-1.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, which tells a real document from an empty or
    // partial file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ("4", Estatus());
    // After a success the window leaves the invoicing page for the article search, and the page's
    // fields are cleared so that the next customer does not inherit them. The cast gives both
    // sides the same pointer type.
    EXPECT_EQ(static_cast<QWidget*>(ventana.tbitemBusquedaArticulos), Pestana());
    EXPECT_TRUE(Pagina()->edtRFCReceptor->text().isEmpty());
}

TEST_F(GenerarFacturaTest, RechazoMuestraElTextoYApagaGenerarHastaReabrir)
{
    wsFacturacionTimbrado::EResultado rechazo;
    // Info has to be given a value before its message can be set through it.
    rechazo.Info = wsFacturacionTimbrado::InfoEntidad();
    rechazo.Info->Mensaje = "RFC no registrado<br/>Verifique";
    central.Responder("wsFacturacionTimbrado.asmx", "Facturar", rechazo);
    Generar();
    // The service's HTML line break must reach the cashier as a plain line break.
    EXPECT_EQ("RFC no registrado\r\nVerifique", Mensaje());
    EXPECT_FALSE(Pagina()->spdbtnGenerarFactura->isEnabled());
    // Pressing again after the rejection sends nothing, so the count stays at one. The sale keeps
    // status 2, and reopening the page enables the button again.
    Generar();
    EXPECT_EQ(1, Solicitudes("Facturar"));
    EXPECT_EQ("2", Estatus());
    CDFacturacion::RegresarPantallaOrigenFactura();
    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_TRUE(Pagina()->spdbtnGenerarFactura->isEnabled());
}

TEST_F(GenerarFacturaTest, RespuestaPerdidaEsDesconocidaYNoSeFacturaDosVeces)
{
    // The office does its work and only the reply is lost: it holds one invoice while the station
    // still has the sale as paid. The outcome is therefore reported as unknown, not as a failure.
    central.PerderRespuestas("wsFacturacionTimbrado.asmx", "Facturar");
    Generar();
    EXPECT_TRUE(Mensaje().startsWith("No se recibió la respuesta del servicio de facturación"))
        << Mensaje().toStdString();
    EXPECT_FALSE(Pagina()->spdbtnGenerarFactura->isEnabled());
    EXPECT_EQ("2", Estatus());
    ASSERT_EQ(1, int(facturas->Facturas().size()));
    CDFacturacion::RegresarPantallaOrigenFactura();
    ASSERT_EQ(0, Abrir().IdRespuesta);
    // The second attempt finds the invoice at the office, so it sends no new stamping request; it
    // marks the sale as invoiced and still saves the PDF copy.
    Generar();
    EXPECT_EQ(1, Solicitudes("Facturar"));
    EXPECT_EQ(1, int(facturas->Facturas().size()));
    EXPECT_EQ("4", Estatus());
    ASSERT_EQ(1, mensajes.Textos().size());
    EXPECT_EQ("La venta ya se encuentra facturada.\r\n\r\nCopia PDF de la factura para el cliente "
              "guardada como: Factura-F-1.pdf",
        mensajes.Textos().front());
}

TEST_F(GenerarFacturaTest, LecturaFallidaNoEnviaNada)
{
    // The office's copy of the sale is what reveals an earlier invoice. When it cannot be read,
    // stamping could duplicate one, so nothing is sent and the sale stays paid.
    central.Fallar("wsPedidos.asmx", "ObtenerPedido", Fallo::Http500);
    Generar();
    EXPECT_EQ(0, Solicitudes("Facturar"));
    EXPECT_EQ("2", Estatus());
    EXPECT_FALSE(Mensaje().isEmpty());
}

TEST_F(GenerarFacturaTest, DobleClicEnviaUnaSolicitud)
{
    wsFacturacionTimbrado::EResultado rechazo;
    central.Responder("wsFacturacionTimbrado.asmx", "Facturar", rechazo);
    // This bare click starts the work and returns at once, so the next press comes while the first
    // may still be in progress. The scripted answer has no Info, hence the empty message at the
    // end.
    Pagina()->spdbtnGenerarFactura->click();
    Generar();
    Generar();
    EXPECT_EQ(1, Solicitudes("Facturar"));
    EXPECT_EQ("", Mensaje());
}

// A stamping service that takes its time: the click returns at once, the window keeps handling
// events under the busy overlay, and its "Cancelar" ends the wait as a reply never received.
class FacturaLentaTest : public GenerarFacturaTest {
protected:
    // "Generar" clicked, and events handled until the stamping request reaches the service.
    void GenerarHastaLaSolicitud()
    {
        // The reply is held for a minute, longer than the 30 second limits used in these tests, so
        // none of them can pass just by waiting for it.
        central.DemorarRespuestas("wsFacturacionTimbrado.asmx", "Facturar", 60000);
        Pagina()->spdbtnGenerarFactura->click();
        // Queued after the click, so it runs only if the loop below handles events. Had the click
        // blocked until the request was made, the count would already be 1, the loop would be
        // skipped and the flag would stay false.
        QTimer::singleShot(0, [this] { atendido = true; });
        const QDeadlineTimer limite(30000);
        while (Solicitudes("Facturar") == 0 && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    bool atendido = false;
};

TEST_F(FacturaLentaTest, NoCongelaLaVentanaYSeCancela)
{
    GenerarHastaLaSolicitud();
    ASSERT_EQ(1, Solicitudes("Facturar"));
    EXPECT_TRUE(atendido);
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isVisible());
    ASSERT_TRUE(ventana.btnCancelarProgressDlg->isVisible());
    ventana.btnCancelarProgressDlg->click();
    // The reply would come after a minute; the cancelled call ends within about a second.
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_FALSE(ventana.btnCancelarProgressDlg->isVisible());
    // A cancelled wait gives the same message as a lost reply, because the request had already
    // reached the service and may have been stamped. The button is disabled for the same reason.
    EXPECT_TRUE(Mensaje().startsWith("No se recibió la respuesta del servicio de facturación"))
        << Mensaje().toStdString();
    EXPECT_FALSE(Pagina()->spdbtnGenerarFactura->isEnabled());
    EXPECT_EQ("2", Estatus());
}

// Other workers show the overlay without "Cancelar", and a cancel ends with its worker: the
// page opened again reaches the service and finds the invoice the cancelled request made.
TEST_F(FacturaLentaTest, CancelarSoloDuranteLaSolicitud)
{
    // A worker unrelated to invoicing: it shows the busy overlay but must not offer to cancel.
    IniciarTrabajador([] { QThread::msleep(50); });
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_FALSE(ventana.btnCancelarProgressDlg->isVisible());
    ASSERT_TRUE(EsperarTrabajadores(30000));
    GenerarHastaLaSolicitud();
    ventana.btnCancelarProgressDlg->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    CDFacturacion::RegresarPantallaOrigenFactura();
    ASSERT_EQ(0, Abrir().IdRespuesta);
    Generar();
    // Still one request after the second attempt: the earlier cancel did not stop the new worker
    // from reading the sale, and the invoice it found made another stamping unnecessary.
    EXPECT_EQ(1, Solicitudes("Facturar"));
    EXPECT_EQ(1, int(facturas->Facturas().size()));
    EXPECT_EQ("4", Estatus());
}

}

namespace {

// Copies already in "Facturas" under the name of the folio the office gives (F-1): another
// sale's invoice that an office stamped F-1 too, after it forgot its folios. The new copy takes
// the next free name, and none in place is changed.
TEST_F(GenerarFacturaTest, LaCopiaNuncaReemplazaOtraDelMismoFolio)
{
    // The copies present beforehand and the name the new one must take.
    struct Caso {
        const char* nombre;
        QStringList existentes;
        const char* copia;
    };
    for (const Caso& caso :
        { Caso { "una", { "Factura-F-1.pdf" }, "Factura-F-1 (2).pdf" },
            Caso { "dos", { "Factura-F-1.pdf", "Factura-F-1 (2).pdf" }, "Factura-F-1 (3).pdf" } }) {
        SCOPED_TRACE(caso.nombre);
        // Emptied for each case, or the files of the first would change which name is free in the
        // second.
        QDir carpeta(CarpetaFacturasImpresas());
        ASSERT_TRUE(carpeta.removeRecursively());
        ASSERT_TRUE(QDir().mkpath(carpeta.path()));
        for (const QString& nombre : caso.existentes) {
            QFile otra(carpeta.filePath(nombre));
            ASSERT_TRUE(otra.open(QIODevice::WriteOnly));
            // Each file's content includes its own name, so both an overwritten and a swapped copy
            // would be noticed below.
            otra.write("copia de otra factura " + nombre.toUtf8());
        }
        // A newly installed office starts its folios again, which makes it give F-1 in both cases.
        // The sale goes back to paid because the previous case left it invoiced.
        facturas = FacturacionCentral::Instalar(central);
        bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2'");
        // SetUp left the page open for the first case, but a successful invoice leaves it, so the
        // second case has to open it again.
        if (ventana.TabControl1->currentWidget() != Pagina())
            ASSERT_EQ(0, Abrir().IdRespuesta);
        // Messages accumulate across the cases; only those after this position belong to the
        // current one.
        const qsizetype antes = mensajes.Textos().size();
        Generar();
        const QStringList dichos = mensajes.Textos().mid(antes);
        ASSERT_EQ(1, dichos.size());
        EXPECT_TRUE(dichos.front().endsWith(
            "Copia PDF de la factura para el cliente guardada como: " + QString(caso.copia)))
            << dichos.front().toStdString();
        for (const QString& nombre : caso.existentes) {
            QFile otra(carpeta.filePath(nombre));
            ASSERT_TRUE(otra.open(QIODevice::ReadOnly));
            EXPECT_EQ(otra.readAll(), "copia de otra factura " + nombre.toUtf8());
        }
        QFile pdf(carpeta.filePath(caso.copia));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        // Exactly one file was added, so no temporary or extra copy is left behind.
        EXPECT_EQ(carpeta.entryList(QDir::Files).size(), caso.existentes.size() + 1);
    }
}

// A sale stored as invoiced is never sent to be stamped again: refused when the page opens, and
// when it became invoiced while the page was open.
TEST_F(FacturacionPrueba, VentaFacturadaSeRechazaSinSolicitud)
{
    const QString rechazo = QStringLiteral("La venta A-1 ya se encuentra facturada.");
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '4'");
    // Opening still answers 0: the refusal is shown on the page itself, with the generating part
    // hidden and the cancel button turned into "Regresar".
    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_EQ(Mensaje(), rechazo);
    EXPECT_FALSE(Pagina()->recFondoGenerarFactura->isVisibleTo(Pagina()));
    EXPECT_EQ(Pagina()->spdbtnCancelarFactura->text(), "Regresar");
    CDFacturacion::RegresarPantallaOrigenFactura();

    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2'");
    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_TRUE(Pagina()->spdbtnGenerarFactura->isEnabled());
    // Changes the stored status behind the open page, whose button is still enabled; the press
    // must read the status again instead of relying on what was loaded at opening.
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '4'");
    Generar();
    EXPECT_EQ(Mensaje(), rechazo);
    EXPECT_EQ(0, Solicitudes("Facturar"));
    // The local status is enough to refuse, so the office is asked neither for the sale nor for a
    // stamp.
    EXPECT_EQ(0, Solicitudes("ObtenerPedido"));
    EXPECT_EQ("4", Estatus());
}

}
