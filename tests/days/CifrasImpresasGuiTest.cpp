#include "CajeroDia.h"
#include "TiendaDia.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/rtl/Reloj.h"
#include "printing/MemoFormato.h"
#include "printing/MetodosImpresionUsuario.h"
#include "sales/ListadoVentas.h"
#include "sales/ModeloDatosVenta.h"
#include "screens/CajeroVentas.h"
#include "screens/ModalVentasPantalla.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "screens/RejillaVenta.h"

#include <QLabel>
#include <QTableWidget>

namespace {

// One figure, stored once and shown and printed the same. Sale A15, a milk (13.50 + 16 % IVA
// 2.16 = 15.66) paid exactly on "Nueva Venta" at 12:00, opens the shift.
class CifrasImpresasGuiTest : public TiendaDia {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        leche.Lineas = { { &CatalogoDia()[2], 1 } };
        leche.Efectivo = 1566;
        ASSERT_EQ(cajero.VenderGeneral(leche, 10000).toStdString(), "");
        pagina->spdbtnNuevaVenta->click();
        CajeroVentas::TomarCliente(pagina, "C7");
    }

    QString Celda(int Fila, int Columna) const
    {
        const QAbstractItemModel* modelo = pagina->strgrdDatosVenta->model();
        return modelo->data(modelo->index(Fila, Columna)).toString();
    }

    // The sale `Id` chosen in the page's sales list ("Consultar Ventas").
    void Reabrir(int Id) const
    {
        pagina->spdbtnConsultarHistorialVentas->click();
        TModalVentasPantalla* lista = pagina->rectFondoVentasHistorialPantallaVentas;
        lista->btnConsultarHistorialVentasPantalla->click();
        QTableWidget* ventas = lista->strgrdVentasHistorialPantalla;
        for (int f = 0; f < ventas->rowCount(); ++f)
            if (ventas->item(f, CDPedidos::VpId)->text() == QString::number(Id))
                ventas->setCurrentCell(f, 0);
        lista->btnAceptarSelHistorialVentasPantalla->click();
    }

    CajeroDia cajero { ventana, mensajes };
    VentaLibro leche;
    TPaginaVentas* pagina = ventana.tbitemMainPos;
};

