#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "fakes/FacturacionCentral.h"
#include "fakes/VentasCentrales.h"

namespace {

// Found by a generated day (seed 59, 200 operations): a withdrawal the drawer covered was
// refused, "El importe a retirar debe ser menor a la cantidad en Caja", because the drawer's
// cash counted paid sales only and left out those invoiced since.
class RetiroTrasFacturaGuiTest : public TiendaDia { };

// The shift opens with 100.00; a hammer of 100.00 + 16 % IVA = 116.00 is paid exactly in cash
// and invoiced from the sales history. The drawer holds 100.00 + 116.00 = 216.00, so a
// withdrawal of 200.00 is taken; it counted 100.00 and refused it.
TEST_F(RetiroTrasFacturaGuiTest, ElEfectivoDeUnaVentaFacturadaSigueEnLaCaja)
{
    const std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    const std::shared_ptr<FacturacionCentral> facturas = FacturacionCentral::Instalar(central);
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    LibroDia libro;
    VentaLibro venta;
    venta.Lineas.push_back({ &CatalogoDia()[0], 1 });
    venta.Efectivo = 11600;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000), QString());
    libro.Ventas.push_back(venta);
    FacturaLibro factura;
    ASSERT_EQ(cajero.Facturar(libro.Ventas[0], factura), QString());
    factura.Timbradas = int(facturas->Facturas().size());
    ASSERT_EQ(ReglasDia::Factura(libro, factura).toStdString(), "");

    EXPECT_EQ(cajero.MoverEfectivo({ false, 20000, 0 }), QString());
    EXPECT_EQ(bd.Filas("SELECT IdTipoSkim, Importe FROM IdsSkims ORDER BY IdSkim"),
        QStringList({ "2|100", "1|200" }));
}

}
