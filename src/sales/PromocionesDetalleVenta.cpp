/*
 * Builds the promotion rows for one product and customer. The product is read first because its
 * category is needed to find the candidates; PromocionAdmitida then decides on each candidate, and
 * those it admits become rows. Without rows, the message tells a product that has no candidates
 * from one whose candidates were all turned down.
 */
#include "sales/PromocionesDetalleVenta.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "sales/CandidatosPromocion.h"

namespace CDPromociones {

TPromocionesDetalle PromocionesDetalleVenta(
    int IdCliente, int IdProducto, const QString& Observaciones)
{
    TConsulta producto(DatosBrivalaVR(),
        "Select * from IdsArticulos Where CIDProducto = :PIdProd and IdEmpresa = :PIdEmpresa");
    producto.ParamByName("PIdProd").SetAsInteger(IdProducto);
    producto.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    producto.Open();
    if (producto.IsEmpty())
        return {};
    TConsulta candidatos
        = CandidatosPromocion(IdProducto, producto.FieldByName("IdCategoria").AsInteger());
    if (candidatos.IsEmpty())
        return { QStringLiteral("El producto seleccionado no cuenta con promociones"), {} };
    TPromocionesDetalle detalle;
    // Worked out once from the notes, so the rows of one call share the same mark.
    const QString aplicada
        = Observaciones.contains(u"Promoción") ? QStringLiteral("1") : QStringLiteral("0");
    for (; !candidatos.Eof(); candidatos.Next()) {
        // The query is handed over unopened and without its parameter; the fields read below rely
        // on PromocionAdmitida having opened it.
        TConsulta p(DatosBrivalaVR(),
            "Select * from IdsPromociones Where IdPromocionServidor = :PIdPromocion");
        if (!PromocionAdmitida(
                candidatos.FieldByName("IdPromocion").AsInteger(), IdCliente, IdProducto, p))
            continue;
        detalle.Filas.append(
            { p.FieldByName("Nombre").AsString(), p.FieldByName("TipoPromocion").AsString(),
                p.FieldByName("TipoDescuento").AsString() == u"A" ? QStringLiteral("Acumulativa")
                                                                  : QStringLiteral("Sustitutiva"),
                p.FieldByName("Descripcion").AsString(), aplicada });
    }
    if (detalle.Filas.isEmpty())
        detalle.Mensaje
            = QStringLiteral("El producto seleccionado no cuenta con promociones activas");
    return detalle;
}

}
