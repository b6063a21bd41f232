#include "sales/AjustesCaptura.h"

#include "CapturaVentaPrueba.h"

#include "masterdata/CDTiposCambios.h"
#include "platform/rtl/Reloj.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"

#include "support/Casos.h"

#include <functional>
#include <optional>

namespace {

const QDateTime Mediodia(QDate(2026, 3, 2), QTime(12, 0));

// A sale in dollars (rate row 5 of today, 17.50) whose price list is in dollars as well.
class AjustesCapturaTest : public CapturaVentaPrueba {
protected:
    void SetUp() override
    {
        CapturaVentaPrueba::SetUp();
        MonedaBase = { 1, "MXN", "PESOS" };
        MonedaVenta.Clave = "USD";
        DatosMonedaProducto = TDatosMoneda();
        DatosMonedaProducto.Moneda.IdMoneda = 2;
        DatosMonedaProducto.Moneda.Clave = "USD";
        Tasa(5, 17.5, Mediodia.date());
    }

    void TearDown() override
    {
        DatosMonedaProducto = TDatosMoneda();
        CapturaVentaPrueba::TearDown();
    }

    void Tasa(int id, double valor, const QDate& dia) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsTiposCambio (IdTipoCambio, Valor, FechaAplica, "
                                   "IdEmpresa, ClaveMoneda) VALUES (%1, %2, '%3', 1, 'USD')")
                        .arg(id)
                        .arg(valor)
                        .arg(dia.toString("dd/MM/yyyy")));
    }

    // The sale rate the entry takes and the price list's rate, as the real hooks read them.
    std::pair<double, double> Tasas() const
    {
        const TGanchosCaptura g = GanchosCaptura();
        ValorTipoCambioVenta = 0;
        EXPECT_TRUE(g.ValidarTipoCambioHoy());
        const TValorTipoCambio precio = g.TipoCambioPrecio();
        EXPECT_TRUE(precio.Encontrado);
        return { ValorTipoCambioVenta, precio.Valor };
    }
};

struct CasoTasa : CasoTabla {
    std::function<void(std::optional<TRelojFijo>&)> cambio;
    double esperada;
};

TEST_F(AjustesCapturaTest, LaTasaGuardadaSigueALasEscriturasAlDiaYALaNuevaVenta)
{
    const CasoTasa casos[] = {
        { { "SinCambiosSeConserva" },
            [this](std::optional<TRelojFijo>&) {
                bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 30 WHERE IdTipoCambio = 5");
            },
            17.5 },
        { { "EdicionDeLaTasa" },
            [](std::optional<TRelojFijo>&) { CDTiposCambios::ModificarValorTipoCambio(5, 18.25); },
            18.25 },
        { { "OtraEstacionYNuevaVenta" },
            [this](std::optional<TRelojFijo>&) {
                bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 19 WHERE IdTipoCambio = 5");
                InvalidarCacheCaptura();
            },
            19 },
        { { "NuevoDia" },
            [this](std::optional<TRelojFijo>& reloj) {
                Tasa(6, 20, Mediodia.date().addDays(1));
                reloj.reset();
                reloj.emplace(Mediodia.addDays(1));
            },
            20 },
    };
    for (const CasoTasa& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        bd.Ejecutar("DELETE FROM IdsTiposCambio");
        Tasa(5, 17.5, Mediodia.date());
        InvalidarCacheCaptura();
        std::optional<TRelojFijo> reloj;
        reloj.emplace(Mediodia);
        EXPECT_EQ(Tasas(), std::make_pair(17.5, 17.5));
        caso.cambio(reloj);
        EXPECT_EQ(Tasas(), std::make_pair(caso.esperada, caso.esperada));
    }
}

struct CasoPaquete : CasoTabla {
    const char* codigo;
    bool puede;
};

TEST_F(AjustesCapturaTest, SoloSeSaltaLaBusquedaDePaquetesQueNoEncontraria)
{
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdCliente, "
                "IdEmpresa, AplicaTodosClientes) VALUES (2, 'PAQ2', 'Combo Fiesta', 7, 1, '0'), "
                "(9, 'PAQ9', 'Ajeno', 8, 1, '0')");
    const CasoPaquete casos[] = {
        { { "CodigoExacto" }, "PAQ1", true },
        { { "OtraLetra" }, "paq1", true },
        { { "PorDescripcion" }, "combo fiesta", true },
        { { "DelCliente" }, "PAQ2", true },
        { { "DeOtroCliente" }, "PAQ9", false },
        { { "Producto" }, "7501", false },
        { { "ConComilla" }, "PAQ'1", false },
    };
    for (const CasoPaquete& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(PuedeSerPaqueteCaptura(caso.codigo), caso.puede);
        EXPECT_EQ(
            !CDPaquetes::ObtenerPaquete(caso.codigo, IdClienteVenta).Codigo.isEmpty(), caso.puede);
    }
    bd.Ejecutar("INSERT INTO IdsPaquetes (Codigo, IdCliente, IdEmpresa, AplicaTodosClientes) "
                "VALUES ('PAQ3', 0, 1, '-1')");
    InvalidarCacheCaptura();
    EXPECT_TRUE(PuedeSerPaqueteCaptura("PAQ3"));
}

TEST_F(AjustesCapturaTest, ElProductoPorCodigoEsElDeLaConsultaDirecta)
{
    for (const char* codigo : { "7501", "7502", "P11", "B12", "nada", "75'01" }) {
        SCOPED_TRACE(codigo);
        ProductosNumeroOCodigoCaptura(codigo);
        EXPECT_EQ(ProductoPorCodigoCaptura(codigo).IdProducto,
            CDProductos::ObtenerProductoPorCodigo(codigo).IdProducto);
        EXPECT_EQ(ProductoPorNumeroCaptura(codigo).IdProducto,
            CDProductos::ObtenerProductoPorNumero(codigo).IdProducto);
    }
}

TEST_F(AjustesCapturaTest, UnProductoDescargadoSeLeeDeNuevoTrasInvalidar)
{
    EXPECT_EQ(ProductoPorCodigoCaptura("7501").PrecioUnitario, 100);
    bd.Ejecutar("UPDATE IdsArticulos SET Precio1 = 125 WHERE CIDProducto = 11");
    InvalidarCacheCaptura();
    EXPECT_EQ(ProductoPorCodigoCaptura("7501").PrecioUnitario, 125);
    EXPECT_EQ(ProductoCaptura(11).PrecioUnitario, 125);
}

}
