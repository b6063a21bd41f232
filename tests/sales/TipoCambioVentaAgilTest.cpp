/*
 * Checks what GuardarTipoCambioVentaAgil does with one rate captured for a currency of the agile
 * sale. The sale is loaded with a customer and a price-list currency, the rate is saved under a
 * title and a key, and the returned step is compared with the rate ids left in the sale and the
 * rows stored in IdsTiposCambio. A separate test follows the rate's value into both currencies.
 */
#include "sales/TipoCambioVentaAgil.h"
#include "core/Sesion.h"

#include "masterdata/EstacionMonedas.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

namespace {

using TPaso = TSiguienteTipoCambioAgil::TPaso;

// The agile sale's customer and price-list currencies before the capture: a key without rate
// (id -1), or "MXN" with the base rate.
struct CasoAgil : CasoTabla {
    const char* titulo;
    const char* clave;
    int monedaCliente;
    int monedaLista;
    // Pedir comes with the title and key of the next rate to capture, in the two fields below.
    TPaso paso;
    const char* tituloSiguiente;
    const char* claveSiguiente;
    int idCliente; // rate ids kept by the agile sale afterwards
    int idLista;
    // Stored rows as "id|value|key", joined by commas, so a surplus row also fails the comparison.
    const char* tasas;
};

// Currency 1 starts with rate id 0 and the others with -1. With customer 2 and list 3, saving USD
// under "Cliente" gives the customer id 1, leaves the list at -1 and asks for "Producto" in EUR.
const CasoAgil CasosAgil[] = {
    { { "ClienteConListaEnPesos" }, "Cliente", "USD", 2, 1, TPaso::Completo, "", "", 1, 0,
        "1|18.5|USD" },
    { { "ClienteYListaEnLaMismaMoneda" }, "Cliente", "USD", 2, 2, TPaso::Completo, "", "", 1, 1,
        "1|18.5|USD" },
    { { "ClienteConListaSinTasa" }, "Cliente", "USD", 2, 3, TPaso::Pedir, "Producto", "EUR", 1, -1,
        "1|18.5|USD" },
    { { "ListaConClienteSinTasa" }, "Producto", "EUR", 2, 3, TPaso::Pedir, "Cliente", "USD", -1, 1,
        "1|18.5|EUR" },
    { { "PagoPorClave" }, "Pago", "EUR", 1, 1, TPaso::Pago, "", "", 0, 0, "1|18.5|EUR" },
    { { "PagoDeClaveDesconocida" }, "Pago", "XXX", 1, 1, TPaso::Rechazado, "", "", 0, 0, "" },
};

class TipoCambioVentaAgilTest : public EstacionMonedas,
                                public ::testing::WithParamInterface<CasoAgil> {
protected:
    // The session's base currency needs no capture, so it gets id 0 and rate 1; id -1 with value 0
    // marks a rate still to be captured.
    TDatosMoneda Datos(int idMoneda) const
    {
        if (idMoneda == Sesion().MonedaBase().IdMoneda)
            return { Moneda(idMoneda), 0, 1 };
        return { Moneda(idMoneda), -1, 0 };
    }

    TVentaEnCurso venta; // the agile sale whose rates are captured
};

TEST_P(TipoCambioVentaAgilTest, GuardaLaTasaYDiceQueSigue)
{
    const CasoAgil& c = GetParam();
    venta.MonedaClienteVentaAgil = Datos(c.monedaCliente);
    venta.MonedaListaPreciosVentaAgil = Datos(c.monedaLista);

    const TSiguienteTipoCambioAgil siguiente
        = GuardarTipoCambioVentaAgil(venta, c.titulo, c.clave, 18.5);

    EXPECT_EQ(siguiente.Paso, c.paso);
    EXPECT_EQ(siguiente.Titulo, QString::fromUtf8(c.tituloSiguiente));
    EXPECT_EQ(siguiente.Clave, QString::fromUtf8(c.claveSiguiente));
    EXPECT_EQ(venta.MonedaClienteVentaAgil.IdValorTipoCambio, c.idCliente);
    EXPECT_EQ(venta.MonedaListaPreciosVentaAgil.IdValorTipoCambio, c.idLista);
    EXPECT_EQ(bd.Filas("SELECT IdTipoCambio, Valor, ClaveMoneda FROM IdsTiposCambio "
                       "WHERE IdEmpresa = 1 ORDER BY 1")
                  .join(','),
        QString::fromUtf8(c.tasas));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TipoCambioVentaAgilTest, ::testing::ValuesIn(CasosAgil), NombreCaso);

TEST_F(TipoCambioVentaAgilTest, ElValorQuedaEnLaMonedaYEnSuGemela)
{
    venta.MonedaClienteVentaAgil = Datos(2);
    venta.MonedaListaPreciosVentaAgil = Datos(2);

    // Saved under "Producto" only, yet the customer's currency must take 17.25 too because both
    // are USD.
    GuardarTipoCambioVentaAgil(venta, "Producto", "USD", 17.25);

    EXPECT_EQ(venta.MonedaClienteVentaAgil.ValorTipoCambio, 17.25);
    EXPECT_EQ(venta.MonedaListaPreciosVentaAgil.ValorTipoCambio, 17.25);
}

}
