// "Venta Ágil" of the demo till, the way a cashier with a scanner uses it: barcodes, packages and
// scale labels read into the entry, and the work an open agile sale leaves when the cashier signs
// out, closes the window or cuts.

#include "RecorridoDemo.h"

#include "fakes/CuentaDemoCapas.h"
#include "screens/ListaVentaAgil.h"

#include "support/Casos.h"
#include "support/Escaner.h"

#include <QApplication>

namespace {

class VentaAgilDemoTest : public RecorridoDemoTest {
protected:
    void PrepararAgil()
    {
        Preparar();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        Tecla(Qt::Key_G, Qt::ControlModifier);
        ASSERT_EQ(Pagina(), "tbiVentaAgil");
        ASSERT_EQ(QApplication::focusWidget(), Agil()->edtProductoVentaAgil);
    }

    TPaginaVentaAgil* Agil() const { return ventana->tbiVentaAgil; }

    // A key where the focus is, then whatever it started.
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) const
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : ventana.get(), tecla, modificadores);
        EXPECT_TRUE(EsperarTrabajadores(30000));
    }

    // The amount of each tile, in order.
    QStringList Importes() const
    {
        QStringList importes;
        const TListaVentaAgil& lista = Agil()->Lineas();
        for (int i = 0; i < lista.Cantidad(); ++i)
            importes << lista.EtiquetasTotalAgil[i]->text();
        return importes;
    }

    QStringList Ventas() const
    {
        return FilasBD("SELECT Serie || FolioVenta, IdEstatus, ImporteTotal FROM IdsPedidos ORDER "
                       "BY ID");
    }
};

struct CasoCodigos : CasoTabla {
    const char* teclas; // as the scanner types them, "\r" for Enter
    QStringList importes;
    const char* total;
};

// Worked by hand from the demo catalogue, for the register's customer at list 1, 16 % IVA on the
// numbered products and on the package, none on the cheese. Each numbered product is sold by
// units: its first Enter offers them, the second adds it in the unit offered.
// - 7501000000005 is P0005 at 14.50 a piece: 14.50 + 2.32 = 16.82;
// - 7501000000006 is P0006 at 15.50: three are 46.50 + 7.44 = 53.94, one 15.50 + 2.48 = 17.98;
// - 7501000000001 is P0001, sold by the box of 12 at 10.50 a piece: 126.00 + 20.16 = 146.16;
// - the label 2000120012505 is 1.25 kg of the cheese 200012 at 120.00 a kg: 150.00, one Enter;
// - KIT-DESAYUNO is a package of one line at 89.00: 89.00 + 14.24 = 103.24, one Enter.
const CasoCodigos CasosCodigos[] = {
    { { "CodigoDeBarras" }, "7501000000005\r\r", { "$16.82" }, "$16.82 MXN" },
    { { "CodigoDeBarrasDelLeame" }, "7501000000006\r\r", { "$17.98" }, "$17.98 MXN" },
    { { "CantidadYCodigoDeBarras" }, "3*7501000000006\r\r", { "$53.94" }, "$53.94 MXN" },
    { { "CodigoDeBarrasDeLaCaja" }, "7501000000001\r\r", { "$146.16" }, "$146.16 MXN" },
    { { "EtiquetaDeBascula" }, "2000120012505\r", { "$150.00" }, "$150.00 MXN" },
    { { "Paquete" }, "KIT-DESAYUNO\r", { "$103.24" }, "$103.24 MXN" },
    // 16.82 + 53.94 + 146.16 + 150.00 + 103.24 = 470.16.
    { { "TodosSeguidos" },
        "7501000000005\r\r3*7501000000006\r\r7501000000001\r\r2000120012505\r"
        "KIT-DESAYUNO\r",
        { "$16.82", "$53.94", "$146.16", "$150.00", "$103.24" }, "$470.16 MXN" },
};

