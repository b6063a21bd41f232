#include "screens/PaginaVentaAgil.h"

#include "app/EstadoAplicacion.h"
#include "app/registers/LNCajas.h"
#include "app/settings/ContextoVenta.h"
#include "masterdata/HorarioCategoria.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/LNUnidadesMedida.h"
#include "platform/rtl/Mascaras.h"
#include "products/LNProductos.h"
#include "sales/ConsultasProductosVenta.h"
#include "sales/EstadoVenta.h"
#include "sales/LNVentaAgil.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ReferenciaVentaAgil.h"

TEntradaVentaAgil SepararEntradaVentaAgil(const QString& Texto)
{
    TEntradaVentaAgil entrada;
    const QStringList partes = Texto.split(u'*');
    if (partes.size() < 2) {
        entrada.Codigo = Texto.trimmed();
        entrada.Valida = !entrada.Codigo.isEmpty();
        return entrada;
    }
    bool ok = false;
    const double leida = partes[0].trimmed().toDouble(&ok);
    entrada.Codigo = partes[1].trimmed();
    entrada.Cantidad = ok ? FormatFloat(MascaraNumero, leida).remove(u',').toDouble() : 0;
    entrada.Valida = ok && entrada.Cantidad > 0 && !entrada.Codigo.isEmpty();
    return entrada;
}

void TPaginaVentaAgil::edtProductoVentaAgilKeyUp(int Tecla)
{
    if ((Tecla != Qt::Key_Return && Tecla != Qt::Key_Enter)
        || edtProductoVentaAgil->text().trimmed().isEmpty())
        return;
    if (EstatusVenta() == 2 || EstatusVenta() == 3)
        LimpiarVenta();
    if (!LNTiposCambios::ConsultarTipoCambioHoyVentaAgil(MonedaClienteVentaAgil.Moneda, "Cliente")
        || !LNTiposCambios::ConsultarTipoCambioHoyVentaAgil(
            MonedaListaPreciosVentaAgil.Moneda, "Producto"))
        return;
    TEntradaVentaAgil entrada = SepararEntradaVentaAgil(edtProductoVentaAgil->text());
    if (!entrada.Valida)
        return;
    lblMensajeVentaAgil->clear();
    if (productoElegido_.IdProducto > 0 && entrada.Codigo != productoElegido_.NumeroProducto) {
        productoElegido_ = TProducto();
        layUnidadMedidaProductoAgil->hide();
    }
    TProducto producto;
    if (!ResolverProducto(entrada, producto))
        return;
    if (ElegirUnidad(producto))
        return;
    const THorarioCategoria horario
        = CDCategoriasHorarios::ValidarHorarioCategoria(entrada.Codigo, producto.IdProducto);
    if (!horario.Permitido) {
        lblMensajeVentaAgil->setText(horario.Mensaje);
        TerminarEntrada();
        return;
    }
    if (!CrearEncabezadoSiFalta())
        return;
    AgregarProducto(producto, entrada.Cantidad);
}

bool TPaginaVentaAgil::ResolverProducto(TEntradaVentaAgil& Entrada, TProducto& Producto)
{
    if (productoElegido_.IdProducto > 0) {
        Producto = productoElegido_;
        return true;
    }
    const AProducto mismos = ObtenerProductosPorNumeroPorCodigo(Entrada.Codigo);
    if (mismos.size() == 1)
        Producto = mismos.front();
    if (Producto.IdProducto < 1)
        Producto = LNProductos::ObtenerProductoPorNumero(Entrada.Codigo);
    if (Producto.IdProducto < 1)
        Producto = LNProductos::ObtenerProductoPorCodigo(Entrada.Codigo);
    return Producto.IdProducto > 0;
}

