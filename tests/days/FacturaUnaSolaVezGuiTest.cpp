#include "CajeroDia.h"
#include "TiendaDia.h"
#include "documents/FacturaImpresa.h"
#include "fakes/FacturacionCentral.h"
#include "fakes/VentasCentrales.h"
#include "sales/ListadoVentas.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaFacturacion.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <map>

namespace {

// A shop whose office is on the link while a sale is invoiced or "Sincronizar Ventas" runs; the
// status catalogue knows the invoiced status as the download brings it.
class FacturaOficinaGuiTest : public TiendaDia {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('4', 'FACTURADO')");
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
    }

    // The office (started again): its sales from web id `PrimerId` on, no invoice remembered.
    // It lists the orders it stamped as invoiced (status 4), as a real office does, or, with
    // `ListaPagadas`, still as paid (2), as an office that keeps no invoice state does.
    void AbrirOficina(int PrimerId, bool ListaPagadas)
    {
        ventas = VentasCentrales::Instalar(central, PrimerId);
        facturas = FacturacionCentral::Instalar(central, ventas);
        if (ListaPagadas)
            ventas->RetocarListado([](std::vector<wsComercial::clPedidoComercial>& lista) {
                for (std::size_t i = 1; i < lista.size(); ++i)
                    if (lista[i].IdEstatusPedido == 4)
                        lista[i].IdEstatusPedido = 2;
            });
    }

    void EnLinea(const std::function<void()>& Pasos)
    {
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        Pasos();
        EstablecerDestinoInternet("127.0.0.1", 1);
    }

    // A hammer for C7, 100.00 + 16 % IVA = 116.00, paid exactly in cash.
    VentaLibro Contado(CajeroDia& cajero, qint64 Fondo)
    {
        VentaLibro v;
        v.Lineas = { { &CatalogoDia()[0], 1 } };
        v.Efectivo = 11600;
        EXPECT_EQ(cajero.VenderGeneral(v, Fondo).toStdString(), "");
        return v;
    }

    // The status the history shows for the sale, listed on its day.
    QString EstatusEnHistorial(CajeroDia& cajero, const VentaLibro& v)
    {
        if (const QString falla = cajero.ElegirEnHistorial(v.IdPedido); !falla.isEmpty())
            return falla;
        QTableWidget* grid = ventana.tbitemBusquedaArticulos->strgrdDetalleVentaHistorial;
        return grid->item(grid->currentRow(), CDPedidos::HvEstatus)->text();
    }

    // "&Facturar" of the history on the sale: true when the invoicing page opened.
    bool AbrirFactura(CajeroDia& cajero, const VentaLibro& v)
    {
        EXPECT_EQ(cajero.ElegirEnHistorial(v.IdPedido).toStdString(), "");
        EnLinea([this] {
            ventana.tbitemBusquedaArticulos->spdbtnFacturarHistorialVentas->click();
            EXPECT_TRUE(EsperarTrabajadores(60000));
        });
        return ventana.TabControl1->currentWidget() == ventana.tbiFacturacion;
    }

    // "Generar" on the open page as it stands: what the message box said.
    QString Generar()
    {
        const qsizetype antes = mensajes.Textos().size();
        EnLinea([this] {
            ventana.tbiFacturacion->spdbtnGenerarFactura->click();
            EXPECT_TRUE(EsperarTrabajadores(60000));
        });
        return mensajes.Textos().mid(antes).join(u'|');
    }

    // "&Sincronizar Ventas" of the history: the uploads, then the office's listing.
    void SincronizarVentas()
    {
        const int listados = Solicitudes("ObtenerPedidosPorFechas");
        EnLinea([this] {
            ventana.tbitemBusquedaArticulos->spdbtnSincronizarVentas->click();
            EXPECT_TRUE(EsperarTrabajadores(60000));
        });
        EXPECT_EQ(Solicitudes("ObtenerPedidosPorFechas"), listados + 1);
    }

