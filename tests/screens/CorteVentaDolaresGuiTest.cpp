#include "EstacionVentaAgil.h"

#include "cashoffice/PuertaSkims.h"
#include "platform/ui/Trabajadores.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajeroVentas.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/ServiciosPagoVenta.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The cut page of the station, its tickets printed to a spool folder.
class CortePagina {
public:
    explicit CortePagina(TfrmTovanel& ventana)
        : ventana_(ventana)
    {
        EstablecerCarpetaSpool(spool_.path());
        QComboBox* impresoras = ventana_.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
    }
    ~CortePagina() { EstablecerCarpetaSpool(QString()); }

    // Confirmar, the cash handed in, Aceptar.
    void Cortar(const QString& entregado) const
    {
        TPaginaCorteCaja* corte = ventana_.tbItemCorteCaja;
        corte->PrepararPagina();
        corte->spdbtnConfirmaCorteDeCaja->click();
        corte->edtEfectivoEntregado->setText(entregado);
        corte->spdbtnAceptarCorteCaja->click();
    }

    static QStringList Lineas(const QString& inicio)
    {
        return MemoFormato().Lines().filter(
            QRegularExpression("^" + QRegularExpression::escape(inicio)));
    }

    // A head line of the ticket: its label and the amount left-aligned in the rest of the 40
    // columns.
    static QString Cabecera(const QString& etiqueta, const QString& importe)
    {
        return etiqueta + importe.leftJustified(40 - etiqueta.size());
    }

private:
    TfrmTovanel& ventana_;
    TempDir spool_;
};

QStringList PagosGuardados(const BaseDatosTemporal& bd)
{
    return bd.Filas("SELECT TipoPago, ImporteMovimiento, CambioVenta, ValorTipoCambio, "
                    "ClaveMoneda, COALESCE(MonedaExtranjera, '') FROM idsMovtosVentas WHERE "
                    "TipoMovimiento = 'A' ORDER BY IdMovtoVenta");
}

// An agile sale of one product of 17.98 pesos to customer C7, with the dollar at 17.25 today.
class CorteVentaAgilDolaresGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 17.25");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(14, 14, 'P14', 'Leche', 'PZA', 17.98, 1, 0, '')");
        Capturar("P14");
        ASSERT_EQ(Ventas(), QStringList { "1|1|17.98|17.98" });
    }

    CortePagina corte { ventana };
};

// 2.00 dollars at 17.25 are 34.50 pesos for 17.98: 16.52 back in pesos. The row keeps the 2
// dollars received, and the cut counts 2.00 x 17.25 - 16.52 = 17.98, the sale.
TEST_F(CorteVentaAgilDolaresGuiTest, DosDolaresQuedanEnDolaresYElCorteSubeLaVenta)
{
    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    Drawer()->cbMonedasModuloPago->setCurrentText("USD");
    Drawer()->edtPagoEfectivoAgil->setText("2");
    Drawer()->edtPagoEfectivoAgil->setFocus();
    Enter();

    ASSERT_EQ(Ventas(), QStringList { "1|2|17.98|0" });
    EXPECT_EQ(PagosGuardados(bd), QStringList { "Efectivo|2|16.52|17.25|USD|Dólar" });
    EXPECT_EQ(Pagina()->lblTotalCambioVentaAgil->text(), "$16.52");

    corte.Cortar("17.98");

    EXPECT_EQ(
        mensajes.Textos().value(mensajes.Textos().size() - 1), "Corte realizado correctamente.");
    EXPECT_EQ(bd.Filas("SELECT EfectivoFinal FROM IdsCortesEncabezado"), QStringList { "17.98" });
    EXPECT_EQ(CortePagina::Lineas("Total a Entregar: "),
        QStringList { CortePagina::Cabecera("Total a Entregar: ", "$ 17.98") });
    // "== TOTAL A ENTREGAR ==": the 2 dollars as received (the 16.52 of change came out of the
    // pesos); "== TOTAL VENTAS EN EFECTIVO ==": the dollar sale in pesos, 34.50 - 16.52.
    const auto linea = [](const QString& importe) {
        return QString("Dólar").leftJustified(20) + " " + importe.rightJustified(18) + " ";
    };
    EXPECT_EQ(CortePagina::Lineas("Dólar "), QStringList({ linea("$2.00USD"), linea("$17.98") }));
}

