#include "EstacionVentaAgil.h"

#include "shell/settings/PaginaConfiguracion.h"

#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "sales/CapturaVenta.h"
#include "screens/VentasAgilBusqueda.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The agile page prints on the spool with the taxes broken down; P11 "Martillo" (100.00) carries
// 16 % IVA.
class TicketLineaFueraDeCatalogoGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "IdTicketServidor, ImporteImpuestos, DesglosarImpuestos, ImporteTotal, "
                    "CortarPapel, AbrirCajon) VALUES (1, 1, 10, '-1', '-1', '-1', '0', '0')");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
    }

    void TearDown() override
    {
        EstablecerCarpetaSpool(QString());
        MemoFormato().Clear();
        EstacionVentaAgil::TearDown();
    }

    // P11 paid with the exact amount.
    void VenderMartillo() const
    {
        Capturar("P11");
        Pagina()->spdbtnModuloPagoVentaAgilClick();
        ASSERT_TRUE(Drawer()->isVisible());
        Drawer()->edtPagoEfectivoAgil->setFocus();
        QTest::keyClicks(Drawer()->edtPagoEfectivoAgil, ".");
        Enter();
        ASSERT_EQ(Ventas(), QStringList({ "1|2|116|0" }));
    }

    // The product and its tax lines leave the catalogue, as a download that no longer sends it
    // leaves them, and the next sale reads the catalogue again.
    void SacarDelCatalogo() const
    {
        bd.Ejecutar("DELETE FROM IdsArticulos WHERE CIDProducto = 11");
        bd.Ejecutar("DELETE FROM idsProductosImpuestos WHERE IDProducto = 11");
        InvalidarCacheCaptura();
    }

    // The sale reprinted from the agile page's list of the day's sales (the station's clock
    // reads 05/03/2024).
    void Reimprimir() const
    {
        TVentasAgilBusqueda* lista = Pagina()->recFondoReimprimirTicketVentaAgil;
        Pagina()->spdbtnReimprimirTicketVentaAgilClick();
        lista->FechaInicial->setDate(QDate(2024, 3, 5));
        lista->FechaFinal->setDate(QDate(2024, 3, 5));
        lista->Consultar_->click();
        ASSERT_EQ(lista->Rejilla->rowCount(), 1);
        lista->Rejilla->selectRow(0);
        lista->Aceptar->click();
    }

    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files); }

    TempDir spool;
};

// Worked by hand: 100.00 + 16 % = 16.00 of IVA, 116.00 in all, whatever the catalogue says now.
TEST_F(TicketLineaFueraDeCatalogoGuiTest, LaReimpresionLeeLoQueGuardoLaLinea)
{
    ASSERT_NO_FATAL_FAILURE(VenderMartillo());
    SacarDelCatalogo();

    ASSERT_NO_FATAL_FAILURE(Reimprimir());

    const QStringList l = MemoFormato().Lines();
    EXPECT_EQ(Spool().size(), 2);
    EXPECT_EQ(l.value(0), "  *** REIMPRESIÓN ***                   ");
    EXPECT_TRUE(l.contains(QString("P11 Martillo").leftJustified(40))) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains("     IVA 16%: " + QString("$ 16.00").rightJustified(26)))
        << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains("     Total:" + QString("$ 116.00").rightJustified(29)))
        << l.join('\n').toStdString();
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
