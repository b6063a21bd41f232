#include "platform/ui/Mensajes.h"
#include "printing/MemoFormato.h"
#include "printing/TicketVenta.h"
#include "sales/EjecucionVenta.h"
#include "sales/LNPedidos.h"
#include "sales/VentaPagadaPrueba.h"
#include "screens/ServiciosPagoVenta.h"

namespace {

// Credit sales executed through the payment flow and stored for real; the customer's credit
// check is the only part answered here. Tickets print the due date.
class DiasCreditoVentaTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "IdTicketServidor, DiasCredito) VALUES (1, 1, 10, '-1')");
    }

    // A credit sale of the test sale without a payment applied, whose credit check grants
    // `dias`; the stored sale's local id.
    int VentaACredito(int dias)
    {
        TCapturaPago captura;
        captura.Venta = venta;
        captura.Venta.Credito = true;
        captura.Venta.AplicarPago = false;
        captura.Venta.Pagos.clear();
        captura.Venta.SaldoPorPagar = venta.Total;
        captura.TipoPago = ETipoPago::Credito;
        captura.AplicarPago = false;
        captura.IdModoEmpresa = 2;
        captura.IdEmpresa = 1;
        captura.Cliente = "Cliente nueve";
        captura.Cobro.Total = venta.Total;
        captura.Cobro.MonedaBase = "MXN";
        captura.Cobro.Contado = false;
        captura.SaldoPorPagar = venta.Total;
        captura.Pagos = { { "Efectivo", "MXN", "", "Efectivo", 1 } };
        TServiciosPago servicios = ServiciosPagoVenta(enCurso);
        servicios.HayInternet = [] { return true; };
        servicios.SincronizarAlVender = [](int) { return false; };
        servicios.ObtenerDiasCreditoCliente = [dias](int, double) {
            return TCreditoCliente { dias, {} };
        };
        int guardada = 0;
        EjecutarVenta(captura, servicios, [&guardada](const TPasoPago& p) {
            if (p.Paso == EPasoPago::Imprimir)
                guardada = p.IdVenta;
        });
        return guardada;
    }

    // The due-date line of the sale's reprinted ticket; empty when it has none.
    static QString Vencimiento(int IdVenta)
    {
        CDGenerales::GenerarTicketVenta(IdVenta, true, {}, {});
        for (const QString& linea : MemoFormato().Lines())
            if (linea.startsWith("Fecha Vencimiento: "))
                return linea.trimmed();
        return {};
    }

    ContestadorMensajes mensajes;
};

TEST_F(DiasCreditoVentaTest, CadaVentaReimprimeSuPropioVencimiento)
{
    const int primera = VentaACredito(30);
    const int segunda = VentaACredito(15);
    ASSERT_GT(primera, 0);
    ASSERT_GT(segunda, primera);
    EXPECT_EQ(LNPedidos::ObtenerPedidoPorIdPedidoLocal(primera).DiasCredito, 30);
    EXPECT_EQ(LNPedidos::ObtenerPedidoPorIdPedidoLocal(segunda).DiasCredito, 15);

    // Due date = the day each sale was completed + its own credit days.
    const auto terminada
        = [](int id) { return LNPedidos::ObtenerPedidoPorIdPedidoLocal(id).FechaTermino.date(); };
    ASSERT_TRUE(terminada(primera).isValid());
    EXPECT_EQ(Vencimiento(primera),
        "Fecha Vencimiento: " + terminada(primera).addDays(30).toString("dd/MM/yyyy"));
    EXPECT_EQ(Vencimiento(segunda),
        "Fecha Vencimiento: " + terminada(segunda).addDays(15).toString("dd/MM/yyyy"));
}

TEST_F(DiasCreditoVentaTest, VentaDeContadoNoTieneVencimiento)
{
    Pagar(venta, { { "Efectivo", "MXN", "500", "" } });
    ASSERT_EQ(LNPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);

    EXPECT_EQ(Vencimiento(enCurso.IdVentaActual), QString());
}

}
