/*
 * Checks when stock is validated before a sale line changes, and how much stock then moves. Lots
 * are checked whatever the setting says, variants follow the "ValidarExistencia" setting with a
 * default that depends on the caller, and simple articles ask the office when the station is
 * online. An accepted quantity change also moves the local stock, so the tests look at both the
 * answer and the rows left behind. Setting, article and stock have to be in place before the call
 * under test.
 */
#include "products/CDExistencias.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/LNExistencias.h"

#include "ExistenciasPrueba.h"
#include "core/database/BaseDatosLocal.h"
#include "core/settings/LNConfiguraciones.h"
#include "products/CDExistenciaCapas.h"
#include "products/LNPaquetes.h"
#include "products/LNProductosCaracteristicas.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <functional>
#include <optional>
#include <thread>

namespace {

class CDExistenciasTest : public ExistenciasPrueba { };

TEST_F(CDExistenciasTest, ElAjusteValidarExistenciaSeLeeConSuValorPorOmision)
{
    struct Caso {
        const char* nombre;
        // A missing row and an unreadable one are different cases: the first gives true in
        // silence, the second gives false and leaves an entry in the exception log.
        const char* valor; // nullptr: no row
        bool esperado;
        bool registra;
    };
    const Caso casos[] = { { "SinFila", nullptr, true, false }, { "False", "False", false, false },
        { "MenosUno", "-1", true, false }, { "Ilegible", "quizas", false, true } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts each case without the row, so one case's value cannot answer for the next.
        bd.Ejecutar("DELETE FROM Configuraciones");
        if (c.valor)
            Configurar(c.valor);
        // The log keeps growing across the cases, so only growth during this call counts as an
        // entry.
        const qsizetype antes = bd.LogExcepciones().size();
        EXPECT_EQ(LNExistencias::ObtenerValidarExistencias(1), c.esperado);
        EXPECT_EQ(bd.LogExcepciones().size() > antes, c.registra);
    }
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener configuración Validar Existencias "
                                             "LNExistencias.ObtenerValidarExistencias: "));
}

// Without a "ValidarExistencia" row the variant listing checks stock, the variant choice, the
// package component and the quantity change do not; a row decides for all of them.
TEST_F(CDExistenciasTest, SinFilaDeAjusteCadaLlamadorUsaSuPropioValor)
{
    // Article 72 has two variants but only variant 8 gets a stock row. A listing that checks
    // therefore returns one entry, and one that does not returns both.
    Articulo(72, 2);
    Variante(8, 72, "R", "Rojo");
    Variante(9, 72, "A", "Azul");
    StockVariante(8, 1);
    TProducto producto;
    producto.IdProducto = 72;
    producto.IdEmpresa = 1;
    producto.ControlExistencias = 2;
    // Each reports whether it checked: a variant without a stock row hidden, or 5 of a stock
    // of 1 refused.
    struct Llamador {
        const char* nombre;
        bool validaSinFila;
        // True when the caller checked. The last three callers report success or failure of the
        // validation, so their lambdas turn a refusal into true.
        std::function<bool()> valida;
    };
    const Llamador llamadores[] = {
        { "ListadoPorCodigo", true,
            [&] {
                return LNProductosCaracteristicas::CaracteristicasConExistencia(producto, true)
                           .size()
                    == 1;
            } },
        { "ListadoDeRegistro", true,
            [&] {
                return LNProductosCaracteristicas::CaracteristicasConExistencia(producto, false)
                           .size()
                    == 1;
            } },
        { "EleccionDeVariante", false,
            [] {
                // The stock is read through the callback; here it finds less than the 5 requested,
                // so a true result means nobody compared them.
                return !LNConfiguraciones::ValidarExistenciaCaracteristica(
                    "8", 5, {}, [](const QString& id) {
                        return CDExistenciaCaracteristicas::ObtenerExistenciaCaracteristica(
                            id.toInt());
                    });
            } },
        { "ComponenteDePaquete", false,
            [] {
                TPaqueteDetalle d;
                d.IdProducto = 72;
                return LNPaquetes::ValidarExistenciaProductoPaquete(d, 0, 8, 5).IdRespuesta != 0;
            } },
        { "CambioDeCantidad", false,
            [] {
                TPedidoDetalle linea;
                linea.IdProducto = 72;
                linea.IdProdCaracteristica = 8;
                // The line already holds 1, so an accepted change to 5 takes 4 more from stock.
                linea.Cantidad = 1;
                return !LNExistencias::ValidarExistenciaDetalleVenta(linea, 5);
            } },
    };
    struct Ajuste {
        const char* valor; // nullptr: no row
        std::optional<bool> valida; // empty: the caller's own value
    };
    // The order matters because stock carries over from one pass to the next: 1 at first, -3 when
    // "True" is tried and -7 after "False". The listings still expect one entry at -3, so a
    // negative stock row does not hide its variant.
    const Ajuste ajustes[] = { { nullptr, std::nullopt }, { "True", true }, { "False", false } };
    for (const Ajuste& a : ajustes) {
        bd.Ejecutar("DELETE FROM Configuraciones");
        if (a.valor)
            Configurar(a.valor);
        for (const Llamador& l : llamadores) {
            SCOPED_TRACE(QStringLiteral("%1 con %2")
                             .arg(l.nombre, a.valor ? a.valor : "ninguna fila")
                             .toStdString());
            // value_or falls back to the caller's own default only when there is no row; a stored
            // "False" is a real value and wins over it.
            EXPECT_EQ(l.valida(), a.valida.value_or(l.validaSinFila));
        }
    }
    // Only the quantity change moves stock, 4 each time it is not checked: 1 - 4 - 4.
    EXPECT_EQ(StockVariantes(), QStringList({ "8|-7" }));
}

