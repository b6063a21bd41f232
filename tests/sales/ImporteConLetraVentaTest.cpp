/*
 * Runs a table of amounts through NumeroALetraVenta and compares the whole text, currency
 * included. The rows go in order inside a single test, and a row repeats the one before it or
 * changes part of it, so words kept from an earlier call would show as a mismatch.
 */
#include "sales/ImporteConLetraVenta.h"
#include "core/Sesion.h"

#include <gtest/gtest.h>

namespace {

// The words follow the amount and the sale currency when either changes between calls.
TEST(ImporteConLetraVentaTest, SigueAlImporteYALaMoneda)
{
    const struct {
        const char* clave;
        const char* plural;
        double importe;
        // Zero reads CERO with no sign even for -0.0, while -1 comes back as plain "-1", without
        // words or currency.
        const char* esperado;
    } casos[] = {
        { "MXN", "Pesos", 1234.5, "MIL DOSCIENTOS TREINTA Y CUATRO Pesos 50/100 MXN" },
        { "MXN", "Pesos", 1234.5, "MIL DOSCIENTOS TREINTA Y CUATRO Pesos 50/100 MXN" },
        { "MXN", "Pesos", 1234.51, "MIL DOSCIENTOS TREINTA Y CUATRO Pesos 51/100 MXN" },
        { "USD", "Dólares", 1234.51, "MIL DOSCIENTOS TREINTA Y CUATRO Dólares 51/100 USD" },
        { "USD", "Dolares", 1234.51, "MIL DOSCIENTOS TREINTA Y CUATRO Dolares 51/100 USD" },
        { "MXN", "Dolares", 1234.51, "MIL DOSCIENTOS TREINTA Y CUATRO Dolares 51/100 MXN" },
        { "MXN", "Pesos", 0.0, "CERO Pesos 00/100 MXN" },
        { "MXN", "Pesos", -0.0, "CERO Pesos 00/100 MXN" },
        { "MXN", "Pesos", -1, "-1" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        const TMonedaVenta moneda { 1, QString::fromUtf8(c.clave), QString::fromUtf8(c.plural) };
        EXPECT_EQ(NumeroALetraVenta(moneda, c.importe), QString::fromUtf8(c.esperado));
    }
}

}
