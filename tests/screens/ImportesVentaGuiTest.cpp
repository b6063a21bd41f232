#include "EstacionVentaAgil.h"

#include "fakes/VentasCentrales.h"
#include "platform/ui/Trabajadores.h"
#include "screens/CajeroVentas.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ServiciosPagoVenta.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One sale of a single product without taxes, paid in full in one payment row.
struct CasoImportes : CasoTabla {
    const char* precio; // the product's price, pesos
    const char* forma; // the payment row typed in: "Efectivo" (pesos) or "Dólar"
    const char* importe; // typed in that row
    QStringList encabezado; // ImporteTotal|ImportePagado|Saldo|DiasCredito, worked by hand
};

// The dollar at 17.25. The sale is in pesos: what the header holds is in pesos, whatever the
// currency the customer paid with.
const CasoImportes casosGenerales[] = {
    // 500.00 for 100.00: 400.00 back; paid 100.00.
    { { "Pesos" }, "100", "Efectivo", "500", { "100|100|0|0" } },
    // 1.88 x 17.25 = 32.43 for 32.42: 0.01 back; paid 32.42, not 1.88.
    { { "DolarYMedio" }, "32.42", "Dólar", "1.88", { "32.42|32.42|0|0" } },
    // 30 x 17.25 = 517.50 for 516.03: 1.47 back; paid 516.03, not 30.
    { { "TreintaDolares" }, "516.03", "Dólar", "30", { "516.03|516.03|0|0" } },
    // 20 x 17.25 = 345.00 for 271.22: 73.78 back; paid 271.22, not 20.
    { { "VeinteDolares" }, "271.22", "Dólar", "20", { "271.22|271.22|0|0" } },
};

// The general sale page of company 1 in pesos, register 1 ("A" at folio 15) taking cash and
// dollars (SAT key USD) at 17.25 today, a shift open, offline until the test goes online; the
// central service keeps the sales it is sent and answers them with their amounts. Customer 9
// pays in pesos; P20 (barcode 7520) carries the case's price without taxes.
class ImportesVentaGeneralGuiTest : public EstacionMonedas,
                                    public ::testing::WithParamInterface<CasoImportes> {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        EstablecerDestinoInternet("127.0.0.1", 1);
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta, IdAlmacen, IdUsuarioVendedor) VALUES ('1', 'Caja "
                    "1', 1, 1, 'A', '15', 3, 7)");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', "
                    "'01'), (2, 1, 9, 'Caja 1', 'Dólar', 'USD')");
        Tasa(1, 17.25, "05/03/2024 00:00:00");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa, IdMoneda, PrecioProducto) VALUES (9, 9, '9', 'Ferretería Sol', "
                    "1, 1, 1)");
        TConsulta producto(DatosBrivalaVR(),
            "INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
            "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (20, 20, 'P20', '7520', "
            "'Taladro', 'PZA', :PPrecio, 0, 1)");
        producto.ParamByName("PPrecio").SetAsFloat(QString(GetParam().precio).toDouble());
        producto.ExecSQL();
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
        ventana.show();
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
        Modal()->Servicios = ServiciosPagoVenta(ventana.tbitemMainPos->Venta());
        Modal()->Servicios.HayInternet = [] { return false; };
        CajeroVentas::TomarCliente(ventana.tbitemMainPos, "9");
        CajeroVentas::Escanear(ventana.tbitemMainPos, "7520");
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstablecerDestinoInternet("www.google.com", 80);
    }

    TModalCatalogoDinamico* Modal() const { return ventana.tbitemMainPos->trectCatalogoDinamico; }

    // "Contado", the amount typed in the case's row, "Ejecutar Venta".
    void Pagar() const
    {
        Modal()->spdbtnConfirmarVentaClick();
        Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
        const qsizetype fila
            = Modal()->ComponentesFormaPago().NombresFormaPago.indexOf(GetParam().forma);
        ASSERT_GE(fila, 0) << GetParam().forma;
        Modal()->ComponentesFormaPago().Importes.at(fila)->setText(GetParam().importe);
        Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }

    // Online, the page's "Sincronizar Ventas" to its end: the sale goes up and the office's
    // answer comes back.
    void SincronizarEnLinea() const
    {
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        ventana.tbitemMainPos->SincronizarVentas.Boton->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    QStringList Encabezado() const
    {
        return bd.Filas("SELECT ImporteTotal, ImportePagado, Saldo, DiasCredito FROM IdsPedidos");
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
};

TEST_P(ImportesVentaGeneralGuiTest, LaVentaGuardaSuDineroYLaOficinaNoLoCambia)
{
    Pagar();
    ASSERT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus, Enviado FROM IdsPedidos"),
        QStringList { "A15|2|0" });
    EXPECT_EQ(Encabezado(), GetParam().encabezado);

    SincronizarEnLinea();

    ASSERT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus, Enviado FROM IdsPedidos"),
        QStringList { "A15|2|1" });
    EXPECT_EQ(Encabezado(), GetParam().encabezado);
    // The office, too, holds the sale paid in full in pesos.
    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].claveMoneda, "MXN");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImportesVentaGeneralGuiTest, ::testing::ValuesIn(casosGenerales), NombreCaso);

// An agile sale of P11 (100.00 pesos, no taxes) to customer C7, the dollar at 17.25 today.
class ImportesVentaAgilGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 17.25");
        Capturar("P11");
        ASSERT_EQ(Ventas(), QStringList { "1|1|100|100" });
    }

    // The drawer opened, the cash typed in that currency, Enter.
    void PagarEfectivo(const QString& moneda, const QString& importe) const
    {
        Pagina()->spdbtnModuloPagoVentaAgilClick();
        ASSERT_TRUE(Drawer()->isVisible());
        Drawer()->cbMonedasModuloPago->setCurrentText(moneda);
        Drawer()->edtPagoEfectivoAgil->setText(importe);
        Drawer()->edtPagoEfectivoAgil->setFocus();
        Enter();
    }

    QStringList Encabezado() const
    {
        return bd.Filas(
            "SELECT IdEstatus, ImporteTotal, ImportePagado, Saldo, DiasCredito FROM IdsPedidos");
    }
};

// 6 x 17.25 = 103.50 dollars' worth for 100.00: paid 100.00 in pesos, nothing owed.
TEST_F(ImportesVentaAgilGuiTest, PagadaEnDolaresGuardaLoPagadoEnPesos)
{
    PagarEfectivo("USD", "6");
    EXPECT_EQ(Encabezado(), QStringList { "2|100|100|0|0" });
}

// 60.00 of 100.00 now: 40.00 owed; the other 40.00 later leaves it paid in full.
TEST_F(ImportesVentaAgilGuiTest, UnPagoParcialGuardaLoPagadoYLoQueFalta)
{
    PagarEfectivo("MXN", "60");
    EXPECT_EQ(Encabezado(), QStringList { "2|100|60|40|0" });
    PagarEfectivo("MXN", "40");
    EXPECT_EQ(Encabezado(), QStringList { "2|100|100|0|0" });
}

}
