#include "fakes/CuentaDemo.h"

#include "cashoffice/CDFormasPagoCaja.h"
#include "core/EstacionPrueba.h"
#include "sales/LNFormasPago.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentaAgil.h"

namespace {

constexpr int CajaVentaDemo = 1; // the demo's sale register

// The demo account's payment forms, stored by the downloads the synchronisation and the register
// set-up run, as the agile payment drawer offers them on the demo's sale register.
TEST(CuentaDemoFormasPagoTest, ElDrawerDeLaCajaDemoOfreceTarjetaConReferenciaYTransferencia)
{
    BaseDatosTemporal bd;
    bd.Abrir();
    TfrmTovanel ventana;
    FakeCentral central;
    central.Apuntar();
    CuentaDemo::Cargar(central);
    EstablecerCredencialesServicio(
        { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
    LNFormasPago::InsertarDatosFormasPago(true);
    CDFormasPagoCaja::InsertarDatosFormasPagoPorCaja(CajaVentaDemo);
    // The demo's currencies for payment: the dollar form is taken as cash in dollars instead.
    TDatosMonedaVenta pesos;
    pesos.Moneda.Clave = "MXN";
    TDatosMonedaVenta dolares;
    dolares.Moneda.Clave = "USD";
    TVentaEnCurso agil; // the agile sale whose payment drawer lists the forms
    agil.MonedasPagoVentaAgil = { pesos, dolares };
    agil.PedidoVentaAgil.ClaveMonedaBase = "MXN";
    TCaja caja;
    caja.IdCaja = CajaVentaDemo;

    const AFormaPagoAgil formas = LNFormasPago::ObtenerFormasPagoPorCajaParaVentaAgil(agil, caja);

    QStringList filas;
    for (const TFormaPagoAgil& f : formas)
        filas.append(
            QStringLiteral("%1|%2|%3").arg(f.IdFormaPago).arg(f.FormaPago).arg(f.UsaReferencia));
    filas.sort();
    EXPECT_EQ(filas, QStringList({ "3|Transferencia electrónica|1", "4|Tarjeta de crédito|1" }));
}

}
