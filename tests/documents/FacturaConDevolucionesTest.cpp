#include "printing/FacturacionPrueba.h"

#include "screens/PaginaDevoluciones.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "support/Casos.h"

#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Sale A-3 (local 3, web 9003) of customer 7, paid 54.29 by card: a tape at 15.30 + 16 % IVA
// (2.448, 2.45) = 17.75 and pliers at 31.50 + 5.04 = 36.54. The returns page of the same
// station (register "Dev 1", series D at folio 10) takes the tape back: 17.75 back to the card.
// The stamping request names the sale by its web id alone, and the office stamps every line it
// holds (54.29): the invoice is refused once a confirmed return took goods of the sale, and the
// refusal says why. It would have billed both pieces, 54.29, where the customer kept 36.54.
class FacturaConDevolucionesTest : public FacturacionPrueba {
protected:
    void SetUp() override
    {
        FacturacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'TERMINADA'), "
                    "(3, 'CANCELADA')");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdAlmacen, "
                    "SerieVenta, FolioVenta, TipoCaja, UsaSerieFolio, IdUsuarioVendedor, "
                    "IdEmpresa, SerieFactura, FolioFactura) VALUES (20, '1', 'Caja 1', '2', 'A', "
                    "'50', 1, '1', '77', 1, 'F', '50'), (44, '5', 'Dev 1', '2', 'D', '10', 2, "
                    "'1', '77', 1, NULL, NULL)");
        IniciarSesionPrueba(1, QStringLiteral("Caja 1"), QStringLiteral("Dev 1"));
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa, "
                    "ClaveProdServSAT, ClaveUnidadSAT) VALUES (12, 12, 'P12', 'Cinta', 1, "
                    "'31201500', 'H87'), (13, 13, 'P13', 'Pinzas', 1, '27111700', 'H87')");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (12, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1), (13, 'Trasladado', "
                    "'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, Enviado, Pendiente, "
                    "IDPedido, IdEmpresa, NumeroOrden, Serie, FolioVenta, ClaveMonedaBase, "
                    "ValorTipoCambio, ImporteTotal, IdCaja, Fecha) VALUES (3, '2', 7, 1, '0', "
                    "9003, 1, 'A-3', 'A', '3', '', 1, 54.29, 1, '2026-05-15 09:00:00')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, SubTotal, Total, ClaveUnidad, "
                    "ClaveUnidadBase, CantidadBase, ValorTipoCambioPrecio) VALUES (31, 3, 12, 1, "
                    "15.3, 15.3, 15.3, 17.75, 'PZA', 'PZA', 1, 1), (32, 3, 13, 1, 31.5, 31.5, "
                    "31.5, 36.54, 'PZA', 'PZA', 1, 1)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 3, 2)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, TipoPago, "
                    "ImporteMovimiento) VALUES ('A', 'PAGO', 3, 'Tarjeta', 54.29)");
    }

    // "Nueva Devolución" in the menu, sale A-3 taken, its tape added; `cierre` then confirms
    // it ("Confirmar"), cancels it ("Cancelar") or leaves it open (empty).
    void DevolverCinta(const QString& cierre)
    {
        auto* entrada = new QTreeWidgetItem(ventana.treViewMenu, { "Nueva Devolución" });
        ventana.treViewMenu->setCurrentItem(entrada);
        TPaginaDevoluciones* p = ventana.tbDevoluciones;
        ASSERT_EQ(ventana.TabControl1->currentWidget(), p);
        p->edtSerieVentaDevolucion->setText("A");
        p->edtFolioVentaDevolucion->setText("3");
        p->btnBuscarVentaDevolucion->click();
        p->spdbtnBuscarArticulosDevolucion->click();
        p->strgrdBuscarProductoVentaDev->setCurrentCell(0, 0);
        p->btnAceptarProductosDevoluciones->click();
        p->edtCantidadProductoDevoluciones->setText("1");
        p->spdbtnAgregarProductoDevolucion->click();
        ASSERT_EQ(mensajes.Textos(), QStringList());
        ASSERT_EQ(bd.Filas("SELECT Importe FROM IdsDevolucionesDetalle"), QStringList({ "17.75" }));
        if (cierre == u"Confirmar")
            p->btnConfirmarDevolucion->click();
        else if (cierre == u"Cancelar")
            p->btnCancelarDevolucion->click();
        else
            return;
        p->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
    }

    TRespuesta AbrirA3() const { return Abrir(9003); }

    static QString Rechazo()
    {
        return QStringLiteral("No es posible facturar la venta A-3 porque tiene productos "
                              "devueltos (devolución D-10); la factura se generaría por el total "
                              "de la venta, incluyendo lo devuelto.");
    }
};

