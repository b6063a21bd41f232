#include "products/LNProductos.h"

#include "ProductosPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/TiemposPrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A call's deadline bounds the waiting for the office, not the storing of what arrived nor a
// reply that keeps arriving.
using PlazoDescargaTest = ProductosPrueba;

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
    const TiemposPrueba tiempos({ 10000, 10000, 10000, 1000 });

    EXPECT_TRUE(LNProductos::InsertarDatosProductos(true, {}));

    EXPECT_EQ(bd.Filas("SELECT COUNT(*), MIN(ID), MAX(ID) FROM IdsArticulos"),
        QStringList({ "100000|1|100000" }));
    EXPECT_EQ(Impuestos(), QStringList({ "1|7|IVA" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// How the office sends the company's 200 products.
struct CasoRitmo : CasoTabla {
    soap::TiemposEspera tiempos;
    std::function<void(RespuestaFake&)> enviar;
    const char* log; // the call's failure in the exception log; empty: the list is stored whole
};

// The reply of the 200 products is 163,498 bytes long.
const CasoRitmo casosRitmo[] = {
    // 163,498 bytes at 100,000 a second take 1.6 s, three times the 0.5 s deadline; every 2 s
    // window would bring 200,000 bytes, far above the floor of 1,024 a second.
    { { "LentaPeroConstanteSeGuardaEntera" }, { 10000, 10000, 2000, 500 },
        [](RespuestaFake& r) { r.bytesPorSegundo = 100000; }, "" },
    { { "ComprimidaSeGuardaEntera" }, {}, [](RespuestaFake& r) { r.comprimida = true; }, "" },
    // 81,749 bytes, then silence past the 1 s receive time-out.
    { { "QueCallaAMitadNoGuardaNada" }, { 10000, 10000, 1000, 3000 },
        [](RespuestaFake& r) { r.callarTras = r.cuerpo.size() / 2; },
        "Se agotó el tiempo de espera del servicio http://127.0.0.1" },
    // 200 bytes a second, a fifth of the floor: cut after the first 1 s window; whole, the list
    // would take 817 s.
    { { "GoteoBajoElPisoNoGuardaNada" }, { 10000, 10000, 1000, 3000 },
        [](RespuestaFake& r) { r.bytesPorSegundo = 200; },
        "llegó a menos de 1024 bytes por segundo durante 1 s" },
    // 3,000 bytes a second, three times the floor but under the average of 8,192 due after the
    // 1.5 s grace: cut then; whole, the list would take 54 s, under its ceiling of 600 s.
    { { "GoteoSobreElPisoNoGuardaNada" }, { 10000, 10000, 1000, 3000, 600000, 1024, 8192, 1500 },
        [](RespuestaFake& r) { r.bytesPorSegundo = 3000; },
        "llegó a menos de 8192 bytes por segundo en promedio pasados 1.5 s" },
};

class RitmoDescargaTest : public ProductosPrueba, public testing::WithParamInterface<CasoRitmo> { };

TEST_P(RitmoDescargaTest, LaListaSeGuardaEnteraSiLlegaONadaSiLaOficinaSeDetiene)
{
    const CasoRitmo& caso = GetParam();
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa) VALUES (9, 9, "
                "'VIEJO', 1)");
    std::vector<wsComercial::clProductoComercial> lista { EstadoProductos() };
    for (int i = 1; i <= 200; ++i)
        lista.push_back(Producto(i, "p", "750"));
    ResponderProductos(lista);
    central.Estropear([&](const PeticionRecibida&, RespuestaFake& r) { caso.enviar(r); });
    const TiemposPrueba tiempos(caso.tiempos);

    const bool usable = LNProductos::ActualizarProductos(1).Usable;

    ASSERT_EQ(central.Peticiones().size(), 1u);
    EXPECT_TRUE(central.Peticiones()[0].aceptaCodificacion.contains("gzip"));
    if (*caso.log) {
        EXPECT_FALSE(usable);
        EXPECT_EQ(Articulos(), QStringList({ "9|VIEJO||1" }));
        const QString log = bd.LogExcepciones();
        EXPECT_TRUE(log.contains("Error al obtener Productos: ")) << log.toStdString();
        EXPECT_TRUE(log.contains(caso.log)) << log.toStdString();
        EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    } else {
        EXPECT_TRUE(usable);
        EXPECT_EQ(bd.Filas("SELECT COUNT(*), MIN(ID), MAX(ID) FROM IdsArticulos"),
            QStringList({ "200|1|200" }));
        EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, RitmoDescargaTest, testing::ValuesIn(casosRitmo), NombreCaso);

}
