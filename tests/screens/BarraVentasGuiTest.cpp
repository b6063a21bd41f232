// The sale page's toolbar behind an overlay: each button gives way to its label, which must
// still read where it stands on a blue area.

#include "EstacionVentas.h"

#include "screens/ModalCatalogoDinamico.h"

#include <QImage>
#include <QLabel>

namespace {

class BarraVentasGuiTest : public EstacionVentas {
protected:
    // The reddest pixel inside the label as the page draws it, away from its area's rounded
    // edge: the blue areas are at most 0x50 red, the grey legend 0x8A, the pale one 0xD0.
    int RojoMaximo(const QImage& pagina, const QLabel* etiqueta) const
    {
        const QRect zona = QRect(etiqueta->mapTo(Pagina(), QPoint(0, 0)), etiqueta->size())
                               .adjusted(8, 2, -8, -2);
        int maximo = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                maximo = std::max(maximo, pagina.pixelColor(x, y).red());
        return maximo;
    }
};

// With the payment open the manager and synchronisation buttons stand as their labels, in the
// pale legend over their blue areas (before: grey, which the blue swallowed).
TEST_F(BarraVentasGuiTest, LasEtiquetasSobreAzulSeLeenTrasUnModal)
{
    CajaAbiertaConEfectivo();
    Escanear("7501");
    Pagina()->spdbtnConfirmarVenta->click();
    ASSERT_TRUE(Pagina()->trectCatalogoDinamico->isVisible());

    const QImage pagina = Pagina()->grab().toImage();
    for (const char* nombre : { "lblModoGerente", "lblSincronizarVentasVentas" }) {
        const auto* etiqueta = Pagina()->findChild<QLabel*>(nombre);
        ASSERT_NE(etiqueta, nullptr) << nombre;
        EXPECT_TRUE(etiqueta->isVisible()) << nombre;
        EXPECT_FALSE(etiqueta->text().isEmpty()) << nombre;
        EXPECT_GT(RojoMaximo(pagina, etiqueta), 0xB0) << nombre;
    }
    EXPECT_TRUE(Pagina()->spdbtnModoGerente->isHidden());
}

}
