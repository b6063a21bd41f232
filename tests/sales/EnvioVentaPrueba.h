#pragma once

#include "fakes/VentasCentrales.h"
#include "sales/CDPedidos.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPagadaPrueba.h"
#include "support/SesionPrueba.h"

// A paid sale of two lines (products 11 and 12) and a cash payment of 500, stored in dollars
// at 17.5 while the screen's sale is in pesos at rate 1, and a central service that keeps sales. Juan is signed
// in on register 1 of warehouse 3.
class EnvioVentaTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ConexionCONTPAQi', '1', 1)");
        venta.ClaveMoneda = "USD";
        venta.ValorTipoCambio = 17.5;
        ventana.tbitemMainPos->TomarMonedaCliente(0);
        ASSERT_EQ(enCurso.ValorTipoCambioVenta, 1.0);
        ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
        id = enCurso.IdVentaActual;
    }

    int Llamadas(const QString& operacion) const { return int(Operaciones().count(operacion)); }

    QString Marcas() const
    {
        return bd
            .Filas("SELECT Enviado || ' ' || COALESCE(IDPedido, 0) || ' ' || Pendiente FROM "
                   "IdsPedidos")
            .value(0);
    }

    QStringList LineasEnviadas() const
    {
        return bd.Filas("SELECT IDPRoducto, EnviadoWeb, COALESCE(IDPEdidoDetalle, 0) FROM "
                        "IdsPedidosDetalle "
                        "ORDER BY ID");
    }

    QStringList PagosEnviados() const
    {
        return bd.Filas("SELECT ImporteMovimiento, EnviadoWeb FROM idsMovtosVentas WHERE "
                        "TipoMovimiento = 'A' ORDER BY IdMovtoVenta");
    }

    // Products of each central order's lines and the amounts of its payments.
    QStringList Central() const
    {
        QStringList pedidos;
        for (const PedidoCentral& p : ventas->Pedidos()) {
            QStringList partes { QString::number(p.id), p.cancelado ? "cancelado" : "vigente" };
            for (const LineaCentral& l : p.lineas)
                partes.append("linea " + QString::number(l.idProducto));
            for (const PagoCentral& pago : p.pagos)
                partes.append("pago " + QString::number(pago.importe));
            pedidos.append(partes.join(u','));
        }
        return pedidos;
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    int id = 0;
};
