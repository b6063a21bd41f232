#include "sales/CapturaVenta.h"

#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

// The package road appends its lines to DetallesVentaActual; they join the grid here, and the
// sale is priced again so the tax panel holds the package's taxes.
void TCapturaVenta::IncorporarLineasPaquete()
{
    const APedidoDetalle nuevos(venta_.DetallesVentaActual.begin()
            + std::min<qsizetype>(modelo_.rowCount(), venta_.DetallesVentaActual.size()),
        venta_.DetallesVentaActual.end());
    ALineaVenta lineas = modelo_.Lineas();
    for (const TPedidoDetalle& d : nuevos) {
        TLineaVenta linea;
        linea.Detalle = d;
        if (d.IdProducto > 0) {
            const TProducto p = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            linea.NumeroProducto = p.NumeroProducto;
            linea.Descripcion = p.Descripcion;
            linea.IdCategoria = p.IdCategoria;
            linea.UsaUnidades = p.UsaUnidades;
        } else {
            const TPaquete p = CDPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
            linea.NumeroProducto = p.Codigo;
            linea.Descripcion = p.Descripcion;
            linea.EsPaquete = true;
        }
        linea.PrecioBase = d.PrecioUnitarioOriginal;
        linea.ObservacionesCapturadas = d.Observaciones;
        lineas.push_back(linea);
    }
    Recalcular(std::move(lineas), false, lista_);
    GuardarEnEspera(1);
}