    // The copies in "Facturas", by name.
    static std::map<QString, QByteArray> Copias()
    {
        std::map<QString, QByteArray> copias;
        const QDir carpeta(CarpetaFacturasImpresas());
        for (const QString& nombre : carpeta.entryList({ "*.pdf" }, QDir::Files)) {
            QFile archivo(carpeta.filePath(nombre));
            EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
            copias[nombre] = archivo.readAll();
        }
        return copias;
    }

    int Solicitudes(const char* Operacion = "Facturar") const
    {
        int n = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            n += p.operacion == QLatin1String(Operacion) ? 1 : 0;
        return n;
    }

    std::shared_ptr<VentasCentrales> ventas;
    std::shared_ptr<FacturacionCentral> facturas;
};

struct CasoOficina : CasoTabla {
    bool ListaPagadas;
};

const CasoOficina CasosOficina[] = {
    { { "ListaLasFacturadas" }, false },
    { { "LasListaPagadas" }, true },
};

class FacturaUnaSolaVezGuiTest : public FacturaOficinaGuiTest,
                                 public ::testing::WithParamInterface<CasoOficina> {
protected:
    void SetUp() override
    {
        FacturaOficinaGuiTest::SetUp();
        AbrirOficina(7001, GetParam().ListaPagadas);
    }
};

