#include "cashoffice/LNDetalleDevolucion.h"

#include "DevolucionesPrueba.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

namespace {

struct CasoCaptura : CasoTabla {
    bool venta;
    bool producto;
    const char* cantidad;
    const char* precio;
    const char* mensaje;
};

const CasoCaptura CasosCaptura[] = {
    { { "SinVenta" }, false, false, "", "", "Seleccione una venta" },
    { { "SinProducto" }, true, false, "1", "10", "Seleccione un producto" },
    { { "SinCantidad" }, true, true, " ", "10", "Ingrese la cantidad" },
    { { "SinPrecio" }, true, true, "1", "", "Ingrese el precio" },
    { { "PrecioNegativo" }, true, true, "1", "-0.5", "Ingrese el precio" },
    { { "Completa" }, true, true, "1", "0", "Éxito" },
};

class ValidarCapturaTest : public ::testing::TestWithParam<CasoCaptura> { };

TEST_P(ValidarCapturaTest, LaPrimeraFaltaGana)
{
    const CasoCaptura& c = GetParam();
    const TRespuesta r = LNDetalleDevolucion::ValidarCapturaDetalleDevolucion(
        c.venta, c.producto, c.cantidad, c.precio);
    EXPECT_EQ(r.MensajeRespuesta, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(r.IdRespuesta, QString::fromUtf8(c.mensaje) == "Éxito" ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidarCapturaTest, ::testing::ValuesIn(CasosCaptura), NombreCaso);

struct CasoImportes : CasoTabla {
    double cantidad, precio, linea, cliente, global;
    double descuento, subtotal;
};

const CasoImportes CasosImportes[] = {
    { { "CascadaDiezCincoDos" }, 1, 100, 10, 5, 2, 16.21, 83.79 },
    { { "SinDescuentos" }, 3, 12.5, 0, 0, 0, 0, 37.5 },
    // The price rounds first (10.00); the quantity stays as typed: 2.004 x 10.00 = 20.04, half
    // off 10.02.
    { { "ElPrecioSeRedondeaPrimero" }, 2.004, 9.999, 50, 0, 0, 10.02, 10.02 },
    // As the sale took it: 10 % of 17.55 is 1.755, rounded to 1.76 off, 15.79 left; multiplying
    // by 0.90 first would leave 15.795, rounded to 15.80, a cent more than was paid.
    { { "DiezPorCientoComoLaVenta" }, 1, 17.55, 10, 0, 0, 1.76, 15.79 },
    // 2 x 17.55 = 35.10; 5 % is 1.755, rounded to 1.76 off, 33.34 left (not 33.35).
    { { "CincoPorCientoDeDosPiezas" }, 2, 17.55, 5, 0, 0, 1.76, 33.34 },
};

class ImportesDetalleTest : public ::testing::TestWithParam<CasoImportes> {
protected:
    void SetUp() override { IniciarSesionPrueba(1); }

    BaseDatosTemporal bd;
};

TEST_P(ImportesDetalleTest, LosDescuentosSeAplicanUnoTrasOtro)
{
    const CasoImportes& c = GetParam();
    const auto r = LNDetalleDevolucion::ImportesDetalleDevolucion(
        c.cantidad, c.precio, c.linea, c.cliente, c.global);
    EXPECT_DOUBLE_EQ(r.ImporteDescuento, c.descuento);
    EXPECT_DOUBLE_EQ(r.SubTotal, c.subtotal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImportesDetalleTest, ::testing::ValuesIn(CasosImportes), NombreCaso);

}
