#include "EstacionVentaAgil.h"

#include "fakes/FakeBascula.h"
#include "printing/LecturaBascula.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <gtest/gtest.h>

namespace {

enum class Direccion { Bascula, Ninguna, Caida };

struct CasoPeso : CasoTabla {
    Direccion direccion;
    bool panel; // layBasculaAgil shown
    const char* lectura; // edtBasculaAgil after "Obtener Peso"
    bool leida; // the scale got a reading
    const char* linea; // stored quantity|total of "QSO"
};

const CasoPeso CasosPeso[] = {
    { { "LaLecturaEsLaCantidad" }, Direccion::Bascula, true, "1.25", true, "1.25|150" },
    { { "SinDireccionNoHayPanelNiLectura" }, Direccion::Ninguna, false, "Error...", false,
        "1|120" },
    { { "BasculaApagadaDejaLaCantidad" }, Direccion::Caida, true, "Error...", false, "1|120" },
};

// The agile page of a register whose scale is the fake over HTTPS weighing 1.25 kg; "QSO"
// (cheese, 120.00 per kg) is sold in kilograms, a unit that uses the scale.
class PesoVentaAgilTest : public EstacionVentaAgil, public ::testing::WithParamInterface<CasoPeso> {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion, UsaBascula, FactorConversion) VALUES (3, 1, 'KG', "
                    "'Kilogramo', 1, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(18, 18, 'QSO', 'Queso', 'KG', 120, 1, -1, 'KG')");
        bascula.Pesar(1.25, "kg");
    }

    void TearDown() override
    {
        BasculaDeLaCaja({});
        Pagina()->PrepararBasculaAgil();
        EstacionVentaAgil::TearDown();
    }

    // The register downloaded again with the scale at `url`, loaded by the session start.
    void BasculaDeLaCaja(const QString& url) const
    {
        bd.Ejecutar(
            "UPDATE idsInformacionVendedor SET UrlBascula = '" + url + "' WHERE Caja = 'Caja 1'");
        CDConfiguracion::CargarCajaDelUsuario();
    }

    QString UrlFake() const { return QStringLiteral("https://127.0.0.1:%1").arg(bascula.Puerto()); }

    FakeBascula bascula { ProtocoloBascula::Https };
};

TEST_P(PesoVentaAgilTest, ObtenerPesoDaLaCantidadDeLaLinea)
{
    const CasoPeso& c = GetParam();
    if (c.direccion != Direccion::Ninguna)
        BasculaDeLaCaja(UrlFake());
    if (c.direccion == Direccion::Caida)
        bascula.Detener();
    Pagina()->PrepararBasculaAgil();
    Pagina()->LectorBasculaAgil->Certificado = FakeBascula::Certificado();
    EXPECT_EQ(Pagina()->layBasculaAgil->isHidden(), !c.panel);

    Pagina()->EjecutarTecla('j');
    if (c.panel) {
        EXPECT_TRUE(EsperarHasta([&] { return !Pagina()->LectorBasculaAgil->LecturaEnCurso(); }));
    }
    EXPECT_EQ(Pagina()->edtBasculaAgil->text(), QString::fromUtf8(c.lectura));
    EXPECT_EQ(!bascula.Peticiones().empty(), c.leida);
    if (c.panel) {
        // The whole reading shows, not its last digits.
        const QLineEdit* peso = Pagina()->edtBasculaAgil;
        EXPECT_GE(peso->width(), peso->fontMetrics().horizontalAdvance(peso->text()));
    }

    Capturar("QSO");
    Capturar("QSO");
    EXPECT_EQ(bd.Filas("SELECT Cantidad, Total FROM IdsPedidosDetalle"),
        QStringList({ QString::fromUtf8(c.linea) }));
}

INSTANTIATE_TEST_SUITE_P(Casos, PesoVentaAgilTest, ::testing::ValuesIn(CasosPeso), NombreCaso);

// Without "Obtener Peso": the polling fills the panel while the agile page shows.
TEST_F(PesoVentaAgilTest, ElSondeoDaLaCantidad)
{
    BasculaDeLaCaja(UrlFake());
    Pagina()->PrepararBasculaAgil();
    Pagina()->LectorBasculaAgil->Certificado = FakeBascula::Certificado();
    ASSERT_TRUE(EsperarHasta([&] { return Pagina()->edtBasculaAgil->text() == "1.25"; }));

    // A product sold in units takes a second Enter for its unit.
    Capturar("QSO");
    Capturar("QSO");

    EXPECT_EQ(
        bd.Filas("SELECT Cantidad, Total FROM IdsPedidosDetalle"), QStringList({ "1.25|150" }));
}

// A quantity typed before the code is the quantity: 2 kg at 120.00 is 240.00, the 1.25 kg on the
// scale notwithstanding.
TEST_F(PesoVentaAgilTest, UnaCantidadTecleadaNoTomaElPeso)
{
    BasculaDeLaCaja(UrlFake());
    Pagina()->PrepararBasculaAgil();
    Pagina()->LectorBasculaAgil->Certificado = FakeBascula::Certificado();
    ASSERT_TRUE(EsperarHasta([&] { return Pagina()->edtBasculaAgil->text() == "1.25"; }));

    Capturar("2*QSO");
    Capturar("2*QSO");

    EXPECT_EQ(bd.Filas("SELECT Cantidad, Total FROM IdsPedidosDetalle"), QStringList({ "2|240" }));
}

// 2.5 kg on the scale of a product sold by the half kilogram: 5 of its unit.
TEST_F(PesoVentaAgilTest, ConvertirPasaElPesoALaUnidadDeVenta)
{
    bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                "Descripcion, UsaBascula, FactorConversion) VALUES (4, 1, 'MK', 'Medio kilo', 1, "
                "0.5)");
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, UnidadMedida, "
                "Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES (19, 19, 'JMN', "
                "'Jamón', 'KG', 200, 1, -1, 'MK')");
    bascula.Pesar(2.5, "kg");
    BasculaDeLaCaja(UrlFake());
    Pagina()->PrepararBasculaAgil();
    Pagina()->LectorBasculaAgil->Certificado = FakeBascula::Certificado();
    ASSERT_TRUE(EsperarHasta([&] { return Pagina()->edtBasculaAgil->text() == "2.5"; }));
    Pagina()->edtProductoVentaAgil->setText("JMN");

    Pagina()->btnBasculaAgil->click();

    EXPECT_EQ(Pagina()->edtBasculaAgil->text(), "5.0000");
}

TEST_F(PesoVentaAgilTest, ConvertirSinLecturaNoCambiaNada)
{
    BasculaDeLaCaja(UrlFake());
    bascula.Detener();
    Pagina()->PrepararBasculaAgil();
    Pagina()->edtProductoVentaAgil->setText("QSO");

    Pagina()->imgBasculaAgil->click();

    EXPECT_EQ(Pagina()->edtBasculaAgil->text(), "Error...");
}

}