// C11 takes a hammer on credit, paying nothing: 100.00 - 10 % = 90.00 + 14.40 IVA = 104.40, all
// owed (CR-7); C7 pays a hammer, 116.00, in cash. The credit sale is proposed as paid
// later ("PPD", form "99" to be defined) and stamped F-1, the cash sale as paid at once in cash
// and stamped F-2; each copy is named by its folio. "Sincronizar Ventas" leaves both invoiced
// whatever the office lists, "&Facturar" refuses both, and after the office starts again with
// no memory of them it still refuses them; a third sale stamped there gets F-1 again,
// and its copy takes a name of its own: no copy is ever replaced.
TEST_P(FacturaUnaSolaVezGuiTest, SeFacturaUnaVezYSuCopiaNuncaSeReemplaza)
{
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    VentaLibro contado = Contado(cajero, 10000);
    VentaLibro credito;
    credito.Lineas = { { &CatalogoDia()[0], 1 } };
    credito.Cliente = &MayoreoDia;
    credito.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(credito, 0).toStdString(), "");
    ASSERT_EQ(contado.Serie + contado.Folio, "A15");
    ASSERT_EQ(credito.Serie + credito.Folio, "CR7");
    EXPECT_EQ(EstatusEnHistorial(cajero, credito), "CRÉDITO");

    TPaginaFacturacion* pagina = ventana.tbiFacturacion;
    ASSERT_TRUE(AbrirFactura(cajero, credito)) << mensajes.Textos().join(u'|').toStdString();
    EXPECT_EQ(pagina->cbMetodoPagoFactura->currentText(), "Pago en parcialidades o diferido");
    EXPECT_EQ(pagina->cbFormaPagoFactura->currentText(), "Por definir");
    const QString primera = Generar();
    EXPECT_TRUE(primera.contains("\r\nFolio: F-1\r\n")) << primera.toStdString();
    EXPECT_TRUE(primera.endsWith(
        "\r\n\r\nCopia PDF de la factura para el cliente guardada como: Factura-F-1.pdf"))
        << primera.toStdString();
    ASSERT_TRUE(AbrirFactura(cajero, contado));
    EXPECT_EQ(pagina->cbMetodoPagoFactura->currentText(), "Pago en una sola exhibición");
    EXPECT_EQ(pagina->cbFormaPagoFactura->currentText(), "Efectivo");
    const QString segunda = Generar();
    EXPECT_TRUE(segunda.contains("\r\nFolio: F-2\r\n")) << segunda.toStdString();
    EXPECT_TRUE(segunda.endsWith("guardada como: Factura-F-2.pdf")) << segunda.toStdString();
    ASSERT_EQ(facturas->Facturas().size(), 2u);
    const std::map<QString, QByteArray> copias = Copias();
    ASSERT_EQ(copias.size(), 2u);
    ASSERT_TRUE(copias.contains("Factura-F-1.pdf"));
    ASSERT_TRUE(copias.contains("Factura-F-2.pdf"));

    SincronizarVentas();
    for (const VentaLibro* v : { &credito, &contado }) {
        SCOPED_TRACE(v->Serie.toStdString() + v->Folio.toStdString());
        EXPECT_EQ(EstatusEnHistorial(cajero, *v), "FACTURADO");
        const qsizetype antes = mensajes.Textos().size();
        EXPECT_FALSE(AbrirFactura(cajero, *v));
        EXPECT_EQ(mensajes.Textos().mid(antes), QStringList { "La venta no se encuentra pagada." });
    }
    EXPECT_EQ(Solicitudes(), 2);

    // The office starts again, remembering neither sale nor invoice.
    AbrirOficina(7101, GetParam().ListaPagadas);
    const qsizetype antes = mensajes.Textos().size();
    EXPECT_FALSE(AbrirFactura(cajero, contado));
    EXPECT_EQ(mensajes.Textos().mid(antes), QStringList { "La venta no se encuentra pagada." });
    VentaLibro otra = Contado(cajero, 0);
    ASSERT_EQ(otra.Serie + otra.Folio, "A16");
    ASSERT_TRUE(AbrirFactura(cajero, otra));
    const QString tercera = Generar();
    EXPECT_TRUE(tercera.contains("\r\nFolio: F-1\r\n")) << tercera.toStdString();
    EXPECT_TRUE(tercera.endsWith("guardada como: Factura-F-1 (2).pdf")) << tercera.toStdString();
    SincronizarVentas();
    for (const VentaLibro* v : { &credito, &contado, &otra })
        EXPECT_EQ(EstatusEnHistorial(cajero, *v), "FACTURADO");
    EXPECT_EQ(Solicitudes(), 3);
    const std::map<QString, QByteArray> despues = Copias();
    ASSERT_EQ(despues.size(), 3u);
    EXPECT_EQ(despues.at("Factura-F-1.pdf"), copias.at("Factura-F-1.pdf"));
    EXPECT_EQ(despues.at("Factura-F-2.pdf"), copias.at("Factura-F-2.pdf"));
    EXPECT_TRUE(despues.contains("Factura-F-1 (2).pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FacturaUnaSolaVezGuiTest, testing::ValuesIn(CasosOficina), NombreCaso);

// A credit sale is proposed as paid later while it owes: C11's hammer on credit, 104.40, still
// owes 54.40 after 50.00 paid in cash. Once the last 54.40 is paid, in cash too, it is proposed
// as paid at once, in cash.
TEST_F(FacturaOficinaGuiTest, ElCreditoSeProponeDiferidoMientrasDebe)
{
    AbrirOficina(7001, false);
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    VentaLibro credito;
    credito.Lineas = { { &CatalogoDia()[0], 1 } };
    credito.Cliente = &MayoreoDia;
    credito.Forma = FormaPagoDia::Credito;
    ASSERT_EQ(cajero.VenderGeneral(credito, 10000).toStdString(), "");
    struct Paso {
        qint64 Abono;
        const char* Estatus;
        const char* Metodo;
        const char* Forma;
    };
    for (const Paso& paso :
        { Paso { 5000, "CRÉDITO", "Pago en parcialidades o diferido", "Por definir" },
            Paso { 5440, "PAGADO", "Pago en una sola exhibición", "Efectivo" } }) {
        SCOPED_TRACE(paso.Estatus);
        ASSERT_EQ(cajero.Abonar(credito, paso.Abono).toStdString(), "");
        EXPECT_EQ(EstatusEnHistorial(cajero, credito), paso.Estatus);
        ASSERT_TRUE(AbrirFactura(cajero, credito)) << mensajes.Textos().join(u'|').toStdString();
        TPaginaFacturacion* pagina = ventana.tbiFacturacion;
        EXPECT_EQ(pagina->cbMetodoPagoFactura->currentText(), paso.Metodo);
        EXPECT_EQ(pagina->cbFormaPagoFactura->currentText(), paso.Forma);
        pagina->spdbtnCancelarFactura->click();
    }
    EXPECT_EQ(Solicitudes(), 0);
}

}
