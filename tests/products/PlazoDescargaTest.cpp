#include "products/LNProductos.h"

#include "ProductosPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/soap/Ajustes.h"

#include <gtest/gtest.h>

namespace {

// A call's deadline bounds the transfer, not the storing of what arrived.
class PlazoDescargaTest : public ProductosPrueba {
protected:
    void TearDown() override
    {
        soap::EstablecerTiemposEspera(tiempos);
        ProductosPrueba::TearDown();
    }

    const soap::TiemposEspera tiempos = soap::TiemposEsperaActuales();
};

// 100,000 products take seconds to parse and store (at the bare limit of a prepared insert, about
// 10 us a row, 1 s; several times that through the download); the fake office writes them and
// their bytes cross loopback within the 1 s deadline even on a loaded machine.
TEST_F(PlazoDescargaTest, UnPlazoCortoNoCortaLaDescargaQueGuardaLoQueLlega)
{
    constexpr int Productos = 100000;
    std::vector<wsComercial::clProductoComercial> lista { EstadoProductos() };
    for (int i = 1; i <= Productos; ++i)
        lista.push_back(Producto(i, "p", "750"));
    ResponderProductos(lista);
    ResponderImpuestos({ EstadoImpuestos(), Impuesto(1, 7, "IVA") });
    soap::EstablecerTiemposEspera({ 10000, 10000, 10000, 1000 });

    EXPECT_TRUE(LNProductos::InsertarDatosProductos(true, {}));

    EXPECT_EQ(bd.Filas("SELECT COUNT(*), MIN(ID), MAX(ID) FROM IdsArticulos"),
        QStringList({ "100000|1|100000" }));
    EXPECT_EQ(Impuestos(), QStringList({ "1|7|IVA" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

}