struct CasoDevolucion : CasoTabla {
    const char* cierre;
    const char* estatus; // of the return
    bool rechazada;
};

const CasoDevolucion CasosDevolucion[] = {
    { { "Confirmada" }, "Confirmar", "2", true },
    // An open return has given nothing back yet: the tape is still sold, A-3 is invoiced whole.
    { { "Abierta" }, "", "1", false },
    // A cancelled return gave the tape back to the sale: A-3 is invoiced whole again.
    { { "Cancelada" }, "Cancelar", "3", false },
};

class FacturaConDevolucionTest : public FacturaConDevolucionesTest,
                                 public ::testing::WithParamInterface<CasoDevolucion> { };

TEST_P(FacturaConDevolucionTest, SeRechazaSoloConLaDevolucionConfirmada)
{
    const CasoDevolucion& c = GetParam();
    DevolverCinta(QString::fromLatin1(c.cierre));
    ASSERT_EQ(bd.Filas("SELECT IdEstatusDevolucion FROM IdsDevoluciones"),
        QStringList({ QString::fromLatin1(c.estatus) }));

    ASSERT_EQ(0, AbrirA3().IdRespuesta);
    EXPECT_EQ(static_cast<QWidget*>(Pagina()), Pestana());
    if (c.rechazada) {
        EXPECT_EQ(Mensaje(), Rechazo());
        EXPECT_TRUE(Pagina()->lblMensajeFacturacion->isVisibleTo(Pagina()));
        EXPECT_FALSE(Pagina()->recFondoGenerarFactura->isVisibleTo(Pagina()));
        EXPECT_EQ(Pagina()->spdbtnCancelarFactura->text(), "Regresar");
    }
    Generar();
    EXPECT_EQ(Solicitudes("Facturar"), c.rechazada ? 0 : 1);
    // Invoiced, the sale is marked FACTURADO (4); refused, it stays PAGADO (2).
    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos WHERE ID = 3"),
        QStringList({ c.rechazada ? "2" : "4" }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FacturaConDevolucionTest, ::testing::ValuesIn(CasosDevolucion), NombreCaso);

// The page was opened before the tape came back: going to the returns page left it with no sale
// to send, and A-3 opened again is refused.
TEST_F(FacturaConDevolucionesTest, LaDevolucionHechaTrasAbrirLaPaginaTambienSeRechaza)
{
    ASSERT_EQ(0, AbrirA3().IdRespuesta);
    EXPECT_TRUE(Pagina()->spdbtnGenerarFactura->isEnabled());
    DevolverCinta(QStringLiteral("Confirmar"));
    Generar();
    EXPECT_EQ(Solicitudes("ObtenerPedido"), 0);

    ASSERT_EQ(0, AbrirA3().IdRespuesta);
    EXPECT_EQ(Mensaje(), Rechazo());
    EXPECT_FALSE(Pagina()->recFondoGenerarFactura->isVisibleTo(Pagina()));
    Generar();
    EXPECT_EQ(Solicitudes("Facturar"), 0);
    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos WHERE ID = 3"), QStringList({ "2" }));
}

}