// Two agile sales to customer C7 with the dollar at 17.25: P15 1,656.65 paid in pesos and P16
// 894.92 paid with exactly the 51.88 dollars the drawer asks for (894.92 / 17.25 = 51.879...;
// 51.88 x 17.25 = 894.93, and 0.01 goes back in pesos).
class CorteDolarExactoGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 17.25");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(15, 15, 'P15', 'Taladro', 'PZA', 1656.65, 1, 0, ''), (16, 16, 'P16', "
                    "'Esmeril', 'PZA', 894.92, 1, 0, '')");
    }

    void Pagar(const QString& moneda, const QString& importe) const
    {
        Pagina()->spdbtnModuloPagoVentaAgilClick();
        ASSERT_TRUE(Drawer()->isVisible());
        Drawer()->cbMonedasModuloPago->setCurrentText(moneda);
        Drawer()->edtPagoEfectivoAgil->setText(importe);
        Drawer()->edtPagoEfectivoAgil->setFocus();
        Enter();
        ASSERT_FALSE(Drawer()->isVisible());
    }

    CortePagina corte { ventana };
};

// The drawer holds 1,656.65 pesos less the 0.01 of change, 1,656.64, and 51.88 dollars:
// 1,656.64 + 51.88 x 17.25 = 1,656.64 + 894.93 = 2,551.57 to deliver, the sum of its own
// breakdown and what the sales charged. 2,551.60 handed in: 0.03 over, stored as -0.03.
TEST_F(CorteDolarExactoGuiTest, ElTotalAEntregarEsLaSumaDeSuDesglose)
{
    Capturar("P15");
    Pagar("MXN", "1656.65");
    Capturar("P16");
    Pagar("USD", "51.88");
    ASSERT_EQ(PagosGuardados(bd),
        QStringList({ "Efectivo|1656.65|0|1|MXN|", "Efectivo|51.88|0.01|17.25|USD|Dólar" }));

    corte.Cortar("2551.60");

    EXPECT_EQ(
        mensajes.Textos().value(mensajes.Textos().size() - 1), "Corte realizado correctamente.");
    EXPECT_EQ(CortePagina::Lineas("Total a Entregar: "),
        QStringList { CortePagina::Cabecera("Total a Entregar: ", "$ 2,551.57") });
    const auto linea = [](const QString& moneda, const QString& importe) {
        return moneda.leftJustified(20) + " " + importe.rightJustified(18) + " ";
    };
    EXPECT_EQ(CortePagina::Lineas("Peso "),
        QStringList({ linea("Peso", "$1,656.64MXN"), linea("Peso", "$1,656.65") }));
    // The dollar sale in pesos: 894.93 received less 0.01 back, its 894.92.
    EXPECT_EQ(CortePagina::Lineas("Dólar "),
        QStringList({ linea("Dólar", "$51.88USD"), linea("Dólar", "$894.92") }));
    EXPECT_EQ(bd.Filas("SELECT EfectivoFinal, EfectivoEntregado, Faltante FROM "
                       "IdsCortesEncabezado"),
        QStringList { "2551.57|2551.6|-0.03" });
}

// A general sale of 100.00 pesos (P11 without taxes) paid in the payment window, stored through
// the program's sale services, offline; the register takes cash and dollars (SAT key USD) at
// 17.50 today.
struct CasoGeneral : CasoTabla {
    const char* pesos; // typed in the cash row
    const char* dolares; // typed in the dollar row
    const char* cambio; // the change the window shows
    QStringList pagos; // TipoPago|Importe|Cambio|Tasa|Moneda|MonedaExtranjera
};

