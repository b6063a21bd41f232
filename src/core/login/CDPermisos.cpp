/*
 * Copies the two permission lists of the web service into local tables and answers questions from
 * them. A download goes through PedirLista, which brings either answer into one row format, and
 * then ReemplazarPermisos, which swaps the stored rows of one seller user. TTablaPermisos carries
 * what differs between the lists, so the same code serves both. The seller users themselves come
 * from two look-ups: configuration row to seller, then seller to register rows.
 */
#include "core/login/CDPermisos.h"

#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/CDGenerales.h"
#include "core/database/TransaccionBD.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/wsUsuarios.h"

#include <vector>

namespace {

using CDPermisos::TOpcionesDescarga;
using CDPermisos::TTipoPermisos;

// What the two lists store; both answer classes carry the same members.
struct TFilaPermiso {
    int IdPermiso = 0;
    QString Nombre;
    QString Descripcion;
    int IdPermisoBase = 0;
    QString Referencia;
    int TienePermiso = 0;
    int Orden = 0;
    bool Visible = false;
};

// One answer of the service, detached from its SOAP class so that the code after PedirLista needs
// no templates.
struct TListaPermisos {
    int Estado = -1;
    QString Mensaje;
    std::vector<TFilaPermiso> Filas; // data rows with an IdPermiso
    // Taken from ConFilas of the answer and not from the size of Filas, so a usable list can still
    // have Filas empty when its rows carried IdPermiso 0. The replacement then deletes the stored
    // rows and inserts none.
    bool Usable = false;
};

// What differs between the access and the operation list. Tabla is pasted into the SQL text,
// because a table name cannot be a bound parameter; it must stay a constant of this code and not
// come from input.
struct TTablaPermisos {
    const char* Tabla;
    const char* Etiqueta; // label when the seller user had no rows
    const char* EtiquetaReemplazo; // label when his rows are replaced
    const char* Contador;
    const char* ErrorInsercion;
};

const TTablaPermisos TablaAcceso { "IdsPermisosAcceso", "Sincronizando Permisos",
    "Sincronizando Permisos", "Permisos", "Error al insertar IdsPermisosAcceso: " };

const TTablaPermisos TablaOperacion { "IdsPermisosOperacion", "Sincronizando Permisos Operación",
    "Sincronizando Permisos Operacion", "Permisos Operación",
    "Error insertar IdsPermisosOperacion: " };

// Relies on both answer classes having the same member names. Rows with IdPermiso 0 are left out:
// ids 4, 0, 7 give two rows.
template <class T> TListaPermisos Lista(const soap::RespuestaLista<T>& respuesta)
{
    TListaPermisos lista { respuesta.Estado(), respuesta.Mensaje(), {}, respuesta.ConFilas() };
    for (const T& p : respuesta.Filas())
        if (p.IdPermiso != 0)
            lista.Filas.push_back({ p.IdPermiso, p.Nombre, p.Descripcion, p.IdPermisoBase,
                p.Referencia, p.TienePermiso, p.Orden, p.Visible });
    return lista;
}

TListaPermisos PedirLista(TTipoPermisos tipo)
{
    const wsUsuarios::wsUsuariosSoap ws = wsUsuarios::GetwsUsuariosSoap();
    return tipo == TTipoPermisos::Acceso ? Lista(ws.ObtenerPermisosDeAccesoApp())
                                         : Lista(ws.ObtenerPermisosOperacionApp());
}

// The local row id is left to the engine (an identity column in SQL Server): two stations on one
// shared database never compute the same key.
QString SentenciaInsercion(const TTablaPermisos& t)
{
    return QStringLiteral("Insert into %1(IdUsuario, IdPermiso, Nombre, Descripcion, "
                          "IdPermisoBase, Referencia, TienePermiso, Orden, Visible) Values "
                          "(:PIdUsuario, :PIdPermiso, :PNombre, :PDescripcion, :PIdPermisoBase, "
                          ":PReferencia, :PTienePermiso, :POrden, :PVisible)")
        .arg(t.Tabla);
}

// Only chooses the progress label; the delete runs whether or not rows exist.
bool TieneFilas(const TTablaPermisos& t, int idUsuario)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT IdPermiso FROM %1 WHERE IdUsuario = :IdUsuario").arg(t.Tabla));
    consulta.ParamByName("IdUsuario").SetAsInteger(idUsuario);
    consulta.Open();
    return !consulta.IsEmpty();
}

