/*
 * Checks how the payment forms of a quick sale are listed, edited and added up through
 * LNFormasPago, working on the sale that the base fixture provides. SetUp gives that sale a
 * balance and two payment currencies, and each test fills FormasPagoAgil or the register's tables
 * before calling. Edits and currency choices go by position in those lists, so their order
 * matters.
 */
#include "sales/LNFormasPago.h"

#include "VentaAgilPrueba.h"
#include "sales/VentaEnCurso.h"

#include <optional>

namespace {

// A balance of 1,750.02 pesos at 17.5 a dollar: 1750.02 / 17.50 = 100.0011, and 100.00 dollars
// are worth only 1,750.00, so 100.01 (1,750.175, 1,750.18 pesos) are due.
class FormasPagoVentaAgilTest : public VentaAgilPrueba {
protected:
    void SetUp() override
    {
        // Runs first, since the lines below fill in the sale it prepares.
        VentaAgilPrueba::SetUp();
        venta.PedidoVentaAgil.ClaveMonedaBase = "MXN";
        venta.PedidoVentaAgil.Saldo = 1750.02;
        venta.PedidoVentaAgil.ValorTipoCambio = 1;
        TDatosMonedaVenta pesos;
        pesos.Moneda.Clave = "MXN";
        pesos.ValorTipoCambio = 1;
        TDatosMonedaVenta dolares;
        dolares.Moneda.Clave = "USD";
        dolares.ValorTipoCambio = 17.5;
        dolares.ImporteAPagar = 100.01;
        // The order fixes the positions used by the tests: 0 is pesos and 1 is dollars.
        venta.MonedasPagoVentaAgil = { pesos, dolares };
    }

    // A payment row as the sale holds it; without an amount it starts at 0, like one not yet
    // typed.
    static TFormaPagoAgil Fila(int id, const char* nombre, bool referencia, double importe = 0)
    {
        TFormaPagoAgil f;
        f.IdFormaPago = id;
        f.FormaPago = nombre;
        f.UsaReferencia = referencia;
        f.Importe = importe;
        return f;
    }
};

TEST_F(FormasPagoVentaAgilTest, SumaEfectivoConSuDiferenciaYLasFilas)
{
    // These rows add 50 + 25.50 = 75.50 pesos to every case below.
    venta.FormasPagoAgil = { Fila(3, "Transferencia", true, 50), Fila(4, "Tarjeta", true, 25.5) };
    // efectivo is the cash as typed, moneda its position among the payment currencies, and clave
    // the currency that decides whether a foreign total is given: with pesos there is none.
    struct {
        const char* nombre;
        const char* efectivo;
        int moneda;
        const char* clave;
        double total;
        const char* texto;
        std::optional<QString> extranjera;
    } const casos[] = {
        // Dollars count at what they are worth, the amount due too: 1750.18 + 50 + 25.50 =
        // 1825.68 pesos, 1825.68 / 17.50 = 104.32 dollars; 1750.00 + 75.50 = 1825.50, 104.31.
        { "DolaresDebidos", "100.01", 1, "USD", 1825.68, "$1,825.68", "$104.32" },
        { "DolaresDeMenos", "100", 1, "USD", 1825.5, "$1,825.50", "$104.31" },
        { "DolaresDistintos", "10", 1, "USD", 250.5, "$250.50", "$14.31" },
        { "PesosVacio", "", 0, "MXN", 75.5, "$75.50", std::nullopt },
    };
    // For 10 dollars: 10 x 17.50 = 175.00, plus 75.50 is 250.50 pesos, and 250.50 / 17.50 = 14.31
    // dollars. Empty cash counts as 0 and still gives a valid sum.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TSumaFormasPagoAgil s
            = LNFormasPago::SumaFormasPago(venta, { c.efectivo, c.moneda }, c.clave);
        EXPECT_TRUE(s.Valida);
        EXPECT_DOUBLE_EQ(s.Total, c.total);
        EXPECT_EQ(s.TotalMonedaCliente, c.texto);
        EXPECT_EQ(s.TotalMonedaExtranjera, c.extranjera);
    }
}

TEST_F(FormasPagoVentaAgilTest, SinMonedaOEfectivoNoNumericoLaSumaNoEsValida)
{
    // Position -1 means that no currency is chosen, so even a readable amount cannot be valued.
    EXPECT_FALSE(LNFormasPago::SumaFormasPago(venta, { "10", -1 }, {}).Valida);
    EXPECT_FALSE(LNFormasPago::SumaFormasPago(venta, { "1..0", 0 }, "MXN").Valida);
    // A failed sum reaches the caller as an invalid result and leaves its trace in the exception
    // log. The log is read after both calls, so this does not tell which one wrote it.
    EXPECT_TRUE(bd.LogExcepciones().contains("LNFormasPago.SumaFormasPago"));
}

