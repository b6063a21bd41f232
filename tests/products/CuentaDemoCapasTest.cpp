/*
 * Checks that the demo account's downloaded products can be offered and sold with their stock:
 * layers with their text and quantity, variants, and packages. SetUp loads the fake central and
 * runs the product and general downloads into the station's database, so the tests start from
 * stored rows. The package test depends on its own order, because one sale first waits for a lot
 * choice, then drops it and takes another package.
 */
#include "fakes/CuentaDemoCapas.h"

#include "ExistenciasPrueba.h"
#include "core/database/CDGenerales.h"
#include "fakes/CuentaDemo.h"
#include "platform/ui/Mensajes.h"
#include "products/CDProductos.h"
#include "products/LNProductosCapas.h"
#include "products/LNProductosCaracteristicas.h"
#include "sales/CDPaquetesVenta.h"
#include "sales/VentaEnCurso.h"
#include "sync/ActualizacionGenerales.h"

namespace {

// The demo account's layered, variant and package products, stored by the same downloads the
// synchronisation runs, on a register of the demo warehouse.
class CuentaDemoCapasTest : public ExistenciasPrueba {
protected:
    // Passes warehouse 1, since the base class would otherwise put the register in warehouse 3.
    CuentaDemoCapasTest()
        : ExistenciasPrueba(1)
    {
    }

    // The base SetUp comes first because it writes the register row and signs in. The central's
    // data and the credentials are then in place before the two downloads that need them.
    void SetUp() override
    {
        ExistenciasPrueba::SetUp();
        CuentaDemo::Cargar(central);
        EstablecerCredencialesServicio(
            { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, ClaveRegimenFiscal) VALUES (1, '601')");
        CDProductos::ActualizarProductos(1);
        CDGenerales::ActualizarGenerales();
        venta.DetallesVentaActual.clear();
    }

    ContestadorMensajes mensajes;
    TVentaEnCurso venta; // the general sale the packages go on
};

TEST_F(CuentaDemoCapasTest, SeriesLotesYPedimentosSeOfrecenConSuExistencia)
{
    // Texts and quantities are parallel lists in the order the layers come back, so a changed
    // order fails too: the lot product must give LT-2401 with 10, then LT-2402 with 5.
    struct Caso {
        QString numero;
        QStringList textos;
        std::vector<double> existencias;
    };
    const Caso casos[] = {
        { CuentaDemo::NumeroProductoSerie, { "Serie: SN-0001", "Serie: SN-0002" }, { 1, 1 } },
        { CuentaDemo::NumeroProductoLote, { "Lote: LT-2401", "Lote: LT-2402" }, { 10, 5 } },
        { CuentaDemo::NumeroProductoPedimento, { " Pedimento :24 47 3807 4001234" }, { 8 } },
        { "P0002", { "Lote: L-2024-01" }, { 25 } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        const TProducto producto = CDProductos::ObtenerProductoPorNumero(c.numero);
        // A fatal check inside the loop ends the whole test, so the products after a failing one
        // are not tried.
        ASSERT_TRUE(LNProductosCapas::TieneCapas(producto)) << producto.ControlExistencias;
        QStringList textos;
        std::vector<double> existencias;
        for (const TCapa& capa : LNProductosCapas::CapasConExistencia(producto)) {
            textos.append(LNProductosCapas::TextoCapa(capa));
            existencias.push_back(capa.Existencia);
        }
        EXPECT_EQ(textos, c.textos);
        EXPECT_EQ(existencias, c.existencias);
    }
    EXPECT_EQ(bd.LogExcepciones(), QString());
}

TEST_F(CuentaDemoCapasTest, LaPlayeraSeVendeEnDosVariantesConExistencia)
{
    const TProducto playera
        = CDProductos::ObtenerProductoPorNumero(CuentaDemo::NumeroProductoVariantes);
    ASSERT_TRUE(LNProductosCaracteristicas::TieneCaracteristicas(playera));
    QStringList variantes;
    for (const TCaracteristica& c :
        LNProductosCaracteristicas::CaracteristicasConExistencia(playera, true))
        variantes.append(QStringLiteral("%1 %2")
                             .arg(LNProductosCaracteristicas::TextoCaracteristica(c))
                             .arg(c.Existencia));
    // Each entry is the variant's text, a space and its stock; the slash after "Mediana" belongs
    // to the text.
    EXPECT_EQ(variantes, QStringList({ "Rojo/Mediana/ 12", "Azul/Mediana/ 3.5" }));
}

TEST_F(CuentaDemoCapasTest, ElBotiquinPideSuLoteYElDesayunoEsUnaLinea)
{
    // The third column tells the two kinds apart: package 1, with -1, goes into the sale as one
    // line, while package 2, with 0, opens into its components.
    EXPECT_EQ(bd.Filas("SELECT IdPaqueteServidor, Codigo, DefinirCamposExtra FROM IdsPaquetes "
                       "ORDER BY 1"),
        QStringList({ "1|KIT-DESAYUNO|-1", "2|KIT-BOTIQUIN|0" }));
    EXPECT_EQ(bd.Filas("SELECT IdPaqueteServidor, NumeroProducto, Cantidad FROM "
                       "IdsDetallePaquete ORDER BY IdDetallePaqueteServidor"),
        QStringList({ "1|P0005|1", "1|P0003|1", "2|MED-01|2", "2|P0011|1" }));
    EXPECT_EQ(bd.Filas("SELECT IdPaquete FROM IdsPaquetesImpuestos ORDER BY 1"),
        QStringList({ "1", "2" }));

    TContextoPaqueteGeneral contexto;
    ASSERT_EQ(CDPaquetes::AgregarPaquetePorCodigo(
                  venta, CuentaDemo::CodigoPaqueteComponentes, 0, 1, contexto),
        TResultadoPaqueteCodigo::EsperaEleccion)
        << mensajes.Textos().join('\n').toStdString();
    ASSERT_EQ(venta.PaqueteEnCaptura.Detalles.size(), 2u);
    QStringList lotes;
    // The size check above is fatal, so the first component exists when it is indexed here.
    for (const TCapa& capa : venta.PaqueteEnCaptura.Detalles[0].Capas)
        lotes.append(capa.NumeroLote);
    EXPECT_EQ(lotes, QStringList({ "LT-2401", "LT-2402" }));
    EXPECT_TRUE(venta.DetallesVentaActual.empty());

    // The choice is cancelled, as the modal's cancel does.
    venta.PaqueteEnCaptura.Olvidar();
    ASSERT_EQ(CDPaquetes::AgregarPaquetePorCodigo(
                  venta, CuentaDemo::CodigoPaqueteUnaLinea, 0, 1, contexto),
        TResultadoPaqueteCodigo::Agregado)
        << mensajes.Textos().join('\n').toStdString();
    // Exactly one line shows that the cancelled package left nothing behind in the sale.
    ASSERT_EQ(venta.DetallesVentaActual.size(), 1u);
    EXPECT_EQ(venta.DetallesVentaActual[0].IdPaquete, 1);
}

}
