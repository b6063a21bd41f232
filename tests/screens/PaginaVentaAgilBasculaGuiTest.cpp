#include "EstacionVentaAgil.h"

#include "fakes/FakeBascula.h"
#include "printing/LecturaBascula.h"
#include "support/Casos.h"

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
        CajaVentaActual.UrlBascula.clear();
        Pagina()->PrepararBasculaAgil();
        EstacionVentaAgil::TearDown();
    }

    FakeBascula bascula { ProtocoloBascula::Https };
};

TEST_P(PesoVentaAgilTest, ObtenerPesoDaLaCantidadDeLaLinea)
{
    const CasoPeso& c = GetParam();
    if (c.direccion != Direccion::Ninguna)
        CajaVentaActual.UrlBascula = QStringLiteral("https://127.0.0.1:%1").arg(bascula.Puerto());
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

    Capturar("QSO");
    Capturar("QSO");
    EXPECT_EQ(bd.Filas("SELECT Cantidad, Total FROM IdsPedidosDetalle"),
        QStringList({ QString::fromUtf8(c.linea) }));
}

INSTANTIATE_TEST_SUITE_P(Casos, PesoVentaAgilTest, ::testing::ValuesIn(CasosPeso), NombreCaso);

}
