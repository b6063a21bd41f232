#include "EstacionVentas.h"

#include "app/Configuracion.h"
#include "fakes/FakeBascula.h"
#include "printing/LecturaBascula.h"
#include "screens/BasculaVentas.h"
#include "screens/PaginaVentaAgil.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <QLabel>
#include <QTest>

namespace {

using Col = TModeloDatosVenta;

// The general sale page of a register whose scale is the fake over HTTPS weighing 1.25 kg, its
// certificate named in the configuration file; "QSO" (cheese, 120.00 per kg) is sold in
// kilograms and "P11" in plain pieces.
class PaginaVentasBasculaTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion, UsaBascula, FactorConversion) VALUES (3, 1, 'KG', "
                    "'Kilogramo', 1, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(18, 18, 'QSO', 'Queso', 'KG', 120, 1, -1, 'KG')");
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

TEST_F(PaginaVentasBasculaTest, SinDireccionNoSeLlamaALaBascula)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    ASSERT_TRUE(Bascula()->Lector->ComprobarBascula.isActive());

    Bascula()->Lector->CompruebaBascula(); // one tick

    EXPECT_FALSE(Bascula()->Lector->LecturaEnCurso());
    EXPECT_TRUE(Bascula()->Lector->ComprobarBascula.isActive());
    EXPECT_EQ(Bascula()->edtBascula->text(), "Error...");
    EXPECT_TRUE(bascula.Peticiones().empty());
    Escanear("QSO");
    EXPECT_EQ(Columna(Col::ColCantidadAceptada), QStringList({ "1.00" }));
}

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
