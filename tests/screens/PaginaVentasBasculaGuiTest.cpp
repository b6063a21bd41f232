#include "EstacionVentas.h"

#include "core/Configuracion.h"
#include "fakes/FakeBascula.h"
#include "printing/LecturaBascula.h"
#include "screens/BasculaVentas.h"
#include "screens/PaginaVentaAgil.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

using Col = TModeloDatosVenta;

// The general sale page of a register whose scale is the fake over HTTPS weighing 1.25 kg, its
// certificate named in the configuration file; "QSO" (cheese, barcode 7518, 120.00 per kg) is
// sold in kilograms, a weighed unit; "CAF" (coffee, barcode 7519, 14.50 a jar) in pieces, a unit
// that is not weighed; "P11" without units.
class PaginaVentasBasculaTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion, UsaBascula, FactorConversion) VALUES (3, 1, 'KG', "
                    "'Kilogramo', 1, 1), (1, 1, 'PZA', 'Pieza', 0, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(18, 18, 'QSO', '7518', 'Queso', 'KG', 120, 1, -1, 'KG'), "
                    "(19, 19, 'CAF', '7519', 'Café soluble', 'PZA', 14.5, 1, -1, 'PZA')");
        EscribirValorConfiguracion(
            QStringLiteral("CertificadoBascula"), FakeBascula::Certificado());
        bascula.Pesar(1.25, "kg");
    }

    void TearDown() override
    {
        BasculaDeLaCaja({});
        Bascula()->PrepararBascula();
        EstacionVentas::TearDown();
    }

    // The register downloaded again with the scale at `url`, loaded by the session start.
    void BasculaDeLaCaja(const QString& url) const
    {
        bd.Ejecutar(
            "UPDATE idsInformacionVendedor SET UrlBascula = '" + url + "' WHERE Caja = 'Caja 1'");
        CDConfiguracion::CargarCajaDelUsuario();
    }

    TBasculaVentas* Bascula() const { return Pagina()->Bascula; }

    // The register takes the fake's address, with blanks; the sale page is shown again, as after
    // log-in.
    void AbrirConBascula()
    {
        BasculaDeLaCaja(QStringLiteral(" https://127.0.0.1:%1 ").arg(bascula.Puerto()));
        ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    }

    bool Muestra(const char* texto) const
    {
        return EsperarHasta(
            [&] { return Bascula()->edtBascula->text() == QString::fromUtf8(texto); });
    }

    FakeBascula bascula { ProtocoloBascula::Https };
};

TEST_F(PaginaVentasBasculaTest, ElSondeoDaLaCantidadDelProductoPesado)
{
    AbrirConBascula();
    ASSERT_TRUE(Muestra("1.25"));
    EXPECT_EQ(Bascula()->edtBascula->toolTip(), "");

    Escanear("QSO");
    Escanear("P11");

    EXPECT_EQ(Columna(Col::ColCodigo), QStringList({ "QSO", "P11" }));
    // A piece product is not weighed: its quantity stays.
    EXPECT_EQ(Columna(Col::ColCantidadAceptada), QStringList({ "1.25", "1.00" }));
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "250.00");
}

TEST_F(PaginaVentasBasculaTest, BasculaCalladaMuestraSuEstadoYDejaLaCantidad)
{
    AbrirConBascula();
    ASSERT_TRUE(Muestra("1.25"));

    bascula.Detener();
    ASSERT_TRUE(Muestra("Error..."));
    EXPECT_EQ(Bascula()->edtBascula->toolTip(), "Error: La Url de la báscula no es válida");
    Escanear("QSO");

    EXPECT_EQ(Columna(Col::ColCantidadAceptada), QStringList({ "1.00" }));
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "120.00");
}

TEST_F(PaginaVentasBasculaTest, UnEscaneoNoEsperaALaLecturaEnCurso)
{
    bascula.Demorar(1000);
    AbrirConBascula();
    ASSERT_TRUE(EsperarHasta([&] { return Bascula()->Lector->LecturaEnCurso(); }));

    Escanear("P11");

    EXPECT_TRUE(Bascula()->Lector->LecturaEnCurso());
    EXPECT_EQ(Columna(Col::ColCodigo), QStringList({ "P11" }));
}

// A register without a scale has no weight box to show an error in, and nothing polls.
TEST_F(PaginaVentasBasculaTest, SinDireccionNoHayBasculaNiSondeo)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);

    EXPECT_FALSE(Bascula()->Lector->ComprobarBascula.isActive());
    EXPECT_FALSE(Bascula()->Lector->LecturaEnCurso());
    EXPECT_FALSE(Bascula()->edtBascula->isVisible());
    EXPECT_FALSE(Bascula()->btnBascula->isVisible());
    EXPECT_TRUE(bascula.Peticiones().empty());
    Escanear("QSO");
    EXPECT_EQ(Columna(Col::ColCantidadAceptada), QStringList({ "1.00" }));

    // The register takes a scale: the box shows and the polling starts.
    AbrirConBascula();
    EXPECT_TRUE(Bascula()->edtBascula->isVisible());
    EXPECT_TRUE(Muestra("1.25"));
}

