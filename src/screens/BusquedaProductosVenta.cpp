/*
 * Finds the products and packages that the sale screen can offer for a typed text. Filtro picks
 * one column and builds the LIKE pattern, Condicion turns that into SQL, and Leer appends the rows
 * of each query to the same list, products first. The same filter is used for both queries, so
 * they match by the same rule.
 */
#include "screens/BusquedaProductosVenta.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"

namespace {

// The filter: the description when given, else the number, else none; LIKE wildcards typed by
// the cashier are matched as they are.
struct TFiltro {
    QString Columna;
    QString Patron;
};

TFiltro Filtro(const QString& Numero, const QString& Descripcion)
{
    // The backslash is doubled first; done later, it would also double the ones added before % and
    // _. For example, 50%_a becomes %50\%\_a%.
    const auto patron = [](QString texto) {
        texto.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
        return "%" + texto + "%";
    };
    if (!Descripcion.isEmpty())
        return { "Descripcion", patron(Descripcion) };
    if (!Numero.isEmpty())
        return { "Codigo", patron(Numero) };
    return {};
}

QString Condicion(const TFiltro& filtro)
{
    if (filtro.Columna.isEmpty())
        return QString();
    // Just the column name, one of two fixed words from Filtro, goes into the SQL text; the typed
    // text travels as the parameter PFiltro.
    return QStringLiteral(" and %1 Like :PFiltro %2 ESCAPE '\\'")
        .arg(filtro.Columna, SQLSegunMotor("COLLATE NOCASE", ""));
}

void Leer(TConsulta& consulta, const char* id, bool paquete, AProducto& lista)
{
    consulta.Open();
    while (!consulta.Eof()) {
        TProducto producto;
        producto.IdProducto = consulta.FieldByName(id).AsInteger();
        producto.NumeroProducto = consulta.FieldByName("Codigo").AsString();
        producto.Descripcion = consulta.FieldByName("Descripcion").AsString();
        if (paquete)
            producto.ClaveUnidadCompra = "Paquete";
        lista.push_back(producto);
        consulta.Next();
    }
}

}

AProducto ObtenerProductosPorNumeroPorDescripcionLike(
    const QString& Numero, const QString& Descripcion, int IdCliente)
{
    AProducto lista;
    try {
        const TFiltro filtro = Filtro(Numero, Descripcion);
        // Both %1 marks are filled by the single arg call below, so each column of the order gets
        // the engine's collation.
        const QString orden = filtro.Columna == "Codigo" ? "Codigo %1 ASC, Descripcion %1 ASC"
                                                         : "Descripcion %1 ASC";
        TConsulta productos(DatosBrivalaVR(),
            "Select * From IdsArticulos WHERE IdEmpresa = :PEmpresa" + Condicion(filtro)
                + " Order By " + orden.arg(SQLSegunMotor("COLLATE NOCASE", "")));
        productos.ParamByName("PEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        // PFiltro is in the SQL only when there is a filter, so it is bound under the same
        // condition that Condicion tests.
        if (!filtro.Columna.isEmpty())
            productos.ParamByName("PFiltro").SetAsString(filtro.Patron);
        Leer(productos, "CIDProducto", false, lista);
        TConsulta paquetes(DatosBrivalaVR(),
            "Select * from IdsPaquetes Where IdEmpresa = :PIdEmpresa" + Condicion(filtro)
                + " and (IdCliente = :PIdCliente or AplicaTodosClientes = "
                  ":PAplicaTodosClientes)");
        paquetes.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        if (!filtro.Columna.isEmpty())
            paquetes.ParamByName("PFiltro").SetAsString(filtro.Patron);
        paquetes.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        paquetes.ParamByName("PAplicaTodosClientes").SetAsString("-1");
        Leer(paquetes, "IdPaquete", true, lista);
    } catch (const std::exception& e) {
        // Products already read are dropped when the package query fails, so the caller gets both
        // parts or nothing.
        lista.clear();
        EscribirLogExcepciones(
            QStringLiteral("Error al obtener Productos "
                           "LNProductos.ObtenerProductosPorNumeroPorDescripcionLike: ")
            + QString::fromUtf8(e.what()));
    }
    return lista;
}