// Limited to one seller user, so the rows of the others in the same table stay.
void BorrarFilas(const TTablaPermisos& t, int idUsuario)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("Delete from %1 WHERE IdUsuario = :IdUsuario").arg(t.Tabla));
    consulta.ParamByName("IdUsuario").SetAsInteger(idUsuario);
    consulta.ExecSQL();
}

// Sets all nine parameters on each call, because the statement is reused and a parameter left out
// would keep the value of the previous row.
void InsertarFila(
    TConsulta& insercion, const TTablaPermisos& t, int idUsuario, const TFilaPermiso& fila)
{
    insercion.ParamByName("PIdUsuario").SetAsInteger(idUsuario);
    insercion.ParamByName("PIdPermiso").SetAsInteger(fila.IdPermiso);
    insercion.ParamByName("PNombre").SetAsString(fila.Nombre);
    insercion.ParamByName("PDescripcion").SetAsString(fila.Descripcion);
    insercion.ParamByName("PIdPermisoBase").SetAsInteger(fila.IdPermisoBase);
    insercion.ParamByName("PReferencia").SetAsString(fila.Referencia);
    insercion.ParamByName("PTienePermiso").SetAsInteger(fila.TienePermiso);
    insercion.ParamByName("POrden").SetAsInteger(fila.Orden);
    // True is stored as -1, so a query on this column has to test for a value other than 0 and not
    // for 1.
    insercion.ParamByName("PVisible").SetAsInteger(fila.Visible ? -1 : 0);
    // Caught row by row: an exception that left this function would end the loop in
    // ReemplazarPermisos and the rows after it would not be tried.
    try {
        insercion.ExecSQL();
    } catch (const std::exception& e) {
        // The bound texts are appended to tell which row failed.
        const QString sentencia = insercion.SQL() + " (" + fila.Nombre + ", " + fila.Descripcion
            + ", " + fila.Referencia + ")";
        EscribirLogExcepciones(t.ErrorInsercion + sentencia + ": " + MensajeDe(e));
        ShowMessage(sentencia);
    }
}

void MostrarContador(
    const TOpcionesDescarga& opciones, const TTablaPermisos& t, int indice, int total)
{
    if (opciones.MostrarContador)
        EjecutarEnHiloPrincipal(
            [&] { CDGenerales::MostrarAvanceSincronizacion(indice, t.Contador, total); });
}

// The progress counts rows tried, not rows stored. With 3 rows the bar is opened with total 3 and
// moved to 1, 2 and 3, even if the second insert failed, since InsertarFila returns normally after
// a database error.
void ReemplazarPermisos(const TTablaPermisos& t, int idUsuario,
    const std::vector<TFilaPermiso>& filas, const TOpcionesDescarga& opciones)
{
    const int total = int(filas.size());
    // TieneFilas has to be asked before the delete; afterwards it would find nothing and the
    // replacement label would not be used.
    IniciarAvanceDescarga(TieneFilas(t, idUsuario) ? t.EtiquetaReemplazo : t.Etiqueta, total);
    MostrarContador(opciones, t, 0, total);
    // Delete and inserts belong together: an error that escapes the row-level catch must not leave
    // the user with his old rows gone and only some of the new ones.
    EnTransaccion([&] {
        BorrarFilas(t, idUsuario);
        TConsulta insercion(DatosBrivalaVR(), SentenciaInsercion(t));
        for (int i = 0; i < total; ++i) {
            InsertarFila(insercion, t, idUsuario, filas[i]);
            MoverAvanceDescarga(i + 1);
            MostrarContador(opciones, t, i + 1, total);
        }
    });
}

}

