#include "sales/VidaOficinaPrueba.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

namespace {

// A credit sale (CR7, 432.10) with 100 paid at the counter went up whole; a later payment of 50
// on its credit is stored and goes up with the synchronisation, whose answer names an unclear
// payment id.
struct CasoPagoDudoso : CasoTabla {
    // The id answered; "primero": the id the office gave the 100 paid at the counter.
    QString id;
};

const CasoPagoDudoso casosPagoDudoso[] = {
    { { "Cero" }, "0" },
    { { "Negativo" }, "-3" },
    { { "ElDelPrimerPago" }, "primero" },
};

class PagoCreditoIdDudosoTest : public VidaOficinaPrueba,
                                public ::testing::WithParamInterface<CasoPagoDudoso> {
protected:
    // The 50 paid on the credit of CR7, whose first 100 went up whole.
    int PagoEnCredito()
    {
        venta.Credito = true;
        venta.AplicarPago = true;
        Pagar(venta, { { "Efectivo", "MXN", "100", "" } });
        const int id = Guardar();
        CDPedidos::EnviarVentaGenerada(id);
        EXPECT_EQ(bd.Filas("SELECT Enviado, Pendiente FROM IdsPedidos"), QStringList({ "1|0" }));
        Pagar(venta, { { "Efectivo", "MXN", "50", "" } });
        EXPECT_EQ(CDPedidos::AgregarPagoCredito(id, venta, enCurso).IdRespuesta, 0);
        return id;
    }

    // Each payment row: amount, whether it is marked sent.
    QStringList Pagos() const
    {
        return bd.Filas("SELECT ImporteMovimiento, COALESCE(EnviadoWeb, 0) FROM idsMovtosVentas "
                        "WHERE Referencia = 'PAGO' ORDER BY IdMovtoVenta");
    }
};

// Nothing of the 50 is marked and the sale stays pending; the next synchronisation asks the office
// again and it ends with each payment once: 100 and 50.
TEST_P(PagoCreditoIdDudosoTest, NadaSeMarcaYLaSiguienteSubidaPreguntaDeNuevo)
{
    PagoEnCredito();
    ASSERT_EQ(ventas->Pedidos().size(), 1u);
    ASSERT_EQ(ventas->Pedidos()[0].pagos.size(), 1u);
    const QString primero = QString::number(ventas->Pedidos()[0].pagos[0].id);
    const QString id = GetParam().id == "primero" ? primero : GetParam().id;
    auto llamadas = std::make_shared<int>(0);
    central.Estropear([id, llamadas](const PeticionRecibida& p, RespuestaFake& r) {
        if (p.operacion == "AgregarPagoPorPedidoRetId" && ++*llamadas == 1)
            r = RespuestaFake::Con(p.operacion, respuesta { 0, "Exito", id });
    });

    Sincronizar();

    EXPECT_EQ(Pagos(), QStringList({ "100|1", "50|0" }));
    EXPECT_EQ(bd.Filas("SELECT COALESCE(IdPagoWeb, 0) FROM idsMovtosVentas WHERE Referencia = "
                       "'PAGO' AND ImporteMovimiento = 50"),
        QStringList({ "0" }));
    EXPECT_EQ(bd.Filas("SELECT Pendiente FROM IdsPedidos"), QStringList({ "1" }));

    Sincronizar();

    // The office holds the 50 from the first call: the next upload finds it there.
    EXPECT_EQ(Pagos(), QStringList({ "100|1", "50|1" }));
    EXPECT_EQ(bd.Filas("SELECT Enviado, Pendiente FROM IdsPedidos"), QStringList({ "1|0" }));
    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    QStringList importes;
    for (const PagoCentral& p : pedidos[0].pagos)
        importes.append(QString::number(p.importe));
    // 100 at the counter and 50 later, each once.
    EXPECT_EQ(importes, QStringList({ "100", "50" }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoCreditoIdDudosoTest, ::testing::ValuesIn(casosPagoDudoso), NombreCaso);

}
