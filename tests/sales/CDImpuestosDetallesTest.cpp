/*
 * Saves the taxes of a sale and prints them into the shared ticket memo, checking the alignment
 * and that a sale without taxes prints nothing.
 */
#include "sales/CDImpuestosDetalles.h"

#include "core/EstacionPrueba.h"
#include "printing/MemoFormato.h"

#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

namespace {

class ImpuestosTicketTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
        // The memo is reached through a global accessor, so lines from an earlier test could
        // otherwise be counted here.
        MemoFormato().Clear();
    }
};

TEST_F(ImpuestosTicketTest, CadaImpuestoTerminaEnLaColumnaCuarentaSeguidoDeUnaLineaVacia)
{
    CDImpuestosDetalles::AgregarImpuestosVenta(5,
        { { "IVA 16% $", 1234.567, {} }, { "IEPS 8.00%", 0.5, {} },
            { "UN NOMBRE DE IMPUESTO DE MAS DE TREINTA Y TRES", 2, {} } });
    // Sale 6 has a tax with the same name, which must not appear on the ticket of sale 5.
    CDImpuestosDetalles::AgregarImpuestosVenta(6, { { "IVA 16% $", 9, {} } });

    CDImpuestosDetalles::AgregarImpuestosTicketVenta(5);

    // The trailing $ of a name gives way to a colon, and padding puts the last digit in column 40:
    // 13 characters of label, 17 spaces and 10 of amount for the first line.
    EXPECT_EQ(MemoFormato().Lines(),
        QStringList({ "     IVA 16%:                 $ 1,234.57", "",
            "     IEPS 8.00%:                  $ 0.50", "",
            "     UN NOMBRE DE IMPUESTO DE MAS DE TREINTA Y TRES: ", "" }));
    EXPECT_EQ(MemoFormato().Lines()[2].size(), 40);
}

TEST_F(ImpuestosTicketTest, UnaVentaSinImpuestosNoImprimeNada)
{
    CDImpuestosDetalles::AgregarImpuestosVenta(5, {});

    CDImpuestosDetalles::AgregarImpuestosTicketVenta(5);

    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsImpuestosDetalles"), QStringList({ "0" }));
    EXPECT_EQ(MemoFormato().Count(), 0);
}

}
