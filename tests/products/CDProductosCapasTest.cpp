/*
 * Checks how the stock-control type of a product decides whether its stock is kept by layers or by
 * characteristics, and how both kinds are listed and turned into text. The listing tests first
 * store layers or variants and their stock through the fixture's helpers, then ask the LN classes
 * for a TProducto filled in by hand with just the fields the call needs. The classification and
 * text tests work on plain values in a table of cases.
 */
#include "products/CDProductosCapas.h"
#include "products/LNProductosCapas.h"
#include "products/LNProductosCaracteristicas.h"

#include "ExistenciasPrueba.h"

namespace {

class CDProductosCapasTest : public ExistenciasPrueba { };

TEST_F(CDProductosCapasTest, ClasificaPorControlDeExistencias)
{
    struct Caso {
        int control;
        bool capas;
        bool caracteristicas;
    };
    const Caso casos[] = { { 6, false, false }, { 30, false, false }, { 4, true, false },
        { 13, true, false }, { 29, true, false }, { 2, false, true }, { 3, false, true } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        TProducto p;
        p.ControlExistencias = c.control;
        EXPECT_EQ(LNProductosCapas::TieneCapas(p), c.capas);
        EXPECT_EQ(LNProductosCaracteristicas::TieneCaracteristicas(p), c.caracteristicas);
    }
}

TEST_F(CDProductosCapasTest, SoloSeListanLasCapasConExistenciaRealMayorACero)
{
    Capa(1, 50, "S1", "");
    Capa(2, 50, "S2", "");
    Capa(3, 50, "", "L-04");
    // Layer 4 gets no stock row and layer 2 gets one with zero, so both must be missing below. The
    // 0.4 of layer 3 is enough to keep it: the limit is above zero, not one whole unit.
    Capa(4, 50, "", "L-sin-fila");
    StockCapa(1, 1);
    StockCapa(2, 0);
    StockCapa(3, 0.4);
    TProducto p;
    p.IdProducto = 50;
    p.ControlExistencias = 4;
    bool conFilas = false;
    const ACapa capas = LNProductosCapas::CapasConExistencia(p, &conFilas);
    EXPECT_TRUE(conFilas);
    ASSERT_EQ(capas.size(), 2u);
    EXPECT_EQ(capas[0].NumeroSerie, "S1");
    EXPECT_EQ(capas[1].NumeroLote, "L-04");
    EXPECT_EQ(capas[1].Existencia, 0.4);
    // The number is not set on p, so it has to come from the stored data.
    EXPECT_EQ(capas[1].NumeroProducto, "P-50");
}

TEST_F(CDProductosCapasTest, ElTextoDeCapaJuntaSerieLoteYPedimento)
{
    struct Caso {
        const char* serie;
        const char* lote;
        const char* pedimento;
        const char* texto;
    };
    // The pedimento label carries its own leading space, so a layer with nothing but a pedimento
    // gives a text that starts with a space.
    const Caso casos[] = { { "S1", "", "P9", "Serie: S1 Pedimento :P9" },
        { "", "", "P9", " Pedimento :P9" }, { "", "L1", "P9", "Lote: L1 Pedimento :P9" },
        { "S1", "L1", "", "Serie: S1 Lote: L1" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TCapa capa;
        capa.NumeroSerie = c.serie;
        capa.NumeroLote = c.lote;
        capa.NumeroPedimento = c.pedimento;
        EXPECT_EQ(LNProductosCapas::TextoCapa(capa), c.texto);
    }
}

TEST_F(CDProductosCapasTest, LasVariantesSeListanSegunElAjusteYNuncaNegativas)
{
    Variante(8, 60, "R", "Rojo");
    Variante(9, 60, "", "Azul");
    // Variant 9 gets no stock row. With true just one of the two variants is listed, and its stock
    // reads 0, not a negative number; with false both are.
    StockVariante(8, -2);
    TProducto p;
    p.IdProducto = 60;
    p.IdEmpresa = 1;
    p.ControlExistencias = 2;
    const ACaracteristica encendido
        = LNProductosCaracteristicas::CaracteristicasConExistencia(p, true);
    ASSERT_EQ(encendido.size(), 1u);
    EXPECT_EQ(encendido[0].Existencia, 0.0);
    Configurar("False");
    EXPECT_EQ(LNProductosCaracteristicas::CaracteristicasConExistencia(p, false).size(), 2u);
    EXPECT_EQ(LNProductosCaracteristicas::TextoCeldaCaracteristica("R", "Rojo"), "R/Rojo");
    EXPECT_EQ(LNProductosCaracteristicas::TextoCeldaCaracteristica("", "Rojo"), "Rojo");
    EXPECT_EQ(LNProductosCaracteristicas::TextoCeldaCaracteristica("", ""), "");
}

}
