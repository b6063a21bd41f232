/*
 * Replaces the received product categories one by one and tells whether a category is inventoried.
 * The download hands each row to Reemplazar, and the later query reads back the type stored there.
 * Both work with the server's id, IdCategoriaServidor, so callers must ask with that id.
 */
#include "masterdata/CDCategoriasProductos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaCatalogo.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "services/wsCategoriasProductos.h"

using wsCategoriasProductos::clCategoriaProducto;

namespace {

constexpr int TipoNoInventariable = 2;

// Deleting first lets new and known categories take the same path: for a new one the delete
// removes nothing. The delete must come before the insert, or it would remove the row just
// written.
void Reemplazar(const clCategoriaProducto& c)
{
    TConsulta borrado(DatosBrivalaVR(),
        "Delete from IdsCategoriasProductos WHERE IdCategoriaServidor = :PIdCategoria");
    borrado.ParamByName("PIdCategoria").SetAsInteger(c.IdCategoria);
    borrado.ExecSQL();
    TConsulta insercion(DatosBrivalaVR(),
        "Insert Into IdsCategoriasProductos(IdCategoriaServidor, Categoria, Descripcion, "
        "IdTipoCategoriaProducto) Values(:PIdCategoriaServidor, :PCategoria, :PDescripcion, "
        ":PIdTipoCategoriaProducto)");
    insercion.ParamByName("PIdCategoriaServidor").SetAsInteger(c.IdCategoria);
    insercion.ParamByName("PCategoria").SetAsString(c.Categoria);
    insercion.ParamByName("PDescripcion").SetAsString(c.Descripcion);
    insercion.ParamByName("PIdTipoCategoriaProducto").SetAsInteger(c.IdTipoCategoriaProducto);
    insercion.ExecSQL();
}

TDescargaCatalogo Textos()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Categorías Productos";
    d.Tabla = "Categorías Productos";
    d.ErrorLlamada = "Error al obtener Categorías Productos: ";
    d.ErrorFila = "Error al insertar IdsCategoriaProducto: ";
    // A failed insert keeps the row it would have replaced.
    d.FilaAtomica = true;
    return d;
}

}

namespace CDCategoriasProductos {

void ActualizarCategoriasProductos()
{
    TAlmacenFilas<clCategoriaProducto> almacen;
    almacen.Guardar = Reemplazar;
    almacen.Describir = [](const clCategoriaProducto& c) {
        return QString::number(c.IdCategoria) + " " + c.Categoria;
    };
    // No answer rule is passed, so the default of DescargarLista applies, and no transaction is
    // opened here.
    DescargarLista<clCategoriaProducto>(
        Textos(),
        [] {
            return wsCategoriasProductos::GetwsCategoriasProductosSoap()
                .ObtenerCategoriasProducto();
        },
        almacen);
}

bool ObtenerValorProductoInventariable(int IdCategoria)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select IdTipoCategoriaProducto from IdsCategoriasProductos Where "
            "IdCategoriaServidor = :PIdCategoria");
        consulta.ParamByName("PIdCategoria").SetAsInteger(IdCategoria);
        consulta.Open();
        // The empty test comes first, so the type is read only from an existing row. A stored type
        // 1 gives true and a stored type 2 gives false.
        return consulta.IsEmpty()
            || consulta.FieldByName("IdTipoCategoriaProducto").AsInteger() != TipoNoInventariable;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al consultar el valor producto inventariable "
                               "LNCategoriasProductos.ObtenerValorProductoInventariable "
            + MensajeDe(e));
        // A failed query gives the same answer as a category not stored, so only the log tells
        // them apart.
        return true;
    }
}

}
