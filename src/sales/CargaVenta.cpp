#include "sales/CargaVenta.h"

#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "products/CDPaqueteDetalles.h"
#include "products/CDProductos.h"
#include "products/LNPaquetes.h"
#include "sales/CDPedidos.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/ImpuestosLineaVenta.h"

namespace {

// The grid row of a line. A line whose product or package left the catalogue stays as stored.
TLineaVenta LineaMostrada(const TPedidoDetalle& d)
{
    TLineaVenta linea;
    linea.Detalle = d;
    linea.PrecioBase = d.PrecioUnitarioOriginal;
    linea.ObservacionesCapturadas = d.Observaciones;
    linea.Impuestos = d.Total - d.SubTotal;
    if (EsLineaPaquete(d)) {
        const TPaquete paquete = LNPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
        linea.EsPaquete = true;
        linea.SinCatalogo = paquete.IdPaquete <= 0;
        linea.NumeroProducto = paquete.Codigo;
        linea.Descripcion = paquete.Descripcion;
        return linea;
    }
    const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
    linea.SinCatalogo = producto.IdProducto <= 0;
    linea.NumeroProducto = producto.NumeroProducto;
    linea.Descripcion = producto.Descripcion;
    linea.IdLocal = producto.IdLocal;
    linea.IdCategoria = producto.IdCategoria;
    linea.UsaUnidades = producto.UsaUnidades;
    linea.DescuentoProducto = producto.DescuentoProducto;
    if (d.IdPaquete > 0)
        linea.DescuentoClientePropio
            = CDPaqueteDetalles::DescuentoClienteComponente(d.IdPaquete, d.IdProducto);
    return linea;
}

// The name of the company's seller with that central id; the last row wins.
QString NombreVendedor(int IdVendedor)
{
    TConsulta c(DatosBrivalaVR(),
        "Select NombreUsuario from IdsVendedores Where IdVendedorServidor = :PIdVendedor and "
        "IdEmpresa = :PIdEmpresa");
    c.ParamByName("PIdVendedor").SetAsInteger(IdVendedor);
    c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
    c.Open();
    QString nombre;
    for (; !c.Eof(); c.Next())
        nombre = c.FieldByName("NombreUsuario").AsString();
    return nombre;
}

std::optional<TClienteCargado> ClienteDeVenta(const TPedido& pedido)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT CIDCliente, NumeroCliente, RazonSocial, PrecioProducto, CategoriaPrecio, IdMoneda "
        "FROM IdsClientes WHERE CIDCliente = :PID and IdEmpresa = :PIdEmpresa");
    c.ParamByName("PID").SetAsInteger(pedido.IdCliente);
    c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
    c.Open();
    if (c.IsEmpty())
        return std::nullopt;
    TClienteCargado cliente;
    cliente.IdCliente = c.FieldByName("CIDCliente").AsInteger();
    cliente.NumeroCliente = c.FieldByName("NumeroCliente").AsString();
    cliente.RazonSocial = c.FieldByName("RazonSocial").AsString();
    cliente.PrecioProducto = c.FieldByName("PrecioProducto").AsInteger();
    cliente.CategoriaPrecio = c.FieldByName("CategoriaPrecio").AsString();
    cliente.IdMoneda = c.FieldByName("IdMoneda").AsInteger();
    return cliente;
}

QString TextoDescuentoGlobal(double porcentaje, bool abierta)
{
    if (!abierta)
        return FloatToStr(porcentaje);
    return porcentaje > 0 ? FormatFloat("###0.00", porcentaje) : QStringLiteral("0.00");
}

}

TVentaCargada LeerVentaCargada(int IdVenta, bool Abierta)
{
    TVentaCargada venta;
    venta.Abierta = Abierta;
    venta.Encabezado = CDPedidos::ObtenerPedidoPorIdPedidoLocal(IdVenta);
    const std::optional<APedidoDetalle> detalles
        = CDPedidosDetalle::ObtenerDetallesPorIdPedido(IdVenta);
    if (!detalles)
        throw std::runtime_error("No se pudieron leer los detalles de la venta");
    venta.Detalles = *detalles;
    if (venta.Encabezado.IdPedido == 0)
        return venta;
    const TPedido& p = venta.Encabezado;
    venta.NombreVendedor = NombreVendedor(p.IdVendedor);
    venta.Cliente = ClienteDeVenta(p);
    venta.DescuentoGlobal = TextoDescuentoGlobal(p.PorcDescuentoGlobal, Abierta);
    for (const TPedidoDetalle& d : venta.Detalles) {
        if (d.Baja)
            continue;
        venta.SubTotal += Abierta ? d.SubTotal : RedondearDecimalesEmpresa(d.SubTotal);
        venta.Total += d.Total;
        venta.Descuento += d.ImporteDescuento;
        venta.Lineas.push_back(LineaMostrada(d));
    }
    if (!Abierta)
        venta.Descuento = p.DescuentoTotal;
    return venta;
}

void CalcularImpuestosVentaCargada(TVentaEnCurso& Venta, const ALineaVenta& Lineas)
{
    for (const TLineaVenta& l : Lineas) {
        if (l.SinCatalogo)
            continue;
        const TPedidoDetalle& d = l.Detalle;
        CalcularDesgloseImpuestosLinea(
            Venta, d, d.PrecioUnitarioOriginal * d.Cantidad - d.ImporteDescuento);
    }
}
