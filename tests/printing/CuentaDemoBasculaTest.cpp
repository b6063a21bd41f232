/*
 * Checks the demo account's scale from end to end, with a fake https scale whose port is written
 * into the account's data. One test downloads the catalogue and decodes a weighed label; the
 * others take the scale's address, connect with a certificate and read the weight. The certificate
 * and the port both decide whether a reading arrives.
 */
#include "fakes/CuentaDemoBascula.h"

#include "core/EstacionPrueba.h"
#include "fakes/CuentaDemo.h"
#include "fakes/FakeBascula.h"
#include "printing/DireccionBascula.h"
#include "printing/LecturaBascula.h"
#include "products/CDConfiguracionesBascula.h"
#include "products/CDProductos.h"
#include "products/CDProductosImpuestos.h"
#include "services/wsComercial.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The demo account's scale: its label configuration and weighed product, and the https scale
// its register names.
class CuentaDemoBasculaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bascula.Pesar(1.25, "kg");
        // The account's data includes the scale's address, so the scale must already have its
        // port; it gets one when the member is constructed, before SetUp runs.
        CuentaDemo::Cargar(central, CuentaDemo::UrlBasculaDemo(bascula.Puerto()));
        EstablecerCredencialesServicio(
            { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, ClaveRegimenFiscal) VALUES (1, '601')");
    }

    FakeBascula bascula { ProtocoloBascula::Https };
};

TEST_F(CuentaDemoBasculaTest, LaEtiquetaDeDemostracionEsKiloYCuartoDelProductoPesado)
{
    // The label is decoded from local data, so the products, their taxes and the scale
    // configuration of company 1 are downloaded first.
    CDProductos::ActualizarProductos(1);
    CDProductosImpuestos::ActualizarProductosImpuestos(1);
    CDConfiguracionesBascula::ActualizarConfiguracionesBasculas(1);

    const TCodigoAlterno r = CDConfiguracionesBascula::DecodificarCodigoBascula(
        "2000120012505", 1, 1, "601", "", "Producto / Paquete");
    EXPECT_TRUE(r.Valido) << bd.LogExcepciones().toStdString();
    EXPECT_EQ(r.CodigoProducto, CuentaDemo::NumeroProductoBascula);
    EXPECT_EQ(r.Peso, 1.25);
    EXPECT_EQ(r.ClaveUnidad, "KG");
    // The same label without its last digit: 12 digits instead of 13 must be refused, not read as
    // another weight.
    const TCodigoAlterno corta = CDConfiguracionesBascula::DecodificarCodigoBascula(
        "200012001250", 1, 1, "601", "", "Producto / Paquete");
    EXPECT_FALSE(corta.Valido);
}

TEST_F(CuentaDemoBasculaTest, LaCajaNombraLaBasculaQueSeLeeConSuCertificado)
{
    const auto cajas = wsComercial::GetwsComercialSoap().ObtenerCajasPorIdTipoSistema(2);
    // The sale register names the scale; the returns register has none.
    const auto& filas = cajas.Filas();
    const auto venta = std::find_if(
        filas.begin(), filas.end(), [](const auto& caja) { return caja.TipoCaja == 1; });
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(venta, filas.end());
    const QString url = venta->UrlBascula;
    EXPECT_EQ(url, QStringLiteral("https://127.0.0.1:%1").arg(bascula.Puerto()));

    const std::optional<ConexionRest> conexion = ConexionBascula(url, FakeBascula::Certificado());
    ASSERT_TRUE(conexion.has_value());
    const TLecturaPeso lectura = LeerPesoBascula(*conexion);
    EXPECT_EQ(lectura.Peso, std::optional(1.25)) << lectura.Detalle.toStdString();
    // Same address and same running scale, so only the certificate can explain the missing weight.
    // The optional can be dereferenced because this address already gave a connection above.
    const TLecturaPeso otra
        = LeerPesoBascula(*ConexionBascula(url, FakeBascula::OtroCertificado()));
    EXPECT_FALSE(otra.Peso.has_value());
}

// The register keeps the scale address it downloaded: a scale started again for a later run takes
// the port it had and is read there; while that port is taken it listens on another.
TEST_F(CuentaDemoBasculaTest, LaBasculaIniciadaDeNuevoConservaSuPuerto)
{
    const int puerto = bascula.Puerto();
    const QString url = CuentaDemo::UrlBasculaDemo(puerto);
    // Connects anew on each call through the same address, so a later call reaches whichever scale
    // holds the port by then.
    const auto leer = [&url] {
        return LeerPesoBascula(*ConexionBascula(url, FakeBascula::Certificado())).Peso;
    };
    ASSERT_EQ(leer(), std::optional(1.25));
    {
        // The first scale still holds the port here, so this one has to settle on another. The
        // block ends it before the restart below.
        const FakeBascula ocupado(ProtocoloBascula::Https, puerto);
        EXPECT_GT(ocupado.Puerto(), 0);
        EXPECT_NE(ocupado.Puerto(), puerto);
    }
    // Frees the port; otherwise the next scale would land on a different one.
    bascula.Detener();
    FakeBascula otra(ProtocoloBascula::Https, puerto);
    // A weight other than 1.25 proves that the reading comes from the new scale.
    otra.Pesar(2.5, "kg");
    EXPECT_EQ(otra.Puerto(), puerto);
    EXPECT_EQ(leer(), std::optional(2.5));
}

}