namespace CDPermisos {

QList<int> ObtenerIdsUsuarioVendedor()
{
    TConsulta configuracion(DatosBrivalaVR(),
        "SELECT IdVendedorAsociado FROM IdsConfiguracion WHERE Usuario = :Usuario");
    // UsuarioActual is trimmed and lower-cased, so the Usuario column is expected to hold that
    // same form.
    configuracion.ParamByName("Usuario").SetAsString(UsuarioActual());
    configuracion.Open();
    QList<int> ids;
    if (configuracion.IsEmpty())
        return ids;
    TConsulta cajas(DatosBrivalaVR(),
        "SELECT IdUsuarioVendedor FROM IdsInformacionVendedor WHERE IdInfoVendedor = "
        ":IdInfoVendedor");
    cajas.ParamByName("IdInfoVendedor") = configuracion.FieldByName("IdVendedorAsociado");
    cajas.Open();
    for (; !cajas.Eof(); cajas.Next()) {
        const int id = cajas.FieldByName("IdUsuarioVendedor").AsInteger();
        // Several registers can carry the same seller user. Without this test his lists would be
        // downloaded once per register; ids 12, 12, 15 give 12, 15.
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

std::optional<int> ObtenerIdUsuarioVendedor()
{
    const QList<int> ids = ObtenerIdsUsuarioVendedor();
    return ids.isEmpty() ? std::nullopt : std::optional<int>(ids.front());
}

bool DescargarPermisos(TTipoPermisos Tipo, int IdUsuarioVendedor, const TOpcionesDescarga& Opciones)
{
    const TTablaPermisos& tabla = Tipo == TTipoPermisos::Acceso ? TablaAcceso : TablaOperacion;
    // The request does not carry IdUsuarioVendedor; the id only decides under which user the rows
    // are stored. With seller users 12 and 15 the synchronisation therefore asks for each list
    // twice and stores one copy under each id.
    const TListaPermisos lista = PedirLista(Tipo);
    // Has to come before ReemplazarPermisos, which starts by deleting.
    if (!lista.Usable) {
        if (Opciones.MostrarRechazo)
            ShowMessage(lista.Mensaje);
        MarcarErrorDescarga();
        return false;
    }
    ReemplazarPermisos(tabla, IdUsuarioVendedor, lista.Filas, Opciones);
    return true;
}

void InsertarDatosPermisos()
{
    // A refusal shows no message during the synchronisation; it is noticed through the error mark
    // that DescargarPermisos sets.
    const TOpcionesDescarga opciones { .MostrarRechazo = false, .MostrarContador = true };
    try {
        // The short circuit skips the operation list when the access list was refused. Seller
        // users handled earlier in the loop keep their new rows, because each list has its own
        // transaction.
        for (int id : ObtenerIdsUsuarioVendedor())
            if (!DescargarPermisos(TTipoPermisos::Acceso, id, opciones)
                || !DescargarPermisos(TTipoPermisos::Operacion, id, opciones))
                return;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al insertar datos permisos LNPermisos.InsertarDatosPermisos: " + MensajeDe(e));
        MarcarErrorDescarga();
    }
}

bool ValidarPermisoAccesoVentas()
{
    const std::optional<int> id = ObtenerIdUsuarioVendedor();
    if (!id)
        return true;
    // The search goes by Descripcion and not by IdPermiso, so the two texts bound below must match
    // what the service sends; a description renamed there would make this check refuse.
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Nombre FROM IdsPermisosAcceso WHERE IdUsuario = :IdUsuario and (Descripcion = "
        ":PDescripcion1 or Descripcion = :PDescripcion2)");
    consulta.ParamByName("IdUsuario").SetAsInteger(*id);
    consulta.ParamByName("PDescripcion1").SetAsString("Nueva Venta");
    consulta.ParamByName("PDescripcion2").SetAsString("Venta Ágil");
    consulta.Open();
    return !consulta.IsEmpty();
}

}
