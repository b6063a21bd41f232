#include "sales/CapturaVenta.h"

#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/CDPaqueteDetalles.h"
#include "sales/VentaEnCurso.h"

// The package road appends bare lines to DetallesVentaActual; here they get what the grid shows
// beside them, and the sale is priced again so the tax panel holds the package's taxes.
void TCapturaVenta::IncorporarLineasPaquete()
{
    ALineaVenta lineas = modelo_.Lineas();
    for (auto linea = lineas.begin() + std::min<qsizetype>(modelo_.rowCount(), lineas.size());
         linea != lineas.end(); ++linea) {
        const TPedidoDetalle& d = linea->Detalle;
        if (d.IdProducto > 0) {
            const TProducto p = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            linea->NumeroProducto = p.NumeroProducto;
            linea->Descripcion = p.Descripcion;
            linea->IdCategoria = p.IdCategoria;
            linea->UsaUnidades = p.UsaUnidades;
            linea->DescuentoClientePropio
                = CDPaqueteDetalles::DescuentoClienteComponente(d.IdPaquete, d.IdProducto);
        } else {
            const TPaquete p = CDPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
            linea->NumeroProducto = p.Codigo;
            linea->Descripcion = p.Descripcion;
            linea->EsPaquete = true;
        }
        linea->PrecioBase = d.PrecioUnitarioOriginal;
        linea->ObservacionesCapturadas = d.Observaciones;
    }
    Recalcular(std::move(lineas), false, lista_);
    GuardarEnEspera(1);
}
