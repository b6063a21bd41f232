#include "EstacionVentaAgil.h"

#include "screens/VentasAgilBusqueda.h"

#include <QLabel>
#include <QTableWidget>

namespace {

class VentaAgilSinCatalogoGuiTest : public EstacionVentaAgil {
protected:
    // The open sales of the day listed in the page's search overlay, and the first one loaded.
    void RecargarPrimeraAbierta() const
    {
        Pagina()->spdbtnBuscarVentaAgilClick();
        TVentasAgilBusqueda* abiertas = Pagina()->recFondoVentasAgil;
        const QDate dia = QDate::fromString(
            bd.Filas("SELECT substr(Fecha, 1, 10) FROM IdsPedidos").value(0), Qt::ISODate);
        abiertas->FechaInicial->setDate(dia);
        abiertas->FechaFinal->setDate(dia);
        abiertas->Consultar_->click();
        ASSERT_EQ(abiertas->Rejilla->rowCount(), 1);
        abiertas->Rejilla->selectRow(0);
        abiertas->Aceptar->click();
    }

    static QStringList Textos(const QList<QLabel*>& etiquetas)
    {
        QStringList textos;
        for (const QLabel* etiqueta : etiquetas)
            textos.append(etiqueta->text());
        return textos;
    }
};

// A held agile sale whose product P11 "Martillo" (100.00) left the catalogue is loaded back with
// the code and description it was sold under, and is paid at its stored 100.00 + P12 50.00 =
// 150.00.
TEST_F(VentaAgilSinCatalogoGuiTest, LaLineaSeMuestraComoSeVendio)
{
    Capturar("P11");
    Capturar("P12");
    Pagina()->spdbtnPonerVentaEnEsperaVentaAgilClick();
    ASSERT_EQ(Ventas(), QStringList({ "1|1|150|150" }));
    bd.Ejecutar("DELETE FROM IdsArticulos WHERE CIDProducto = 11");

    ASSERT_NO_FATAL_FAILURE(RecargarPrimeraAbierta());

    TListaVentaAgil& lista = Pagina()->Lineas();
    EXPECT_EQ(Textos(lista.EtiquetasNumeroProductoAgil), QStringList({ "P11", "P12" }));
    EXPECT_EQ(Textos(lista.EtiquetasNombreProductoAgil), QStringList({ "Martillo", "Clavos" }));
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$150.00 MXN");

    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    Drawer()->edtPagoEfectivoAgil->setText("150");
    Drawer()->edtPagoEfectivoAgil->setFocus();
    Enter();
    EXPECT_EQ(Ventas(), QStringList({ "1|2|150|0" }));
}

}