TEST_F(CDExistenciasTest, LosMovimientosDeVarianteSonUnaSolaSentencia)
{
    // Variant 9 has no stock row, and increasing it creates none. Variant 8 goes to 2 - 3 = -1 in
    // the table, yet reading its stock gives 0.
    StockVariante(8, 2);
    CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(8, 3);
    CDExistenciaCaracteristicas::AumentarExistenciaCaracteristica(9, 5);
    EXPECT_EQ(StockVariantes(), QStringList({ "8|-1" }));
    EXPECT_EQ(CDExistenciaCaracteristicas::ObtenerExistenciaCaracteristica(8), 0.0);
}

TEST_F(CDExistenciasTest, DosConexionesQueDisminuyenLaMismaCapaNoPierdenMovimientos)
{
    // Both threads take 1 from the same 10. If the movement read the stock and wrote it back in
    // two steps, both could read 10 and leave 9 instead of 8.
    StockCapa(5, 10);
    const auto disminuir = [] { CDExistenciaCapas::DisminuirExistenciaCapa(5, 1); };
    std::thread otra(disminuir);
    disminuir();
    // Joined before the table is read, otherwise the second movement might still be on its way.
    otra.join();
    EXPECT_EQ(StockCapas(), QStringList({ "5|8" }));
}

struct CasoCambio : CasoTabla {
    const char* ajuste; // nullptr: no row
    // Exactly one of capa and variante is non-zero in each case; it selects the stock table that
    // is seeded and compared.
    int capa;
    int variante;
    double existencia;
    double factor;
    // Quantities before and after the change, in the unit of the line; existencia and
    // existenciaFinal are in the base unit.
    double anterior;
    double nueva;
    bool aceptada;
    double existenciaFinal;
};

class CambioCantidadTest : public ExistenciasPrueba,
                           public ::testing::WithParamInterface<CasoCambio> { };