struct CasoPesado : CasoTabla {
    const char* codigo; // scanned while the scale reads 1.25 kg
    const char* cantidad; // column 11
    const char* importe; // column 6
};

// Worked by hand: a jar is 14.50 and 3 jars 43.50 whatever the scale weighs; 1.25 kg of cheese
// at 120.00 is 150.00; a typed 2 kg is 240.00.
const CasoPesado CasosPesado[] = {
    { { "FrascoEscaneado" }, "7519", "1.00", "$14.50" },
    { { "TresFrascos" }, "3*7519", "3.00", "$43.50" },
    { { "QuesoPesado" }, "7518", "1.25", "$150.00" },
    { { "DosKilosTecleados" }, "2*7518", "2.00", "$240.00" },
};

class CantidadPesadaTest : public PaginaVentasBasculaTest,
                           public ::testing::WithParamInterface<CasoPesado> { };

TEST_P(CantidadPesadaTest, SoloUnaUnidadPesadaSinCantidadTomaElPeso)
{
    AbrirConBascula();
    ASSERT_TRUE(Muestra("1.25"));

    Escanear(QString::fromUtf8(GetParam().codigo));

    EXPECT_EQ(Columna(Col::ColCantidadAceptada), QStringList({ GetParam().cantidad }));
    EXPECT_EQ(Columna(Col::ColImporte), QStringList({ GetParam().importe }));
    // The operation log names the sale the scan went into.
    const QString folio = Pagina()->lblFolioVenta->text();
    EXPECT_TRUE(bd.LogOperaciones().contains(QRegularExpression(
        "Se agregó producto por código a la venta : " + QRegularExpression::escape(folio) + "\\s*$",
        QRegularExpression::MultilineOption)))
        << bd.LogOperaciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, CantidadPesadaTest, ::testing::ValuesIn(CasosPesado), NombreCaso);

TEST_F(PaginaVentasBasculaTest, ElSondeoSigueALaPagina)
{
    AbrirConBascula();
    EXPECT_TRUE(
        Bascula()->Lector->ComprobarBascula.isActive() || Bascula()->Lector->LecturaEnCurso());

    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    ASSERT_TRUE(EsperarHasta([&] { return !Bascula()->Lector->LecturaEnCurso(); }));
    EXPECT_FALSE(Bascula()->Lector->ComprobarBascula.isActive());

    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    EXPECT_TRUE(Bascula()->Lector->ComprobarBascula.isActive());
}

struct CasoManual : CasoTabla {
    const char* producto; // typed in edtElementoABuscar
    bool manual; // the manual tab shows
    const char* cantidad; // edtCantidadProducto after the reading; empty: as the entry left it
};

const CasoManual CasosManual[] = {
    { { "ProductoPesado" }, "QSO", true, "1.25" },
    { { "ProductoSinUnidades" }, "P11", true, "" },
    { { "PestanaDeCodigos" }, "QSO", false, "" },
};

class LecturaManualTest : public PaginaVentasBasculaTest,
                          public ::testing::WithParamInterface<CasoManual> { };

// A manual reading that starts runs right after the polling one in flight, so once no reading
// is in flight its outcome shows.
TEST_P(LecturaManualTest, PesarLlenaLaCantidadDelProductoTecleado)
{
    const CasoManual& c = GetParam();
    AbrirConBascula();
    ASSERT_TRUE(Muestra("1.25"));
    Pagina()->trectmanualClick();
    Pagina()->edtElementoABuscar->setText(QString::fromUtf8(c.producto));
    Pagina()->edtElementoABuscarExit();
    const QString entrada = Pagina()->edtCantidadProducto->text();
    ASSERT_NE(entrada, "1.25");
    if (!c.manual)
        Pagina()->trectCodigosClick();

    QTest::mouseClick(Bascula()->btnBascula, Qt::LeftButton);
    ASSERT_TRUE(EsperarHasta([&] { return !Bascula()->Lector->LecturaEnCurso(); }));

    EXPECT_EQ(Pagina()->edtCantidadProducto->text(),
        *c.cantidad ? QString::fromUtf8(c.cantidad) : entrada);
    EXPECT_TRUE(Bascula()->imgBascula->isEnabled());
    if (c.manual && *c.cantidad) {
        Pagina()->spdbtnAgregarProductoClick();
        EXPECT_EQ(Columna(Col::ColCantidadAceptada), QStringList({ "1.25" }));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LecturaManualTest, ::testing::ValuesIn(CasosManual), NombreCaso);

}
