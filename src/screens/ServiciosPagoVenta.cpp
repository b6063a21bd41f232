#include "screens/ServiciosPagoVenta.h"

#include "app/login/LNConfiguracion.h"
#include "platform/net/Internet.h"
#include "sales/CreditoCliente.h"
#include "sales/LNPedidos.h"

TServiciosPago ServiciosPagoVenta()
{
    TServiciosPago s;
    s.HayInternet = [] { return CheckInternet(); };
    s.ObtenerDiasCreditoCliente = &ObtenerDiasCreditoCliente;
    s.SincronizarAlVender = &LNConfiguracion::ObtenerConfigSincVentaAuto;
    s.HayVentasPendientes = &LNPedidos::ValidarVentasPendientesEnviar;
    return s;
}