const CasoGeneral casosGenerales[] = {
    // 10 x 17.50 = 175.00 for 100.00: 75.00 back in pesos, out of the dollars received.
    { { "DiezDolares" }, "", "10", "$ 75.00", { "Efectivo|10|75|17.5|USD|Dólar" } },
    // 100 pesos + 5 x 17.50 = 187.50 for 100.00: the 87.50 back comes out of the pesos; the
    // dollar row keeps its 5 dollars.
    { { "PesosYDolares" }, "100", "5", "$ 87.50",
        { "Efectivo|100|87.5|1|MXN|", "Efectivo|5|0|17.5|USD|Dólar" } },
};

class CorteVentaGeneralGuiTest : public EstacionMonedas,
                                 public ::testing::WithParamInterface<CasoGeneral> {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta, IdAlmacen) VALUES ('1', 'Caja 1', 1, 1, 'A', '15', "
                    "3)");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', "
                    "'01'), (2, 1, 9, 'Caja 1', 'Dólar', 'USD')");
        Tasa(1, 17.5, "05/03/2024 00:00:00");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa, IdMoneda, PrecioProducto) VALUES (9, 9, '9', 'Ferretería Sol', "
                    "1, 1, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7501', "
                    "'Martillo', 'PZA', 100, 0, 1)");
        bd.Ejecutar("INSERT INTO IdsConceptosSkims (IdConceptoSkim, ConceptoSkim, Baja, "
                    "IdTipoSkim) VALUES (1, 'Fondo inicial', '0', 2)");
        AbrirCaja("50");
        Modal()->Servicios = ServiciosPagoVenta(ventana.tbitemMainPos->Venta());
        Modal()->Servicios.HayInternet = [] { return false; };
        CajeroVentas::TomarCliente(ventana.tbitemMainPos, "9");
        CajeroVentas::Escanear(ventana.tbitemMainPos, "7501");
    }

    void TearDown() override { EsperarTrabajadores(10000); }

    TModalCatalogoDinamico* Modal() const { return ventana.tbitemMainPos->trectCatalogoDinamico; }

    // The cashier opens the till before the first sale: "Abrir Caja" with an initial fund.
    void AbrirCaja(const QString& fondo) const
    {
        RevisarCajaAntesDeVender();
        TModalSkims* caja = ventana.recDepositos;
        ASSERT_FALSE(caja->isHidden());
        ASSERT_EQ(caja->lblTituloDeposito->text(), "Abrir Caja");
        caja->cbConcepto->setCurrentIndex(caja->cbConcepto->findText("Fondo inicial"));
        caja->edtImporteDeposito->setText(fondo);
        caja->spdbtnAceptarDeposito->click();
        ASSERT_TRUE(caja->isHidden()) << mensajes.Textos().join(" / ").toStdString();
    }

    QLineEdit* Fila(const char* forma) const
    {
        const qsizetype fila = Modal()->ComponentesFormaPago().NombresFormaPago.indexOf(forma);
        EXPECT_GE(fila, 0) << forma;
        return Modal()->ComponentesFormaPago().Importes.at(fila);
    }
};

// The till opened with 50.00 and the sale of 100.00: 150.00 to deliver.
TEST_P(CorteVentaGeneralGuiTest, LosDolaresQuedanEnDolaresYElCorteSubeLaVenta)
{
    const CasoGeneral& c = GetParam();
    CortePagina corte(ventana);
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    Fila("Efectivo")->setText(c.pesos);
    Fila("Dólar")->setText(c.dolares);
    EXPECT_EQ(Modal()->lblTotalCambioVenta->text(), c.cambio);
    Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(PagosGuardados(bd), c.pagos);

    corte.Cortar("150");

    EXPECT_EQ(
        mensajes.Textos().value(mensajes.Textos().size() - 1), "Corte realizado correctamente.");
    EXPECT_EQ(bd.Filas("SELECT EfectivoFinal FROM IdsCortesEncabezado"), QStringList { "150" });
    EXPECT_EQ(CortePagina::Lineas("Total a Entregar: "),
        QStringList { CortePagina::Cabecera("Total a Entregar: ", "$ 150.00") });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CorteVentaGeneralGuiTest, ::testing::ValuesIn(casosGenerales), NombreCaso);

}
