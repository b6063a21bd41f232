#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

// A package's line of syrup, taken from lot L-A in the choice modal.
VentaLibro VentaDeKit(bool agil)
{
    const PaqueteDia& kit = PaqueteJarabeDia();
    VentaLibro venta;
    LineaLibro l;
    l.Producto = kit.Componentes[0].Producto;
    l.Cantidad = kit.Componentes[0].Cantidad;
    l.Paquete = &kit;
    l.Componente = &kit.Componentes[0];
    l.Paquetes = 1;
    l.Capa = &CapasDia()[0];
    venta.Lineas = { l };
    venta.Agil = agil;
    venta.Efectivo = 10000;
    return venta;
}

class PaqueteConLoteGuiTest : public TiendaDia {
protected:
    // Lot L-A's stock in warehouse 3.
    QString Existencia() const
    {
        return bd.Filas("SELECT Existencia FROM IdsExistenciaCapas WHERE IdProductoCapa = 2001")
            .join(u',');
    }
};

// KIT-2 holds two syrups at 40.00 (untaxed): 80.00, paid with 100.00. Lot L-A opens with 300
// pieces; the package sold on "Nueva Venta" takes 2 (298), the same package on "Venta Ágil"
// 2 more (296).
TEST_F(PaqueteConLoteGuiTest, ElPaqueteBajaLaExistenciaDelLoteIgualEnAmbasPaginas)
{
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    ASSERT_EQ(Existencia(), "300");

    VentaLibro general = VentaDeKit(false);
    ASSERT_EQ(cajero.VenderGeneral(general, 10000).toStdString(), "");
    libro.Ventas.push_back(general);
    EXPECT_EQ(CuentasDia::Total(general), 8000);
    EXPECT_EQ(ReglasDia::Venta(general).toStdString(), "");
    EXPECT_EQ(Existencia(), "298");

    VentaLibro agil = VentaDeKit(true);
    ASSERT_EQ(cajero.VenderAgil(agil).toStdString(), "");
    libro.Ventas.push_back(agil);
    EXPECT_EQ(ReglasDia::Venta(agil).toStdString(), "");
    EXPECT_EQ(Existencia(), "296");
    EXPECT_EQ(ReglasDia::Existencias(libro).toStdString(), "");
}

}
