#include "cashoffice/LNDetalleDevolucion.h"

#include "DevolucionesPrueba.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <array>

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

// A sale line of 3 pieces and what one more comes back as, priced: the amounts the return
// line keeps against what the line charged and what earlier returns of it gave back.
struct CasoCobro : CasoTabla {
    // The sale line: price, SubTotal, ImporteDescuento, Total (0: stored without it), the price
    // it stores (its price with folded taxes when it folds them), the sale's rate.
    double precio, subTotal, descuento, total, precioGuardado, tipoCambio;
    // Earlier returns of it, one piece each: SubTotal, ImporteDescuento, Importe.
    std::vector<std::array<double, 3>> anteriores;
    // The piece as priced: SubTotal, ImporteDescuento, Importe, its amount before taxes, IEPS.
    double subTotalPieza, descuentoPieza, importePieza, antesPieza, iepsPieza;
    // ImporteDesc|SubTotal|ImporteImpuestos|ImporteImpuestosEspeciales|Importe kept.
    const char* guardado;
};

const CasoCobro CasosCobro[] = {
    // 3 x 17.55 + IVA = 61.07; the first piece 20.36 is its share, 61.07 / 3 = 20.36.
    { { "PrimeraPiezaSuParte" }, 17.55, 52.65, 0, 61.07, 17.55, 1, {}, 17.55, 0, 20.36, 17.55,
        0, "0|17.55|2.81|0|20.36" },
    // The second with the first back: both may take 40.71, 20.35 for it.
    { { "SegundaPiezaHastaLaParteDeAmbas" }, 17.55, 52.65, 0, 61.07, 17.55, 1,
        { { 17.55, 0, 20.36 } }, 17.55, 0, 20.36, 17.55, 0, "0|17.55|2.8|0|20.35" },
    // Priced below its share it keeps its price: 19.00 where 20.35 would be allowed.
    { { "PorDebajoDeSuParteSeQueda" }, 17.55, 52.65, 0, 61.07, 17.55, 1, { { 17.55, 0, 20.36 } },
        16.40, 0, 19.00, 16.40, 0, "0|16.4|2.6|0|19" },
    // The last takes the rest of the charge, the subtotal and the discount: 29.93 - 19.95,
    // 25.80 - 17.20, 12.90 - 8.60.
    { { "UltimaPiezaElResto" }, 12.90, 25.80, 12.90, 29.93, 12.90, 1,
        { { 8.60, 4.30, 9.98 }, { 8.60, 4.30, 9.97 } }, 8.60, 4.30, 9.98, 8.60, 0,
        "4.3|8.6|1.38|0|9.98" },
    // A line stored without its charge keeps what was priced, even a third 20.36.
    { { "SinCargoGuardado" }, 17.55, 52.65, 0, 0, 17.55, 1,
        { { 17.55, 0, 20.36 }, { 17.55, 0, 20.36 } }, 17.55, 0, 20.36, 17.55, 0,
        "0|17.55|2.81|0|20.36" },
    // Taxes folded into the price (20.36 a piece, 61.07 charged): the last takes the rest of
    // the charge, 61.07 - 40.72 = 20.35, and keeps its subtotal; its taxes are what the refund
    // holds above its 17.55 before them.
    { { "ImpuestosEnElPrecio" }, 17.55, 61.08, 0, 61.07, 20.36, 1,
        { { 20.36, 0, 20.36 }, { 20.36, 0, 20.36 } }, 20.36, 0, 20.36, 17.55, 0,
        "0|20.36|2.8|0|20.35" },
    // A sale of 3 pieces at 1.00 dollar, 1.16 with IVA, 3.48 charged at 17.50: 60.90 pesos.
    // Two came back at 20.30; the last takes 60.90 - 40.60 = 20.30, and the rest of the
    // subtotal, 52.50 - 35.00 = 17.50.
    { { "VentaEnDolares" }, 1, 3, 0, 3.48, 1, 17.5, { { 17.5, 0, 20.3 }, { 17.5, 0, 20.3 } },
        17.5, 0, 20.3, 17.5, 0, "0|17.5|2.8|0|20.3" },
    // IEPS 8 % and IVA on top: 10.00 + 0.80 + 1.73 = 12.53 a piece, 37.59 charged; the IEPS
    // stays apart from the rest of the taxes.
    { { "IepsAparte" }, 10, 30, 0, 37.59, 10, 1, {}, 10, 0, 12.53, 10, 0.8,
        "0|10|1.73|0.8|12.53" },
};

class DetalleAjustadoAlCobroTest : public ::testing::TestWithParam<CasoCobro> {
protected:
    void SetUp() override { IniciarSesionPrueba(1); }

    BaseDatosTemporal bd;
};

TEST_P(DetalleAjustadoAlCobroTest, NuncaDevuelveMasDeLoCobrado)
{
    const CasoCobro& c = GetParam();
    LNDetalleDevolucion::TDetalleCapturado capturado;
    capturado.Vendida.Cantidad = 3;
    capturado.Vendida.PrecioUnitarioOriginal = c.precio;
    capturado.Vendida.PrecioUnitario = c.precioGuardado;
    capturado.Vendida.SubTotal = c.subTotal;
    capturado.Vendida.ImporteDescuento = c.descuento;
    capturado.Vendida.Total = c.total;
    capturado.TipoCambio = c.tipoCambio;
    capturado.Detalle.Cantidad = 1;
    capturado.Detalle.SubTotal = c.subTotalPieza;
    capturado.Detalle.ImporteDescuento = c.descuentoPieza;
    capturado.Detalle.Importe = c.importePieza;
    capturado.Detalle.ImporteImpuestosEspeciales = c.iepsPieza;
    capturado.AntesDeImpuestos = c.antesPieza;
    ADetalleDevolucion anteriores;
    for (const auto& [subTotal, descuento, importe] : c.anteriores) {
        TDetalleDevolucion d;
        d.Cantidad = 1;
        d.SubTotal = subTotal;
        d.ImporteDescuento = descuento;
        d.Importe = importe;
        anteriores.push_back(d);
    }

    const TDetalleDevolucion d = LNDetalleDevolucion::DetalleAjustadoAlCobro(capturado, anteriores);

    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(d.ImporteDescuento)
                  .arg(d.SubTotal)
                  .arg(d.ImporteImpuestos)
                  .arg(d.ImporteImpuestosEspeciales)
                  .arg(d.Importe)
                  .toStdString(),
        c.guardado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DetalleAjustadoAlCobroTest, ::testing::ValuesIn(CasosCobro), NombreCaso);

}
