#include "EstacionVentas.h"

#include "app/Configuracion.h"
#include "app/login/ComponentesFormaPago.h"
#include "fakes/FakeBascula.h"
#include "platform/ui/Trabajadores.h"
#include "screens/BasculaVentas.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentaAgil.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <QComboBox>
#include <QLabel>

namespace {

using Col = TModeloDatosVenta;

struct CasoTotales : CasoTabla {
    QStringList codigos; // scanned in this order while the scale reads 1.25 kg
    QStringList importes; // the grid's line amounts
    const char* subTotal;
    const char* iva;
    const char* total;
    const char* guardado; // the stored sale's charge
    QStringList detalles; // stored lines: product, subtotal, total
    const char* cambio; // change of a 200.00 cash payment
};

// Worked by hand, two decimals, the scale reading 1.25 kg:
// - P15 (12.50 per piece, 16 % IVA, weighed): 12.50 x 1.25 = 15.625 -> 15.63; IVA 15.63 x 0.16 =
//   2.5008 -> 2.50; line 18.1308 -> 18.13.
// - P16 (10.50 per piece, 16 % IVA, sold in boxes of 12): 1.25 / 12 = 0.1041666 CJA ("0.10CJA")
//   at 10.50 / 12 = 0.875 -> 0.88; 0.88 x 0.1041666 = 0.0916 -> 0.09; IVA 0.09 x 0.16 = 0.0144 ->
//   0.01; line 0.1044 -> 0.10.
// - P11 (100.00, 16 % IVA, not weighed): 100.00 + 16.00 = 116.00. P12 (50.00, no tax): 50.00.
// The sale total is the sum of the line amounts and also the subtotal plus the IVA: the fractions
// of a cent of the taxes (0.0008 + 0.0044) never show up as one more cent.
const CasoTotales CasosTotales[] = {
    { { "GalletasYTornillos" }, { "P15", "P16" }, { "$18.13", "$0.10" }, "15.72", "2.51", "18.23",
        "18.23", { "15|15.63|18.13", "16|0.09|0.1" }, "181.77" },
    { { "SoloLaCaja" }, { "P16" }, { "$0.10" }, "0.09", "0.01", "0.10", "0.1", { "16|0.09|0.1" },
        "199.9" },
    { { "ConPiezasEnteras" }, { "P11", "P15", "P16", "P12" },
        { "$116.00", "$18.13", "$0.10", "$50.00" }, "165.72", "18.51", "184.23", "184.23",
        { "11|100|116", "15|15.63|18.13", "16|0.09|0.1", "12|50|50" }, "15.77" },
};

// The sale page of EstacionVentas with the cash payment form of register 1, whose scale (the fake
// over HTTPS) weighs 1.25 kg. P15 "Galletas" is sold by the piece and weighed; P16 "Tornillo" is
// priced per piece and sold in boxes "CJA" of 12.
class PaginaVentasTotalesGuiTest : public EstacionVentas,
                                   public ::testing::WithParamInterface<CasoTotales> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 12)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa, UsaUnidades, ClaveUnidadVenta) "
                    "VALUES (15, 15, 'P15', 'Galletas', 'PZA', 12.5, 0, 1, -1, 'PZA'), "
                    "(16, 16, 'P16', 'Tornillo', 'PZA', 10.5, 0, 1, -1, 'CJA')");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (15, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1), (16, 'Trasladado', "
                    "'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        EscribirValorConfiguracion(
            QStringLiteral("CertificadoBascula"), FakeBascula::Certificado());
        TDatosConfiguracion configuracion;
        configuracion.CajaVenta = "Caja 1";
        configuracion.UrlBascula = QStringLiteral("https://127.0.0.1:%1").arg(bascula.Puerto());
        IniciarSesionPrueba(1, configuracion);
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago) VALUES (1, 1, 1, 'Caja 1', 'Efectivo')");
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
        InvalidarCacheCaptura();
        bascula.Pesar(1.25, "kg");
        // The sale page shown again, as after log-in, polls the register's scale.
        ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
        ventana.TabControl1->setCurrentWidget(Pagina());
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        CajaVentaActual.UrlBascula.clear();
        Pagina()->Bascula->PrepararBascula();
        EstacionVentas::TearDown();
    }

    TModalCatalogoDinamico* Modal() const { return Pagina()->trectCatalogoDinamico; }

    void PagarEnEfectivo(const QString& importe) const
    {
        CajeroVentas::PagarEnEfectivo(Pagina(), importe);
    }

    FakeBascula bascula { ProtocoloBascula::Https };
};

TEST_P(PaginaVentasTotalesGuiTest, ElTotalEsLaSumaDeLosImportesQueSeVen)
{
    const CasoTotales& caso = GetParam();
    ASSERT_TRUE(EsperarHasta([this] { return Pagina()->Bascula->edtBascula->text() == "1.25"; }));
    for (const QString& codigo : caso.codigos)
        Escanear(codigo);
    ASSERT_EQ(Columna(Col::ColCodigo), caso.codigos);
    if (caso.codigos.contains("P16")) {
        const qsizetype caja = caso.codigos.indexOf("P16");
        EXPECT_EQ(Columna(Col::ColCantidad).value(caja), "0.10CJA");
        EXPECT_EQ(Columna(Col::ColPrecioU).value(caja), "$0.88");
    }

    EXPECT_EQ(Columna(Col::ColImporte), caso.importes);
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), caso.subTotal);
    EXPECT_EQ(Pagina()->lblDatoIva->text(), caso.iva);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), caso.total);

    PagarEnEfectivo("200");

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE TipoMovimiento = 'C'"),
        QStringList { caso.guardado });
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, SubTotal, Total FROM IdsPedidosDetalle ORDER BY ID"),
        caso.detalles);
    EXPECT_EQ(bd.Filas("SELECT Impuesto FROM IdsImpuestosDetalles"), QStringList { caso.iva });
    EXPECT_EQ(bd.Filas("SELECT CambioVenta FROM idsMovtosVentas WHERE TipoMovimiento = 'A'"),
        QStringList { caso.cambio });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentasTotalesGuiTest, ::testing::ValuesIn(CasosTotales), NombreCaso);

}
