/*
 * Exercises unit conversion factors, the sale unit picker and the download of units against a test
 * database and a scripted central service. SetUp fills the unit and conversion tables that the
 * tests then read. The factor lookup is checked on its own, while the picker tests pass in real Qt
 * widgets and inspect the state the call leaves them in. The download test scripts the service's
 * answer first, then runs the update and reads the table back.
 */
#include "masterdata/LNConversionesUnidadesMedida.h"
#include "masterdata/LNUnidadesMedida.h"

#include "core/EstacionPrueba.h"
#include "core/settings/ContextoVenta.h"
#include "services/wsUnidadesDeMedida.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Signed in on register 1 of seller user 7.
class CDUnidadesMedidaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdUsuarioVendedor, "
                    "TipoCaja, IdEmpresa) VALUES (1, 'Caja 1', '7', 1, 1)");
        IniciarSesionPrueba(1, "Caja 1");
        // Id 2 exists in both companies, so a lookup by id alone could confuse company 1's 'Caja'
        // with company 2's 'Box'.
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja'), (3, 1, "
                    "'KG', 'Kilo'), (2, 2, 'BOX', 'Box')");
        // Each row reads from IdUnidadMedida1 to IdUnidadMedida2: PZA to CJA is 12, and PZA to KG
        // has a stored 0 to exercise the fallback to 1.
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 12), (2, 1, 1, 3, 0)");
    }
};

TEST_F(CDUnidadesMedidaTest, ElFactorEsElDeLaPrimeraConversionOUno)
{
    const std::tuple<const char*, const char*, double> casos[] = {
        { "CJA", "PZA", 12 }, // base to sale unit
        { "KG", "PZA", 1 }, // factor 0
        { "PZA", "PZA", 1 }, // no conversion to itself
        { "cja", "PZA", 1 }, // letter case counts
        { "CJA", "XXX", 1 }, // unknown unit
    };
    for (const auto& [destino, origen, factor] : casos) {
        SCOPED_TRACE(std::string(destino) + "<-" + origen);
        EXPECT_EQ(LNConversionesUnidadesMedida::ObtenerFactorConversion(destino, origen), factor);
    }
}

TEST_F(CDUnidadesMedidaTest, LaEleccionDeUnidadListaLaBaseYSusConversiones)
{
    bd.Ejecutar("INSERT INTO IdsPermisosOperacion (IdUsuario, Nombre, Descripcion, TienePermiso) "
                "VALUES (7, 'Capturar productos con Unidad de Venta', 'Capturar productos con "
                "Unidad de Venta', 1)");
    QComboBox combo;
    QLabel clave;
    QWidget contenedor;
    // Hidden beforehand, so the isHidden check at the end proves that the call itself shows the
    // container.
    contenedor.hide();

    const TUnidadProducto unidades = LNUnidadesMedida::ValidarUsoDeUnidades(
        true, "PZA", 0, "CJA", { &combo, &clave, &contenedor });

    QStringList textos;
    for (int k = 0; k < combo.count(); ++k)
        textos.append(combo.itemText(k));
    // The base unit comes first, then its conversions. 'Box' must stay out although it shares id 2
    // with 'Caja'.
    EXPECT_EQ(textos, QStringList({ "Pieza", "Caja", "Kilo" }));
    EXPECT_EQ(combo.currentText(), "Caja");
    EXPECT_EQ(clave.text(), "CJA");
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_FALSE(contenedor.isHidden());
    EXPECT_EQ(unidades.UnidadBase.ClaveUnidad, "PZA");
}

TEST_F(CDUnidadesMedidaTest, ConLaUnidadBaseComoVentaQuedaLaPrimeraYSinClave)
{
    QComboBox combo;
    // The starting text is a marker: finding it intact later shows that the label was not written
    // at all, not even cleared.
    QLabel clave("sin cambio");

    LNUnidadesMedida::ObtenerUnidadesVentaProductoVentaAgil(
        true, "PZA", 0, "PZA", { &combo, &clave }, 9);

    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(clave.text(), "sin cambio");
    EXPECT_TRUE(combo.isEnabled());
}

TEST_F(CDUnidadesMedidaTest, LaDescargaReemplazaLaUnidadDelMismoId)
{
    wsUnidadesDeMedida::clUnidadMedida u;
    u.IdUnidadMedida = 2;
    u.IdEmpresa = 1;
    u.ClaveUnidad = "CJ";
    u.Descripcion = "Caja 12";
    u.UsaBascula = true;
    u.FactorConversion = soap::Decimal::DesdeTexto(std::string_view("12.5"));
    // The answer opens with a default element ahead of the real unit, and the expected table holds
    // no row for it.
    central.Responder("wsUnidadesDeMedida.asmx", "ObtenerUnidadesDeMedidaPorEmpresa",
        std::vector { wsUnidadesDeMedida::clUnidadMedida(), u });

    EXPECT_TRUE(LNUnidadesMedida::ActualizarUnidadesDeMedida(1).SinFallas());

    // Unit 2 goes from CJA to CJ with its new factor, and company 2's row with id 2 is gone too,
    // because the replacement goes by id. Units 1 and 3 were not in the answer and stay; their
    // unset columns read as empty text.
    EXPECT_EQ(bd.Filas("SELECT IdUnidadMedida, IdEmpresa, ClaveUnidad, UsaBascula, "
                       "FactorConversion FROM IdsUnidadesMedida ORDER BY 1, 2"),
        QStringList({ "1|1|PZA||", "2|1|CJ|1|12.5", "3|1|KG||" }));
}

}