// A hammer (100.00 + 16 % IVA = 116.00) and nails (50.00, untaxed) held by "Nueva Venta": sale
// A16 is stored owing 116.00 + 50.00 = 166.00 and the page says so. Reopened, a milk more
// (15.66) is stored with it: 166.00 + 15.66 = 181.66. It was stored with no total and said
// nothing.
TEST_F(CifrasImpresasGuiTest, LaVentaEnEsperaGuardaSuTotalYLoDice)
{
    CajeroVentas::Escanear(pagina, "7501");
    CajeroVentas::Escanear(pagina, "7502");
    ASSERT_EQ(pagina->strgrdDatosVenta->model()->rowCount(), 2);

    pagina->spdbtnNuevaVenta->click();

    const QString importes
        = "SELECT NumeroOrden, IdEstatus, ImporteTotal, Saldo, ImportePagado FROM IdsPedidos "
          "WHERE ID = 2";
    EXPECT_EQ(bd.Filas(importes), QStringList { "A16|1|166|166|0" });
    EXPECT_EQ(pagina->strgrdDatosVenta->model()->rowCount(), 0);
    const QString aviso
        = QString::fromUtf8("La venta A16 quedó en espera; búsquela con Alt+V para continuarla.");
    EXPECT_EQ(pagina->lblErrorCodigoCaptura->text(), aviso);
    EXPECT_EQ(pagina->lblInfoProductoEncontrado->text(), aviso);

    Reabrir(2);
    ASSERT_EQ(pagina->strgrdDatosVenta->model()->rowCount(), 2);
    CajeroVentas::Escanear(pagina, "7503");
    ASSERT_TRUE(EsperarTrabajadores(10000));

    EXPECT_EQ(bd.Filas(importes), QStringList { "A16|1|181.66|181.66|0" });
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Rollers at 23.50 + 16 % IVA (27.26), 3 for 50.00 with IVA: 3 x 27.26 = 81.78, so the
// promotion takes (81.78 - 50.00) / 81.78 = 38.8604 % off: 3 x 23.50 = 70.50 - 27.40 (27.3966)
// = 43.10 + IVA 6.90 (6.896) = 50.00. The grid showed 38.86 % and the ticket 38.87 % (the
// 27.40 taken over the 70.50, 38.865 %); both read the line's percentage, rounded once.
// The grid's figure, the stored amounts and the ticket.
TEST_F(CifrasImpresasGuiTest, ElPorcentajeDeLaLineaSeRedondeaUnaVez)
{
    static const ProductoDia Rodillo { .Id = 27,
        .Codigo = "P27",
        .Barcode = "7527",
        .Descripcion = "Rodillo",
        .Precio = 2350,
        .IvaPorciento = 16,
        .PromocionPiezas = 3,
        .PromocionPrecioPiezas = 5000 };
    Agregar(Rodillo);
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (IdTicketServidor, TipoConfiguracionTicket, "
                "IdEmpresa, PorcDescuentoDetalle, ImporteTotal) VALUES (1, 1, 1, '-1', '-1')");
    // The user prints tickets, as his sign-in loads it.
    bd.Ejecutar(QStringLiteral("UPDATE IdsConfiguracion SET TipoImpresion = 'Ticket' WHERE "
                               "Usuario = '%1'")
                    .arg(UsuarioActual()));
    CDConfiguracion::CargaMetodosDeImpresion();

    CajeroVentas::Escanear(pagina, "3*7527");

    ASSERT_EQ(pagina->strgrdDatosVenta->model()->rowCount(), 1);
    EXPECT_EQ(Celda(0, TModeloDatosVenta::ColDescuento), "38.86");
    EXPECT_EQ(pagina->lblDatoTotal->text(), "50.00");
    CajeroVentas::PagarEnEfectivo(pagina, "50.00");
    EXPECT_EQ(bd.Filas("SELECT ImporteDescuento, Total FROM IdsPedidosDetalle WHERE IDPRoducto "
                       "= 27"),
        QStringList { "27.4|50" });
    const QStringList ticket = MemoFormato().Lines();
    EXPECT_FALSE(ticket.filter("38.86%").isEmpty()) << ticket.join(u'\n').toStdString();
    EXPECT_TRUE(ticket.filter("38.87%").isEmpty());
}

// The milk of A15 comes back: its line added at 12:00, the return confirmed at 12:05. Its ticket
// is dated as the return is stored, 12:00, as its reprint is; it printed 12:05.
TEST_F(CifrasImpresasGuiTest, ElTicketDeLaDevolucionLlevaLaHoraGuardada)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "PrecioUnitario, SubTotal, ImporteTotal) VALUES (2, 1, '-1', '-1', '-1')");
    ElegirMenu(ventana, QString::fromUtf8("Nueva Devolución"));
    TPaginaDevoluciones* d = ventana.tbDevoluciones;
    ASSERT_EQ(ventana.TabControl1->currentWidget(), static_cast<QWidget*>(d));
    d->edtSerieVentaDevolucion->setText("A");
    d->edtFolioVentaDevolucion->setText("15");
    d->btnBuscarVentaDevolucion->click();
    d->spdbtnBuscarArticulosDevolucion->click();
    ASSERT_EQ(d->strgrdBuscarProductoVentaDev->rowCount(), 1);
    d->strgrdBuscarProductoVentaDev->setCurrentCell(0, 0);
    d->btnAceptarProductosDevoluciones->click();
    d->spdbtnAgregarProductoDevolucion->click();
    ASSERT_EQ(d->strgrddevoluciones->rowCount(), 1) << mensajes.Textos().join('|').toStdString();

    FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, 5)));
    d->btnConfirmarDevolucion->click();
    d->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
    ASSERT_TRUE(EsperarTrabajadores(10000));

    ASSERT_EQ(d->edtEstatusDevolucion->text(), "TERMINADA");
    EXPECT_EQ(bd.Filas("SELECT FechaHoraAlta FROM IdsDevoluciones"),
        QStringList { "2024-03-05 12:00:00" });
    EXPECT_TRUE(MemoFormato().Lines().contains("Fecha: 05/03/2024        Hora: 12:00:00 "))
        << MemoFormato().Lines().join(u'\n').toStdString();
}

}