// Runs one change and checks the stock after a refusal too, when it must be the same as before.
TEST_P(CambioCantidadTest, AceptaYMueveLaExistenciaPorLaDiferenciaEnUnidadBase)
{
    const CasoCambio& c = GetParam();
    if (c.ajuste)
        Configurar(c.ajuste);
    TPedidoDetalle linea;
    linea.IdProducto = 40;
    linea.IdProdCapa = c.capa;
    linea.IdProdCaracteristica = c.variante;
    linea.Cantidad = c.anterior;
    linea.FactorConversion = c.factor;
    if (c.capa)
        StockCapa(c.capa, c.existencia);
    else
        StockVariante(c.variante, c.existencia);

    EXPECT_EQ(LNExistencias::ValidarExistenciaDetalleVenta(linea, c.nueva), c.aceptada);

    const QStringList stock = c.capa ? StockCapas() : StockVariantes();
    EXPECT_EQ(stock,
        QStringList(
            { QStringLiteral("%1|%2").arg(c.capa ? c.capa : c.variante).arg(c.existenciaFinal) }));
}

// The check compares the whole new quantity with the stock, while the movement uses only the
// difference. Asking for 11 of a stock of 10 is refused although just 9 more are needed. With
// factor 2, going from 2 to 8 takes (8 - 2) / 2 = 3 from 5 and leaves 2. Lowering 5 to 3 returns
// 2, so 10 becomes 12.
const CasoCambio CasosCambio[] = {
    { { "CapaHastaSuExistencia" }, nullptr, 5, 0, 10, 1, 2, 10, true, 2 },
    { { "CapaPorEncimaSeRechaza" }, nullptr, 5, 0, 10, 1, 2, 11, false, 10 },
    { { "CapaMenosDevuelve" }, nullptr, 5, 0, 10, 1, 5, 3, true, 12 },
    { { "CapaConFactorDos" }, nullptr, 5, 0, 5, 2, 2, 8, true, 2 },
    { { "CapaSeValidaConAjusteApagado" }, "False", 5, 0, 1, 1, 1, 4, false, 1 },
    // Unchecked, a variant's stock still follows the change: 1 - (9 - 1).
    { { "VarianteSinFilaDeAjusteSeMueveSinValidar" }, nullptr, 0, 8, 1, 1, 1, 9, true, -7 },
    { { "VarianteConAjusteApagado" }, "False", 0, 8, 1, 1, 1, 9, true, -7 },
    { { "VarianteConAjusteSeValida" }, "True", 0, 8, 4, 1, 1, 9, false, 4 },
    { { "VarianteConAjusteSeMueve" }, "True", 0, 8, 4, 1, 1, 3, true, 2 },
};
INSTANTIATE_TEST_SUITE_P(Casos, CambioCantidadTest, ::testing::ValuesIn(CasosCambio), NombreCaso);

TEST_F(CDExistenciasTest, UnaLineaSimpleSinInternetOServicioSeAceptaSinPreguntar)
{
    Configurar("True");
    // The article is created as a service, with no stock of its own.
    Articulo(40, 0, 2);
    TPedidoDetalle linea;
    linea.IdProducto = 40;
    EXPECT_TRUE(LNExistencias::ValidarExistenciaDetalleVenta(linea, 99));
    // Once online, only the article being a service can explain that the office is not asked.
    EnLinea();
    EXPECT_TRUE(LNExistencias::ValidarExistenciaDetalleVenta(linea, 99));
    EXPECT_TRUE(central.Peticiones().empty());
}

// The article has no local stock, so the answer depends on what the office replies.
TEST_F(CDExistenciasTest, UnaLineaSimpleEnLineaPreguntaLaExistenciaWeb)
{
    Configurar("True");
    Articulo(41, 0);
    EnLinea();
    respuesta r;
    r.valorRespuesta = "7.5";
    central.Responder("wsProductos.asmx", "ObtenerExistencia", r);
    TPedidoDetalle linea;
    linea.IdProducto = 41;
    // The limit is inclusive: 7.5 of 7.5 is accepted and 8 is refused.
    EXPECT_TRUE(LNExistencias::ValidarExistenciaDetalleVenta(linea, 7.5));
    EXPECT_FALSE(LNExistencias::ValidarExistenciaDetalleVenta(linea, 8));
    // The line names no warehouse, so the 3 in the request comes from the station.
    EXPECT_EQ(central.Peticiones().back().Parametro("IdProducto")->texto, "41");
    EXPECT_EQ(central.Peticiones().back().Parametro("IdAlmacen")->texto, "3");
}

}
