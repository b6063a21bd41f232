#include "sales/CapturaVenta.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "sales/CDEstatusPedido.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"

AImpuestoDesglosado TCapturaVenta::ImpuestosDesglosados()
{
    AImpuestoDesglosado impuestos;
    for (const TFilaDesglose& fila : FilasDesgloseImpuestos)
        impuestos.push_back({ fila.Titulo, fila.Importe });
    return impuestos;
}

void TCapturaVenta::NuevaVenta(const QString& Observaciones)
{
    EscribirLogOperaciones("Se limpió pantalla para nueva venta");
    if (modelo_.rowCount() > 0 && IdVentaEnEspera == 0 && IdVentaMostrada == 0
        && IdClienteVenta > 0)
        CDEstatusPedido::InsertarPedidoVentaPendiente(
            VentaEnCaptura(ImpuestosDesglosados(), Observaciones));
    LimpiarParaNuevaVenta();
}
