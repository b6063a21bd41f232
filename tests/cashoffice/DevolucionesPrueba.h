#pragma once

#include "cashoffice/LNDevoluciones.h"
#include "core/BaseDatosTemporal.h"
#include "core/EstacionPrueba.h"
#include "platform/rtl/Reloj.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "support/SesionPrueba.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

// "Nueva Devolución" on `Pagina`, answering yes when it asks whether to leave an open return open.
inline void NuevaDevolucionDejandoAbierta(TPaginaDevoluciones* Pagina)
{
    Pagina->spdbtnNuevaDevolucion->click();
    if (!Pagina->recFondoConfirmacionesDevolucion->isHidden())
        Pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
}

// A station of company 1 (base currency "MXN") whose user sells on register 1 "Caja 1" and
// returns on register 5 "Dev 1" (cash pair D/10, credit pair DC/20), a sale 1 of customer 3 charged
// as `Cobro` (2 cash, 1 credit) with a line 11 of 5 "PZA" of product 7 at 100 (web line id 5011),
// and the clock at 15/05/2026 10:30. The sale is stored as the sales download stores it. A fixture
// names the return in progress its lines go to: the returns page's of its window.
struct DatosDevoluciones {
    virtual ~DatosDevoluciones() = default;
    virtual TDevolucionEnCurso& Devolucion() = 0;

    static void Sembrar(const BaseDatosTemporal& bd, int Cobro = 2)
    {
        bd.Ejecutar(
            "INSERT INTO IdsEmpresa (IdEmpresa, RazonSocial, IdMoneda) VALUES (1, 'Tienda', "
            "1)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, DescripcionPlural) VALUES "
                    "(1, 1, 'MXN', 'Pesos')");
        bd.Ejecutar(
            "INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdAlmacen, "
            "SerieVenta, FolioVenta, TipoCaja, UsaSerieFolio, IdUsuarioVendedor, IdEmpresa, "
            "SerieVentaCredito, FolioVentaCredito, AsociarModalidadPago) VALUES (44, '5', "
            "'Dev 1', '2', 'D', '10', 2, '1', '77', 1, 'DC', '20', 1)");
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, PorcDescuentoGlobal, DescuentoTotal, ClaveMonedaBase) "
                    "VALUES (1, '2', 3, 'A-1', 'A', '1', 1, 2, 4.5, '')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, IDPEdidoDetalle, PrecioUnitarioOriginal, ClaveUnidad, "
                    "ClaveUnidadBase, ValorTipoCambioPrecio) VALUES (11, 1, 7, 5, 100, 5011, 100, "
                    "'PZA', 'PZA', 1)");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa, "
                    "SerieVenta, FolioVenta, SerieFactura, FolioFactura) VALUES ('1', 'Caja 1', "
                    "1, 1, 'A', '50', 'F', '50')");
        Cobrar(bd, 1, Cobro);
        IniciarSesionPrueba(1, QStringLiteral("Caja 1"), QStringLiteral("Dev 1"));
    }

    // The charge of a sale as the sales download stores it: 1 credit, 2 cash.
    static void Cobrar(const BaseDatosTemporal& bd, int IdVenta, int Cobro)
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, "
                                   "IdVenta, TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido "
                                   "Nuevo', %1, %2)")
                        .arg(IdVenta)
                        .arg(Cobro));
    }

    // The cashier chooses "Nueva Devolución" in the menu: the user's returns register is loaded
    // and the returns screen starts a new return.
    static void AbrirDevoluciones(TfrmTovanel& Ventana)
    {
        auto* entrada = new QTreeWidgetItem(Ventana.treViewMenu, { "Nueva Devolución" });
        Ventana.treViewMenu->setCurrentItem(entrada);
        ASSERT_EQ(Ventana.TabControl1->currentWidget(), Ventana.tbDevoluciones);
    }

    // The stored sale `IdPedido` taken for a return as the returns screen takes it, with the
    // header fields typed on the screen.
    static LNDevoluciones::TAperturaDevolucion Apertura(int IdPedido = 1)
    {
        LNDevoluciones::TAperturaDevolucion a;
        a.Venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(IdPedido);
        a.TipoPago = LNMovtos::ObtenerTipoPagoMovtoVenta(IdPedido);
        a.Referencia = QStringLiteral("  ref 9 ");
        a.Observaciones = QStringLiteral(" caja rota ");
        a.IdRazonDevolucion = 2;
        return a;
    }

    // A line of `cantidad` of sale line `IdDetallePedido` at 100, 10 % off: 90 a unit before
    // taxes, 90 x 1.16 = 104.40 with its IVA.
    static TDetalleDevolucion Linea(double cantidad, int IdDetallePedido = 11)
    {
        TDetalleDevolucion l;
        l.IdProducto = 7;
        l.Cantidad = cantidad;
        l.PrecioUnitario = 100;
        l.PorcDescuento = 10;
        l.ImporteDescuento = 10 * cantidad;
        l.SubTotal = 90 * cantidad;
        l.Importe = 104.4 * cantidad;
        l.IdDetallePedido = IdDetallePedido;
        l.PrecioUnitarioOriginal = 100;
        l.ClaveUnidad = QStringLiteral("PZA");
        l.CantidadBase = cantidad;
        l.ClaveUnidadBase = QStringLiteral("PZA");
        l.FechaHoraAlta = Ahora();
        return l;
    }

    // The line above as the returns screen captures it, of the stored sale line it takes back:
    // 90 a unit before its taxes.
    static LNDetalleDevolucion::TDetalleCapturado Capturado(
        double cantidad, int IdDetallePedido = 11)
    {
        LNDetalleDevolucion::TDetalleCapturado c;
        c.Detalle = Linea(cantidad, IdDetallePedido);
        c.AntesDeImpuestos = c.Detalle.SubTotal;
        c.Vendida = LNPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(IdDetallePedido);
        return c;
    }

    // Returns `cantidad` of the 5 sold of line `IdDetallePedido` of sale `IdPedido`.
    TRespuesta Agregar(double cantidad, int IdPedido = 1, int IdDetallePedido = 11)
    {
        return LNDevoluciones::AgregarDetalleDevolucion(Devolucion(), Apertura(IdPedido),
            Capturado(cantidad, IdDetallePedido), QStringLiteral("PZA"));
    }

    static QString Folios()
    {
        return FilasBD("SELECT FolioVenta || '/' || FolioVentaCredito FROM idsInformacionVendedor "
                       "WHERE IdCaja = '5'")
            .join(u',');
    }

    TRelojFijo reloj { QDateTime(QDate(2026, 5, 15), QTime(10, 30)) };
};

// The station above with sale 8 of the same customer charged on credit, with a line 81 of 5
// pieces at 100, and the returns screen chosen in the menu.
class DevolucionesPrueba : public EstacionPrueba, protected DatosDevoluciones {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        Sembrar(bd);
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, PorcDescuentoGlobal, DescuentoTotal, ClaveMonedaBase) "
                    "VALUES (8, '2', 3, 'A-8', 'A', '8', 1, 2, 4.5, '')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, ClaveUnidad, ClaveUnidadBase, "
                    "ValorTipoCambioPrecio) VALUES (81, 8, 7, 5, 100, 100, 'PZA', 'PZA', 1)");
        Cobrar(bd, 8, 1);
        AbrirDevoluciones(ventana);
    }

    // The screen's "Nueva Devolución" button: the next line opens another return.
    void NuevaDevolucion() { NuevaDevolucionDejandoAbierta(ventana.tbDevoluciones); }

    TDevolucionEnCurso& Devolucion() override { return ventana.tbDevoluciones->Devolucion(); }
};
