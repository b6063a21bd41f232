#include "sales/CargaVenta.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "products/CDProductos.h"
#include "products/LNPaquetes.h"
#include "sales/CDImpuestosDetalles.h"
#include "sales/CDPaqueteDetalles.h"
#include "sales/CDPedidos.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/ImpuestosLineaVenta.h"
#include "sales/VentaEnCurso.h"

namespace {

// A line whose product or package left the catalogue shows the code and description it was
// sold under.
TLineaVenta ComoSeGuardo(TLineaVenta linea)
{
    linea.NumeroProducto = linea.Detalle.NumeroProducto;
    linea.Descripcion = linea.Detalle.DescripcionProducto;
    return linea;
}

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
        if (linea.SinCatalogo)
            return ComoSeGuardo(linea);
        linea.NumeroProducto = paquete.Codigo;
        linea.Descripcion = paquete.Descripcion;
        return linea;
    }
    const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
    linea.SinCatalogo = producto.IdProducto <= 0;
    if (linea.SinCatalogo)
        return ComoSeGuardo(linea);
    linea.NumeroProducto = producto.NumeroProducto;
    linea.Descripcion = producto.Descripcion;
    linea.IdLocal = producto.IdLocal;
    linea.IdCategoria = producto.IdCategoria;
    linea.UsaUnidades = producto.UsaUnidades;
    linea.DescuentoProducto = producto.DescuentoProducto;
    // A discount typed in the grid before the sale was held stays when the sale is priced
    // again; a promotion's is worked out again.
    if (d.IdPaquete <= 0 && !d.Observaciones.contains(u"Promoción")
        && d.PorcentajeDescuento != producto.DescuentoProducto)
        linea.DescuentoTecleado = d.PorcentajeDescuento;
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
    c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    c.Open();
    QString nombre;
    for (; !c.Eof(); c.Next())
        nombre = c.FieldByName("NombreUsuario").AsString();
    return nombre;
}

std::optional<TClienteCargado> ClienteDeVenta(const TPedido& pedido)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT CIDCliente, NumeroCliente, RazonSocial, PrecioProducto, IdMoneda "
        "FROM IdsClientes WHERE CIDCliente = :PID and IdEmpresa = :PIdEmpresa");
    c.ParamByName("PID").SetAsInteger(pedido.IdCliente);
    c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    c.Open();
    if (c.IsEmpty())
        return std::nullopt;
    TClienteCargado cliente;
    cliente.IdCliente = c.FieldByName("CIDCliente").AsInteger();
    cliente.NumeroCliente = c.FieldByName("NumeroCliente").AsString();
    cliente.RazonSocial = c.FieldByName("RazonSocial").AsString();
    cliente.PrecioProducto = c.FieldByName("PrecioProducto").AsInteger();
    cliente.IdMoneda = c.FieldByName("IdMoneda").AsInteger();
    return cliente;
}

// The line's own taxes as stored: its total less its subtotal.
double ImpuestosPropios(const TLineaVenta& l)
{
    return RedondearDecimalesEmpresa(l.Detalle.Total - l.Detalle.SubTotal);
}

// What the sale's stored tax rows hold beyond the panel's rows, by caption: under the key of the
// panel's row of that caption, else the stored key (else the caption).
std::vector<TFilaDesglose> ImpuestosSinCalcular(const TVentaEnCurso& Venta, int IdVenta)
{
    std::vector<TFilaDesglose> resto;
    for (const TImpuestoDesglosado& guardado :
        CDImpuestosDetalles::ObtenerImpuestosVenta(IdVenta)) {
        TFilaDesglose fila { guardado.Clave.isEmpty() ? guardado.Nombre : guardado.Clave,
            guardado.Nombre, guardado.Importe };
        for (const TFilaDesglose& calculada : Venta.FilasDesgloseImpuestos)
            if (calculada.Titulo == guardado.Nombre) {
                fila.Clave = calculada.Clave;
                fila.Importe -= calculada.Importe;
            }
        if (RedondearDecimalesEmpresa(fila.Importe) != 0)
            resto.push_back(fila);
    }
    return resto;
}

// A line's own taxes split over the rows in the rows' proportions; one row "Impuestos $" when
// the rows hold nothing.
std::vector<TFilaDesglose> RepartirImpuestos(
    const std::vector<TFilaDesglose>& Resto, double Propios)
{
    if (Propios == 0)
        return {};
    double suma = 0;
    for (const TFilaDesglose& fila : Resto)
        suma += fila.Importe;
    if (RedondearDecimalesEmpresa(suma) == 0)
        return { { QStringLiteral("Impuestos"), QStringLiteral("Impuestos $"), Propios } };
    std::vector<TFilaDesglose> parte;
    for (const TFilaDesglose& fila : Resto)
        parte.push_back({ fila.Clave, fila.Titulo, Propios * fila.Importe / suma });
    return parte;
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

void CalcularImpuestosVentaCargada(TVentaEnCurso& Venta, ALineaVenta& Lineas, int IdVenta)
{
    std::vector<TLineaVenta*> sinCatalogo;
    for (TLineaVenta& l : Lineas) {
        if (l.SinCatalogo) {
            sinCatalogo.push_back(&l);
            continue;
        }
        // The base the line was priced on: its amount rounded, less its discounts.
        const TPedidoDetalle& d = l.Detalle;
        CalcularDesgloseImpuestosLinea(Venta, d,
            RedondearDecimalesEmpresa(d.PrecioUnitarioOriginal * d.Cantidad) - d.ImporteDescuento);
    }
    if (sinCatalogo.empty())
        return;
    const std::vector<TFilaDesglose> resto = ImpuestosSinCalcular(Venta, IdVenta);
    for (TLineaVenta* l : sinCatalogo) {
        l->ImpuestosGuardados = RepartirImpuestos(resto, ImpuestosPropios(*l));
        SumarImpuestosGuardados(Venta, *l);
    }
}

void SumarImpuestosGuardados(TVentaEnCurso& Venta, const TLineaVenta& Linea)
{
    for (const TFilaDesglose& fila : Linea.ImpuestosGuardados)
        SumarFilaDesglose(Venta, fila);
}
