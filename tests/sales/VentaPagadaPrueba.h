#pragma once

#include "masterdata/EstacionMonedas.h"
#include "sales/VentaDePrueba.h"
#include "sales/VentaPorGuardar.h"
#include "screens/PaginaVentas.h"

// A station of EstacionMonedas with the sale statuses, register 1 (cash series "A" at folio 15,
// credit series "CR" at folio 7), the payment forms "Efectivo", "Tarjeta" (a card that counts
// the voucher) and "Dólar" of that register, dollars at 17.5 today, and VentaDePrueba taken
// from the general sale of the station's window (enCurso).
class VentaPagadaPrueba : public EstacionMonedas {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta, SerieVentaCredito, FolioVentaCredito) VALUES ('1', "
                    "'Caja 1', 1, 1, 'A', '15', 'CR', '7')");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0), (2, 'Tarjeta', -1, 1)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago) VALUES (1, 1, 1, 'Caja 1', 'Efectivo'), (2, 1, 4, "
                    "'Caja 1', 'Tarjeta'), (3, 1, 9, 'Caja 1', 'Dólar')");
        Tasa(1, 17.5, "05/03/2024 00:00:00");
        venta = VentaDePrueba();
    }

    // The payment rows, with the balance still due that they leave (amounts in pesos; a dollar
    // row counts at 17.5).
    static void Pagar(TVentaPorGuardar& venta, const APagoCapturado& pagos)
    {
        venta.Pagos = pagos;
        double pagado = 0;
        for (const TPagoCapturado& p : pagos)
            if (!p.Importe.trimmed().isEmpty())
                pagado += p.Importe.toDouble() * (p.ClaveMoneda == "USD" ? 17.5 : 1);
        venta.SaldoPorPagar = venta.Total - pagado;
    }

    QString FolioCaja(const char* columna = "FolioVenta") const
    {
        return bd.Filas(QStringLiteral("SELECT %1 FROM idsInformacionVendedor").arg(columna))
            .value(0);
    }

    QStringList Movimientos() const
    {
        return bd.Filas("SELECT TipoMovimiento, ImporteMovimiento, TipoPago, Referencia, "
                        "NumeroOrdenPedido, ReferenciaFormaPago, CambioVenta, TipoPagoCreCon, "
                        "ContienePagoVentaCredito, COALESCE(EnviadoWeb, 'nulo'), IdAlmacen, "
                        "ValorTipoCambio, ClaveMoneda, MonedaExtranjera FROM idsMovtosVentas "
                        "ORDER BY IdMovtoVenta");
    }

    QStringList Detalles() const
    {
        return bd.Filas("SELECT Detalle, Importe, ReciboTarjeta, IdMetodoPago FROM "
                        "IdsDetallePagosCompras ORDER BY IdDetallePagoCompra");
    }

    // Rows of each sale table, in one text.
    QString Cuentas() const
    {
        return bd
            .Filas("SELECT (SELECT COUNT(*) FROM IdsPedidos) || ' ' || (SELECT COUNT(*) "
                   "FROM IdsPedidosDetalle) || ' ' || (SELECT COUNT(*) FROM "
                   "IdsImpuestosDetalles) || ' ' || (SELECT COUNT(*) FROM IdsPagosCompras) "
                   "|| ' ' || (SELECT COUNT(*) FROM idsMovtosVentas) || ' ' || (SELECT "
                   "COUNT(*) FROM IdsDetallePagosCompras)")
            .value(0);
    }

    TVentaPorGuardar venta;
    // The general sale page's sale, which a store hands its ids to.
    TVentaEnCurso& enCurso { ventana.tbitemMainPos->Venta() };
};
