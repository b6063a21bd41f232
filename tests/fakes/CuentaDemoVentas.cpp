/*
 * Answers the demo's order-status query on the fake central service with four fixed statuses, ids
 * 1 to 4, whose names are read as UTF-8.
 */
#include "CuentaDemo.h"

#include "ListaDemo.h"
#include "services/wsComercial.h"

namespace {

wsComercial::clEstatusPedidoComercial Estatus(int id, const char* texto)
{
    wsComercial::clEstatusPedidoComercial estatus;
    estatus.IdEstatusPedido = id;
    estatus.EstatusPedido = QString::fromUtf8(texto);
    return estatus;
}

}

void CuentaDemo::CargarVentas(FakeCentral& central)
{
    Lista(central, "wsComercial.asmx", "ObtenerEstatusPedidos",
        std::vector { Estatus(1, "ABIERTO"), Estatus(2, "PAGADO"), Estatus(3, "CANCELADO"),
            Estatus(4, "FACTURADO") });
}
