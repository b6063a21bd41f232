/*
 * Lists the active promotions for a line of an agile sale and marks those the engine applies to
 * it. The engine runs once for the line and its answer is kept as a set of ids. The candidates for
 * the product and its category are then filtered by PromocionAdmitida, and each row is marked by
 * looking up its id in that set.
 */
#include "sales/PromocionesVentaAgil.h"

#include "products/CDProductos.h"
#include "sales/CandidatosPromocion.h"
#include "sales/DetalleVentaAgil.h"
#include "sales/ResguardoCalculoVenta.h"

#include <QSet>

namespace {

// The ids the engine applies to the line as it stands ("3, 12").
QSet<QString> PromocionesAplicadas(
    TVentaEnCurso& Venta, const TPedidoDetalle& Linea, const TProducto& Producto)
{
    // Must be created before the engine runs and live until the return: it puts back what the
    // calculation changes in the sale.
    const TResguardoCalculoVenta resguardo(Venta);
    // The engine gets the quantity divided by this factor: 24 with a factor of 12 goes in as 2. A
    // factor of zero or less counts as 1, which keeps the division valid.
    const double factor = Linea.FactorConversion > 0 ? Linea.FactorConversion : 1;
    QString notas;
    const PProductoPromocion promocion
        = PromocionDetalleAgil(Venta, Producto, Linea.PrecioUnitarioOriginal,
            Linea.Cantidad / factor, factor, Linea.ValorTipoCambioPrecio, notas);
    QSet<QString> ids;
    // Trimmed so that the 12 of "3, 12" matches the plain number looked up later.
    for (const QString& id : promocion.PromocionesAplicadas.split(u',', Qt::SkipEmptyParts))
        ids.insert(id.trimmed());
    return ids;
}

}

namespace CDPromociones {

TPromocionesDetalle PromocionesDetalleVentaAgil(TVentaEnCurso& Venta, const TPedidoDetalle& Linea)
{
    const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(Linea.IdProducto);
    if (producto.IdProducto < 1)
        return {};
    const QSet<QString> aplicadas = PromocionesAplicadas(Venta, Linea, producto);
    TConsulta candidatos = CandidatosPromocion(Linea.IdProducto, producto.IdCategoria);
    if (candidatos.IsEmpty())
        return { QStringLiteral("El producto seleccionado no cuenta con promociones"), {} };
    TPromocionesDetalle detalle;
    for (; !candidatos.Eof(); candidatos.Next()) {
        const int id = candidatos.FieldByName("IdPromocion").AsInteger();
        TConsulta p(DatosBrivalaVR(),
            "Select * from IdsPromociones Where IdPromocionServidor = :PIdPromocion");
        if (!PromocionAdmitida(id, Venta.IdClienteVenta, Linea.IdProducto, p))
            continue;
        detalle.Filas.append({ p.FieldByName("Nombre").AsString(),
            p.FieldByName("TipoPromocion").AsString(),
            p.FieldByName("TipoDescuento").AsString() == u"A" ? QStringLiteral("Acumulativa")
                                                              : QStringLiteral("Sustitutiva"),
            p.FieldByName("Descripcion").AsString(),
            aplicadas.contains(QString::number(id)) ? QStringLiteral("1") : QStringLiteral("0") });
    }
    if (detalle.Filas.isEmpty())
        detalle.Mensaje
            = QStringLiteral("El producto seleccionado no cuenta con promociones activas");
    return detalle;
}

}
