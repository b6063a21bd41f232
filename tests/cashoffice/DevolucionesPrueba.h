#pragma once

#include "app/BaseDatosTemporal.h"
#include "app/EstadoAplicacion.h"
#include "app/registers/LNCajas.h"
#include "cashoffice/EstadoDevoluciones.h"
#include "cashoffice/LNDevoluciones.h"
#include "platform/rtl/Reloj.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

// A station of company 1 (base currency "MXN") with the returns register 5 (cash pair D/10,
// credit pair DC/20), a sale 1 of customer 3 with a line 11 of 5 "PZA" of product 7 at 100 (web
// line id 5011), and the clock at 15/05/2026 10:30.
struct DatosDevoluciones {
    static void Sembrar(const BaseDatosTemporal& bd)
    {
        bd.Ejecutar(
            "INSERT INTO IdsEmpresa (IdEmpresa, RazonSocial, IdMoneda) VALUES (1, 'Tienda', "
            "1)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, DescripcionPlural) VALUES "
                    "(1, 1, 'MXN', 'Pesos')");
        IniciarSesionPrueba(1);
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
        CajaDevolucionActual = LNCajas::ObtenerCajaPorIdCaja(5, 1);
        DevolucionActual = {};
        DetallesDevolucionActual.clear();
        TipoPagoDevolucion = 0;
    }

    static LNDevoluciones::TAperturaDevolucion Apertura(int tipoPago = 2)
    {
        LNDevoluciones::TAperturaDevolucion a;
        a.Venta.IdPedido = 1;
        a.Venta.IdCliente = 3;
        a.Venta.IdEmpresa = 1;
        a.Venta.PorcDescuentoGlobal = 2;
        a.Venta.DescuentoTotal = 4.5;
        a.TipoPago = tipoPago;
        a.Referencia = QStringLiteral("  ref 9 ");
        a.Observaciones = QStringLiteral(" caja rota ");
        a.IdRazonDevolucion = 2;
        return a;
    }

    // A line of `cantidad` of the sale line 11 at 100, 10 % off.
    static TDetalleDevolucion Linea(double cantidad)
    {
        TDetalleDevolucion l;
        l.IdProducto = 7;
        l.Cantidad = cantidad;
        l.PrecioUnitario = 100;
        l.PorcDescuento = 10;
        l.ImporteDescuento = 10 * cantidad;
        l.SubTotal = 90 * cantidad;
        l.Importe = 104.4 * cantidad;
        l.IdDetallePedido = 11;
        l.PrecioUnitarioOriginal = 100;
        l.ClaveUnidad = QStringLiteral("PZA");
        l.CantidadBase = cantidad;
        l.ClaveUnidadBase = QStringLiteral("PZA");
        l.FechaHoraAlta = Ahora();
        return l;
    }

    static TRespuesta Agregar(double cantidad, int tipoPago = 2)
    {
        return LNDevoluciones::AgregarDetalleDevolucion(
            Apertura(tipoPago), Linea(cantidad), 5, QStringLiteral("PZA"));
    }

    static QString Folios()
    {
        return FilasBD("SELECT FolioVenta || '/' || FolioVentaCredito FROM idsInformacionVendedor")
            .join(u',');
    }

    TRelojFijo reloj { QDateTime(QDate(2026, 5, 15), QTime(10, 30)) };
};

class DevolucionesPrueba : public ::testing::Test, protected DatosDevoluciones {
protected:
    void SetUp() override { Sembrar(bd); }

    BaseDatosTemporal bd;
};