TEST_F(FormasPagoVentaAgilTest, LaCajaSoloDaFilaALasFormasQueNoSonEfectivoNiMoneda)
{
    // The values go in by position, so this insert depends on the table's column order.
    bd.Ejecutar("INSERT INTO IdsFormasPago VALUES (1, 'EFECTIVO', -1, 0), (4, 'TARJETA', -1, -1), "
                "(9, 'DOLARES', -1, 0)");
    // Register 1 has cash, card and dollars, and register 2 has the same card form under another
    // name. One row must remain, named as register 1 calls it.
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                "NombreCaja, FormaPago, Baja, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', 0, "
                "'01'), (2, 1, 4, 'Caja 1', 'Tarjeta de crédito', 0, '04'), (3, 1, 9, 'Caja 1', "
                "'Dólares', 0, 'USD'), (4, 2, 4, 'Caja 2', 'Tarjeta', 0, '04')");
    TCaja caja;
    caja.IdCaja = 1;

    const AFormaPagoAgil formas = LNFormasPago::ObtenerFormasPagoPorCajaParaVentaAgil(venta, caja);

    ASSERT_EQ(formas.size(), 1u);
    EXPECT_EQ(formas[0].IdFormaPago, 4);
    EXPECT_EQ(formas[0].FormaPago, "Tarjeta de crédito");
    EXPECT_TRUE(formas[0].UsaReferencia);
    // The inserted rows give no exchange rate; pesos at 1 match the sale's base currency from
    // SetUp.
    EXPECT_EQ(formas[0].ClaveMoneda, "MXN");
    EXPECT_DOUBLE_EQ(formas[0].ValorTipoCambio, 1);
    EXPECT_DOUBLE_EQ(formas[0].Importe, 0);
}

TEST_F(FormasPagoVentaAgilTest, CadaEdicionCambiaSoloSuFila)
{
    // Both rows share form id 4 on purpose: an edit that searched by id would change the wrong
    // one.
    venta.FormasPagoAgil = { Fila(4, "Tarjeta", false), Fila(4, "Tarjeta", true) };

    const std::vector<TFilaFormaPagoAgil> filas = LNFormasPago::CrearFormasPagoVentaAgil(venta);
    ASSERT_EQ(filas.size(), 2u);
    // Joined as name, height, top margin and reference flag, with the flag printed as 0 or 1. The
    // row's name is the form's id, not "Tarjeta".
    EXPECT_EQ(QString("%1|%2|%3|%4")
                  .arg(filas[0].Nombre)
                  .arg(filas[0].Alto)
                  .arg(filas[0].MargenSuperior)
                  .arg(filas[0].UsaReferencia),
        "4|80|0|0");
    EXPECT_EQ(QString("%1|%2|%3|%4")
                  .arg(filas[1].Nombre)
                  .arg(filas[1].Alto)
                  .arg(filas[1].MargenSuperior)
                  .arg(filas[1].UsaReferencia),
        "4|110|15|1");

    EXPECT_TRUE(LNFormasPago::CapturarImporteFormaPagoAgil(venta, 1, "30.5"));
    LNFormasPago::CapturarReferenciaFormaPagoAgil(venta, 1, "R9");
    // Unreadable text is rejected and the earlier 30.5 stays; position 2 is past the end of two
    // rows and is rejected as well.
    EXPECT_FALSE(LNFormasPago::CapturarImporteFormaPagoAgil(venta, 1, "3x"));
    EXPECT_FALSE(LNFormasPago::CapturarImporteFormaPagoAgil(venta, 2, "1"));

    EXPECT_DOUBLE_EQ(venta.FormasPagoAgil[0].Importe, 0);
    EXPECT_DOUBLE_EQ(venta.FormasPagoAgil[1].Importe, 30.5);
    EXPECT_EQ(venta.FormasPagoAgil[0].Referencia, "");
    EXPECT_EQ(venta.FormasPagoAgil[1].Referencia, "R9");

    // Clearing the text is a valid edit that sets the amount to 0, unlike "3x".
    EXPECT_TRUE(LNFormasPago::CapturarImporteFormaPagoAgil(venta, 1, ""));
    EXPECT_DOUBLE_EQ(venta.FormasPagoAgil[1].Importe, 0);
    LNFormasPago::LimpiarFormasPagoVentaAgil(venta);
    EXPECT_TRUE(venta.FormasPagoAgil.empty());
}

}