bool TPaginaVentaAgil::ElegirUnidad(const TProducto& Producto)
{
    if (!Producto.UsaUnidades || !layUnidadMedidaProductoAgil->isHidden())
        return false;
    productoElegido_ = Producto;
    layUnidadMedidaProductoAgil->show();
    LNUnidadesMedida::ObtenerUnidadesVentaProductoVentaAgil(Producto.UsaUnidades, Producto.Unidad,
        Producto.IdUnidadMedida, Producto.ClaveUnidadVenta,
        { cbUnidadMedidaProductoAgil, lblUnidadMedidaProductoAgil, layUnidadMedidaProductoAgil,
            nullptr },
        CajaVentaActual.IdUsuarioVendedor);
    return true;
}

void TPaginaVentaAgil::cbUnidadMedidaProductoAgilChange()
{
    const TUnidadMedida unidad = LNUnidadesMedida::ObtenerUnidadMedidaPorDescripcion(
        cbUnidadMedidaProductoAgil->currentText());
    lblUnidadMedidaProductoAgil->setText(unidad.ClaveUnidad);
}

bool TPaginaVentaAgil::CrearEncabezadoSiFalta()
{
    if (PedidoVentaAgil.IdPedido >= 1 && EstatusVenta() == 1)
        return true;
    const TEmpresa empresa = LNEmpresas::ObtenerEmpresaPorIdEmpresa(IdEmpresaActual);
    const TPedido venta
        = LNVentaAgil::Agregar(IdAlmacenActual, ClienteVenta.IdCliente, 1, MonedaBase.Clave,
            MonedaClienteVentaAgil.ValorTipoCambio, MonedaClienteVentaAgil.Moneda.Clave, false,
            LNCajas::ObtenerFolioVentaCaja(CajaVentaActual, empresa),
            LNCajas::ObtenerSerieVentaCaja(CajaVentaActual, empresa), CajaVentaActual, empresa,
            CajaVentaActual.IdInfoVendedor,
            RecFondoReferenciaVentaAgil->edtReferenciaVentaAgil->text().trimmed());
    if (venta.IdPedido < 1) {
        lblMensajeVentaAgil->setText(
            QStringLiteral("Error al registrar la venta, vuelva a intentar."));
        TerminarEntrada();
        return false;
    }
    PedidoVentaAgil = venta;
    CajaVentaActual = LNCajas::ObtenerCajaPorIdCaja(CajaVentaActual.IdCaja, IdEmpresaActual);
    return true;
}

void TPaginaVentaAgil::AgregarProducto(const TProducto& Producto, double Cantidad)
{
    TEntradaDetalleAgil entrada;
    entrada.Producto = Producto;
    entrada.Cantidad = Cantidad;
    entrada.ClaveRegimenFiscal
        = LNEmpresas::ObtenerEmpresaPorIdEmpresa(IdEmpresaActual).ClaveRegimenFiscal;
    entrada.BuscarImpuestosEn = EmpresaExtraActual.BuscarImpuestosEn;
    if (!layUnidadMedidaProductoAgil->isHidden())
        entrada.ClaveUnidadElegida = lblUnidadMedidaProductoAgil->text();
    const CDVentaAgil::TResultadoProductoAgil resultado
        = LNVentaAgil::AgregarProductoVentaAgil(entrada);
    if (resultado.Respuesta.IdRespuesta != 0)
        lblMensajeVentaAgil->setText(resultado.Respuesta.MensajeRespuesta);
    else if (resultado.Agrupado)
        lineas_->ActualizarTextosLineasVentaAgil(DetallesVentaAgil);
    else
        lineas_->CrearLineaProductoVentaAgil(DetallesVentaAgil[resultado.Indice], Producto);
    if (resultado.Respuesta.IdRespuesta == 0)
        ActualizarTotales();
    TerminarEntrada();
}

void TPaginaVentaAgil::TerminarEntrada()
{
    layUnidadMedidaProductoAgil->hide();
    edtProductoVentaAgil->clear();
    productoElegido_ = TProducto();
}