// Each case is its own sale, put on hold (Alt+N) before the next one.
TEST_F(VentaAgilDemoTest, CodigosDeBarrasPaquetesYEtiquetasComoNumerosDeProducto)
{
    PrepararAgil();
    for (const CasoCodigos& caso : CasosCodigos) {
        SCOPED_TRACE(caso.nombre);
        TeclearComoEscaner(ventana.get(), QString::fromUtf8(caso.teclas));
        ASSERT_TRUE(EsperarTrabajadores(30000));

        EXPECT_EQ(Importes(), caso.importes) << Agil()->lblMensajeVentaAgil->text().toStdString();
        EXPECT_EQ(Agil()->lblTotalVentaAgil->text(), caso.total);
        EXPECT_EQ(Agil()->edtProductoVentaAgil->text(), "");
        EXPECT_TRUE(Agil()->layUnidadMedidaProductoAgil->isHidden());
        EXPECT_FALSE(Agil()->DrawerVisible());
        Tecla(Qt::Key_N, Qt::AltModifier);
        ASSERT_EQ(Agil()->Lineas().Cantidad(), 0);
    }
    EXPECT_EQ(Mensajes(), QStringList());
}

// An open agile sale A-1 (16.82): signing out (Ctrl+Q) and closing the window ask first, naming
// it, and stay on the default answer "No"; the cut is refused naming it. Said "Sí", the sign-out
// goes on.
TEST_F(VentaAgilDemoTest, LaVentaAgilAbiertaSeNombraAlSalirYAlCortar)
{
    PrepararAgil();
    TeclearComoEscaner(ventana.get(), "7501000000005\r\r");
    ASSERT_EQ(Importes(), QStringList({ "$16.82" }));
    const QString pregunta = QString::fromUtf8("Sin terminar: la venta ágil A-1.\n"
                                               "¿Desea salir de todos modos?");

    Tecla(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Pagina(), "tbiVentaAgil");
    EXPECT_EQ(Mensajes(), QStringList({ pregunta }));
    EXPECT_EQ(Importes(), QStringList({ "$16.82" }));

    EXPECT_FALSE(ventana->close());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(Mensajes(), QStringList({ pregunta, pregunta }));

    Tecla(Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(Pagina(), "tbItemCorteCaja");
    QTest::mouseClick(ventana->tbItemCorteCaja->spdbtnConfirmaCorteDeCaja, Qt::LeftButton);
    EXPECT_EQ(Mensajes().last(),
        "No se puede generar el corte ya que existen ventas en estatus abiertas: A-1");
    EXPECT_FALSE(ventana->tbItemCorteCaja->edtEfectivoEntregado->isVisible());

    mensajes.AgregarRespuesta(true);
    Tecla(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Pagina(), "tbiLogin2");
    EXPECT_EQ(Mensajes().size(), 4);
    EXPECT_EQ(Ventas(), QStringList({ "A1|1|16.82" }));
}

// A return of sale A1 (P0005, 16.82 in cash) with its line added and not confirmed: it is stored
// open as D-2 (the returns register's folio 1 is the last one used). Signing out and closing ask
// first, naming it, and stay on the default "No".
TEST_F(VentaAgilDemoTest, LaDevolucionSinConfirmarSeNombraAlSalir)
{
    Preparar();
    Vender("7501000000005", "Efectivo");
    Elegir(QString::fromUtf8("Nueva Devolución"));
    TPaginaDevoluciones* d = ventana->tbDevoluciones;
    ASSERT_EQ(Pagina(), "tbDevoluciones");
    d->edtSerieVentaDevolucion->setText("A");
    d->edtFolioVentaDevolucion->setText("1");
    QTest::keyClick(d->edtFolioVentaDevolucion, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    d->spdbtnBuscarArticulosDevolucion->click();
    ASSERT_EQ(d->strgrdBuscarProductoVentaDev->rowCount(), 1);
    QTest::keyClick(d->strgrdBuscarProductoVentaDev, Qt::Key_Return);
    d->cbRazonDevolucionDetalle->setCurrentIndex(
        d->cbRazonDevolucionDetalle->findText(QString::fromUtf8("Producto dañado")));
    d->spdbtnAgregarProductoDevolucion->click();
    ASSERT_EQ(d->strgrddevoluciones->rowCount(), 1) << Mensajes().join('|').toStdString();
    ASSERT_EQ(FilasBD("SELECT Serie || '-' || Folio, IdEstatusDevolucion FROM IdsDevoluciones"),
        QStringList({ "D-2|1" }));
    const QString pregunta = QString::fromUtf8("Sin terminar: la devolución D-2.\n"
                                               "¿Desea salir de todos modos?");

    Tecla(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Pagina(), "tbDevoluciones");
    EXPECT_EQ(d->strgrddevoluciones->rowCount(), 1);
    EXPECT_FALSE(ventana->close());
    EXPECT_EQ(Mensajes(), QStringList({ pregunta, pregunta }));
}

}
