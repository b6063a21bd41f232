#include "EstacionVentas.h"

#include "core/Configuracion.h"
#include "core/Sesion.h"
#include "fakes/FakeBascula.h"
#include "platform/ui/Trabajadores.h"
#include "screens/BasculaVentas.h"
#include "screens/ComponentesFormaPago.h"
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
    const char* cambio; // change of a 400.00 cash payment
};

// Worked by hand, two decimals, the scale reading 1.25 kg:
// - P15 (12.50 per kilogram, 16 % IVA, weighed): 12.50 x 1.25 = 15.625 -> 15.63; IVA 15.63 x
//   0.16 = 2.5008 -> 2.50; line 18.1308 -> 18.13.
// - P16 (10.50 per piece, 16 % IVA, sold in boxes of 12, not weighed): one box "1.00CJA" at
//   12 x 10.50 = 126.00; IVA 126.00 x 0.16 = 20.16; line 146.16.
// - P11 (100.00, 16 % IVA, not weighed): 100.00 + 16.00 = 116.00. P12 (50.00, no tax): 50.00.
// The sale total is the sum of the line amounts and also the subtotal plus the IVA: the fractions
// of a cent of the taxes (0.0008) never show up as one more cent.
const CasoTotales CasosTotales[] = {
    { { "GalletasYTornillos" }, { "P15", "P16" }, { "$18.13", "$146.16" }, "141.63", "22.66",
        "164.29", "164.29", { "15|15.63|18.13", "16|126|146.16" }, "235.71" },
    { { "SoloLaCaja" }, { "P16" }, { "$146.16" }, "126.00", "20.16", "146.16", "146.16",
        { "16|126|146.16" }, "253.84" },
    { { "ConPiezasEnteras" }, { "P11", "P15", "P16", "P12" },
        { "$116.00", "$18.13", "$146.16", "$50.00" }, "291.63", "38.66", "330.29", "330.29",
        { "11|100|116", "15|15.63|18.13", "16|126|146.16", "12|50|50" }, "69.71" },
};

// The sale page of EstacionVentas with the cash payment form of register 1, whose scale (the fake
// over HTTPS) weighs 1.25 kg. P15 "Galletas" is sold by the kilogram, a weighed unit; P16
// "Tornillo" is priced per piece and sold in boxes "CJA" of 12 (a piece is a twelfth of a box).
class PaginaVentasTotalesGuiTest : public EstacionVentas,
                                   public ::testing::WithParamInterface<CasoTotales> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion, UsaBascula, FactorConversion) VALUES (1, 1, 'PZA', 'Pieza', 0, "
                    "1), (2, 1, 'CJA', 'Caja', 0, 1), (3, 1, 'KG', 'Kilogramo', 1, 1)");
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 1.0 / 12)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa, UsaUnidades, ClaveUnidadVenta) "
                    "VALUES (15, 15, 'P15', 'Galletas', 'KG', 12.5, 0, 1, -1, 'KG'), "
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
        CajaAbiertaConEfectivo();
        InvalidarCacheCaptura();
        bascula.Pesar(1.25, "kg");
        // The sale page shown again, as after log-in, polls the register's scale.
        ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
        ventana.TabControl1->setCurrentWidget(Pagina());
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        TCaja sinBascula = Sesion().CajaVenta();
        sinBascula.UrlBascula.clear();
        CambiarSesion().ElegirCaja(sinBascula);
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
        EXPECT_EQ(Columna(Col::ColCantidad).value(caja), "1.00CJA");
        EXPECT_EQ(Columna(Col::ColPrecioU).value(caja), "$126.00");
    }

    EXPECT_EQ(Columna(Col::ColImporte), caso.importes);
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), caso.subTotal);
    EXPECT_EQ(Pagina()->lblDatoIva->text(), caso.iva);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), caso.total);

    PagarEnEfectivo("400");

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE TipoMovimiento = 'C'"),
        QStringList { caso.guardado });
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, SubTotal, Total FROM IdsPedidosDetalle ORDER BY ID"),
        caso.detalles);
    if (caso.codigos.contains("P16")) {
        // The box takes twelve pieces of stock.
        EXPECT_EQ(bd.Filas("SELECT Cantidad, ClaveUnidad, CantidadBase, ClaveUnidadBase FROM "
                           "IdsPedidosDetalle WHERE IDPRoducto = 16"),
            QStringList { "1|CJA|12|PZA" });
    }
    EXPECT_EQ(bd.Filas("SELECT Impuesto FROM IdsImpuestosDetalles"), QStringList { caso.iva });
    EXPECT_EQ(bd.Filas("SELECT CambioVenta FROM idsMovtosVentas WHERE TipoMovimiento = 'A'"),
        QStringList { caso.cambio });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentasTotalesGuiTest, ::testing::ValuesIn(CasosTotales), NombreCaso);

}
