/*
 * Sets the agile sale aside for one user and gives it back to that user, keeping in apartada_ the
 * client and the open order's id, or 0.
 */
#include "screens/PaginaVentaAgil.h"

void TPaginaVentaAgil::ApartarVenta(const QString& Usuario)
{
    const bool abierta = venta_.PedidoVentaAgil.IdPedido > 0 && EstatusVenta() == 1;
    apartada_.reset();
    if (abierta || venta_.ClienteVenta.IdCliente > 0)
        apartada_ = TVentaApartada { Usuario, abierta ? venta_.PedidoVentaAgil.IdPedido : 0,
            venta_.ClienteVenta };
    // The copy above must come first, since the resets from here on drop the client.
    LimpiarVenta();
    venta_.ClienteVenta = TCliente();
    venta_.MonedaClienteVentaAgil = TDatosMoneda();
    venta_.MonedaListaPreciosVentaAgil = TDatosMoneda();
    lblClienteVentaAgil->setText(QStringLiteral("Publico en general"));
    layTipoCambioClienteAgil->hide();
    lblMonedaTipoCambioClienteAgil->clear();
    lblAvisoVentaAgil->clear();
}

void TPaginaVentaAgil::RetomarVenta(const QString& Usuario)
{
    if (!apartada_)
        return;
    const TVentaApartada apartada = *apartada_;
    // Emptied before the user check, so another user's return discards it.
    apartada_.reset();
    if (apartada.Usuario.compare(Usuario, Qt::CaseInsensitive) != 0)
        return;
    if (apartada.IdPedido > 0)
        CargarVenta(apartada.IdPedido);
    else
        venta_.ClienteVenta = apartada.Cliente;
}
