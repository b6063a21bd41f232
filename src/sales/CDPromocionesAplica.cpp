/*
 * Downloads the rows that tie promotions to products, categories and customers, and stores them in
 * IdsPromocionesAplica. ActualizarPromocionesAplica only sets up the work: the message texts, a
 * step that deletes the old copy, one that inserts the new row and one that puts a row into words.
 * DescargarLista receives these together with the service call. The candidate queries of the
 * promotions read this table, so the stored forms of Baja and EstatusPromocion matter to them.
 */
#include "sales/CDPromocionesAplica.h"

#include "core/database/BaseDatosLocal.h"
#include "core/downloads/CifrasDescarga.h"
#include "platform/db/Consulta.h"
#include "services/wsPromocionesAplica.h"

namespace CDPromocionesAplica {

namespace {

    using wsPromocionesAplica::clPromocionesAplica;

    // Column list, value list and bindings must change together when a column is added.
    void Insertar(const clPromocionesAplica& p)
    {
        // Comes before the statement is built, so a row it rejects by throwing writes nothing.
        CifrasDescarga::Exigir(p);
        TConsulta c(DatosBrivalaVR(),
            "Insert Into IdsPromocionesAplica(IdPromocionAplicaServidor, IdPromocion, IdProducto, "
            "IdCategoria, IdCliente, IdCategoriaCliente, IdTipoPromocionAplica, IdTipoPromocion, "
            "NombrePromocion, TipoPromocion, EstatusPromocion, PeriodoPromocion, TipoDescuento, "
            "Cantidad1, NumeroProducto, Producto, Categoria,DescripcionCategoria, NumeroCliente, "
            "RazonSocialCliente, RFCCliente, CategoriaCliente, Baja, IdCategoriaPrecio, "
            "CategoriaPrecio, PorcDescuento, TipoPromocionAplica) "
            "Values(:PIdPromocionAplicaServidor, :PIdPromocion, :PIdProducto, :PIdCategoria, "
            ":PIdCliente, :PIdCategoriaCliente, :PIdTipoPromocionAplica, :PIdTipoPromocion, "
            ":PNombrePromocion, :PTipoPromocion, :PEstatusPromocion, :PPeriodoPromocion, "
            ":PTipoDescuento, :PCantidad1, :PNumeroProducto, :PProducto, :PCategoria, "
            ":PDescripcionCategoria, :PNumeroCliente, :PRazonSocialCliente, :PRFCCliente, "
            ":PCategoriaCliente, :PBaja, :PIdCategoriaPrecio, :PCategoriaPrecio, :PPorcDescuento, "
            ":PTipoPromocionAplica)");
        c.ParamByName("PIdPromocionAplicaServidor").SetAsInteger(p.IdPromocionAplica);
        c.ParamByName("PIdPromocion").SetAsInteger(p.IdPromocion);
        c.ParamByName("PIdProducto").SetAsInteger(p.IdProducto);
        c.ParamByName("PIdCategoria").SetAsInteger(p.IdCategoria);
        c.ParamByName("PIdCliente").SetAsInteger(p.IdCliente);
        c.ParamByName("PIdCategoriaCliente").SetAsInteger(p.IdCategoriaCliente);
        c.ParamByName("PIdTipoPromocionAplica").SetAsInteger(p.IdTipoPromocionAplica);
        c.ParamByName("PIdTipoPromocion").SetAsInteger(p.IdTipoPromocion);
        // The promotion's name, type and status are copied into the row, so the candidate query
        // reads them here without joining IdsPromociones.
        c.ParamByName("PNombrePromocion").SetAsString(p.NombrePromocion);
        c.ParamByName("PTipoPromocion").SetAsString(p.TipoPromocion);
        // The candidate queries compare this text with 'ACTIVA'; a row with another status brings
        // in no candidate.
        c.ParamByName("PEstatusPromocion").SetAsString(p.EstatusPromocion);
        c.ParamByName("PPeriodoPromocion").SetAsString(p.PeriodoPromocion);
        c.ParamByName("PTipoDescuento").SetAsString(p.TipoDescuento);
        // The service's decimal becomes a double here. The candidate query sorts by this column
        // last, smaller quantities first.
        c.ParamByName("PCantidad1").SetAsFloat(p.Cantidad1.ComoDouble());
        c.ParamByName("PNumeroProducto").SetAsString(p.NumeroProducto);
        c.ParamByName("PProducto").SetAsString(p.Producto);
        c.ParamByName("PCategoria").SetAsString(p.Categoria);
        c.ParamByName("PDescripcionCategoria").SetAsString(p.DescripcionCategoria);
        c.ParamByName("PNumeroCliente").SetAsString(p.NumeroCliente);
        c.ParamByName("PRazonSocialCliente").SetAsString(p.RazonSocialCliente);
        c.ParamByName("PRFCCliente").SetAsString(p.RFCCliente);
        c.ParamByName("PCategoriaCliente").SetAsString(p.CategoriaCliente);
        // Flags are stored as -1 and 0. The candidate queries ask for Baja = 0, so a row stored
        // with -1 stays in the table but is passed over.
        c.ParamByName("PBaja").SetAsString(p.Baja ? QStringLiteral("-1") : QStringLiteral("0"));
        c.ParamByName("PIdCategoriaPrecio").SetAsInteger(p.IdCategoriaPrecio);
        c.ParamByName("PCategoriaPrecio").SetAsString(p.CategoriaPrecio);
        c.ParamByName("PPorcDescuento").SetAsFloat(p.PorcDescuento.ComoDouble());
        c.ParamByName("PTipoPromocionAplica").SetAsString(p.TipoPromocionAplica);
        c.ExecSQL();
    }

}

TResultadoDescarga ActualizarPromocionesAplica(int IdEmpresa)
{
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Promociones Aplica");
    d.Tabla = QStringLiteral("Promociones Aplica");
    d.ErrorLlamada = QStringLiteral("Error al obtener Promociones Aplica: ");
    d.ErrorFila = QStringLiteral("Error al insertar IdsPromocionesAplica: ");
    TAlmacenFilas<clPromocionesAplica> almacen;
    // A row refused for its discount keeps its stored copy.
    almacen.PrepararFila = [](const clPromocionesAplica& p) {
        // Leaving before the delete is what preserves the old row; otherwise the insert would be
        // refused with the stored copy already gone.
        if (CifrasDescarga::Revisar(p))
            return;
        // Keyed by the server's id of the row, not of the promotion, so the promotion's other rows
        // stay. For a new id it deletes nothing.
        TConsulta borrado(DatosBrivalaVR(),
            "Delete from IdsPromocionesAplica WHERE IdPromocionAplicaServidor = "
            ":PIdPromocionAplica");
        borrado.ParamByName("PIdPromocionAplica").SetAsInteger(p.IdPromocionAplica);
        borrado.ExecSQL();
    };
    almacen.Guardar = Insertar;
    almacen.Describir = [](const clPromocionesAplica& p) {
        // Passing the three values in one arg call fills the places in a single pass, so a percent
        // sign with a digit in the name is not taken for a place.
        return QStringLiteral("(%1, %2, '%3')")
            .arg(QString::number(p.IdPromocionAplica), QString::number(p.IdPromocion),
                p.NombrePromocion);
    };
    return DescargarLista<clPromocionesAplica>(
        d,
        [IdEmpresa] {
            return wsPromocionesAplica::GetwsPromocionesAplicaSoap()
                .ObtenerPromocionesAplicaPorEmpresa(IdEmpresa);
        },
        almacen);
}

}
