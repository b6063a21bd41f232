#include "CuentaDemo.h"
#include "VentasCentrales.h"

std::shared_ptr<VentasCentrales> CuentaDemo::CargarVentasEnvio(FakeCentral& central)
{
    const std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central, 90001);
    // The wholesale customer buys on 30 days' credit; the price-list customers pay cash.
    ventas->DiasCredito(11, 30);
    // A recalculated sale finds its biscuit lines removed on the web.
    ventas->OlvidarLineasDeProducto(3);
    // The central office cancels the first uploaded sale: the sales synchronisation applies it.
    ventas->CancelarAlListar(1);
    return ventas;
}
