/*
 * Checks the price list, unit and seller combos of the sale page. The fixture adds to the base
 * station a product with two units and a price list in dollars; the tests then choose an entry and
 * read the labels, the proposed price and the state kept in Venta() or Sesion(). For the unit
 * tests Manual() has to come first, since typing a product and leaving the edit is what shows or
 * hides the unit combo.
 */
#include "EstacionVentas.h"
#include "core/Sesion.h"

#include "masterdata/CDUnidadesMedida.h"
#include "masterdata/VendedoresUsuario.h"
#include "platform/rtl/Reloj.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Product 14 "P14" is sold by the piece (120.00 a piece, 90.00 on list 2) and by the box of 12;
// price list 2 is in dollars, at 17.50 today.
class PaginaVentasCombosGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Precio2, Descuento, IdEmpresa, UsaUnidades, "
                    "ClaveUnidadVenta) VALUES (14, 14, 'P14', '7514', 'Tornillos', 'PZA', 120, "
                    "90, 0, 1, 1, 'PZA')");
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        // 1.0 keeps the division real; with 1 / 12 an engine that divides integers would store 0.
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 1.0 / 12)");
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsTiposCambio (IdTipoCambio, Valor, FechaAplica, "
                                   "IdEmpresa, ClaveMoneda) VALUES (1, 17.5, '%1', 1, 'USD')")
                        .arg(Hoy().toString("dd/MM/yyyy")));
    }

    // Makes USD, as currency 2, the currency of price list 2; the first test reads that id back
    // from the sale.
    void DescargaEmpresa() const override
    {
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, "
                    "ParaCambio, DescripcionPlural) VALUES (2, 1, 'USD', 'Dólar', '-1', '0', "
                    "'Dólares')");
        bd.Ejecutar("UPDATE IdsEmpresasExtras SET IdMonedaPrecioProducto2 = 2");
    }

    // The manual tab with a product number typed and left.
    void Manual(const QString& numero) const
    {
        Pagina()->trectmanualClick();
        Pagina()->edtElementoABuscar->setText(numero);
        // setText() moves no focus, so leaving the edit is played by calling its exit handler.
        Pagina()->edtElementoABuscarExit();
    }

    static void Elegir(QComboBox* combo, int indice)
    {
        // Qt emits activated() when the user chooses an entry but not for setCurrentIndex(), so
        // the signal is sent by hand.
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
};

struct CasoLista : CasoTabla {
    bool manual;
    const char* numero;
    const char* precio; // edtPrecioManual after list 2 is picked
};

TEST_F(PaginaVentasCombosGuiTest, LaListaElegidaMuestraSuMonedaYProponeSuPrecio)
{
    const CasoLista casos[] = {
        { { "ManualConProducto" }, true, "P11", "$0.00" },
        { { "ManualConProductoDeLista" }, true, "P14", "$90.00" },
        { { "ManualSinProducto" }, true, "", "" },
        { { "PestanaCodigo" }, false, "P14", "" },
    };
    for (const CasoLista& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QComboBox* listas = Pagina()->CajaClienteVenta->cbListaPrecios;
        // The cases share one page, so the list goes back to the first entry and picking index 1
        // is a change again.
        listas->setCurrentIndex(0);
        if (caso.manual)
            Manual(caso.numero);
        else
            Pagina()->trectCodigosClick();
        Pagina()->edtPrecioManual->clear();
        // Qt's setText() clears the modified flag. Setting it on the emptied edit tells a proposed
        // price, which arrives with the flag off, from an edit that was left alone, which keeps it
        // on.
        Pagina()->edtPrecioManual->setModified(true);

        Elegir(listas, 1);

        EXPECT_EQ(Pagina()->CajaClienteVenta->lblTipoCambioPrecio->text(), "USD");
        EXPECT_EQ(Pagina()->Venta().DatosMonedaProducto.Moneda.IdMoneda, 2);
        EXPECT_EQ(Pagina()->Venta().DatosMonedaProducto.ValorTipoCambio, 17.5);
        EXPECT_EQ(Pagina()->edtPrecioManual->text(), caso.precio);
        EXPECT_EQ(Pagina()->edtPrecioManual->isModified(), QString(caso.precio).isEmpty());
    }
}

TEST_F(PaginaVentasCombosGuiTest, LaUnidadElegidaCambiaSuClaveYElPrecioPorSuFactor)
{
    Manual("P14");
    ASSERT_FALSE(Pagina()->layUnidadMedidaProducto->isHidden());
    EXPECT_EQ(Pagina()->cbUnidadProducto->count(), 2);
    EXPECT_EQ(Pagina()->edtPrecioManual->text(), "$120.00");

    Elegir(Pagina()->cbUnidadProducto, Pagina()->cbUnidadProducto->findText("Caja"));

    EXPECT_EQ(Pagina()->lblClaveUnidadProducto->text(), "CJA");
    // A piece is a twelfth of a box: 120.00 a piece is 12 x 120.00 = 1,440.00 a box.
    EXPECT_EQ(Pagina()->Venta().UnidadProdSeleccionado.FactorConversion, 1.0 / 12);
    EXPECT_EQ(Pagina()->edtPrecioManual->text(), "$1,440.00");
    EXPECT_FALSE(Pagina()->edtPrecioManual->isModified());

    // Back at the piece the price is 120.00 again, so the box's factor is not left in it.
    Elegir(Pagina()->cbUnidadProducto, Pagina()->cbUnidadProducto->findText("Pieza"));

    EXPECT_EQ(Pagina()->lblClaveUnidadProducto->text(), "PZA");
    EXPECT_EQ(Pagina()->edtPrecioManual->text(), "$120.00");
}

TEST_F(PaginaVentasCombosGuiTest, UnProductoSinUnidadesOcultaLaEleccion)
{
    // P14 comes first to bring up the unit choice; P11, which has no units, must then hide it and
    // put the factor back to 1, or its 100.00 would be converted.
    Manual("P14");
    Manual("P11");

    EXPECT_TRUE(Pagina()->layUnidadMedidaProducto->isHidden());
    EXPECT_EQ(Pagina()->lblClaveUnidadProducto->text(), "");
    EXPECT_EQ(Pagina()->Venta().UnidadProdSeleccionado.FactorConversion, 1);
    EXPECT_EQ(Pagina()->edtPrecioManual->text(), "$100.00");
}

TEST_F(PaginaVentasCombosGuiTest, ElVendedorElegidoEsElDeLaVenta)
{
    bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, IdEmpresa, NombreUsuario) VALUES "
                "(41, 1, 'Ana'), (42, 1, 'Luis')");
    // The sellers are inserted after SetUp, so the combo is loaded again. Filling it chooses
    // nobody: the session's seller stays 0.
    CDConfiguracion::CargarComboVendedores();
    ASSERT_EQ(Pagina()->cbVendedor->count(), 2);
    EXPECT_EQ(Sesion().IdVendedorActual(), 0);

    // Index 1 is Luis, and the session receives his server id, 42, not the position in the combo.
    Pagina()->cbVendedor->setCurrentIndex(1);

    EXPECT_EQ(Sesion().IdVendedorActual(), 42);
}

}
