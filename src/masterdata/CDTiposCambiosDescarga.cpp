#include "masterdata/CDTiposCambios.h"

#include "app/database/BaseDatosLocal.h"
#include "app/database/BaseDatosSQLServer.h"
#include "app/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "services/wsTiposCambio.h"
#include "sync/CifrasDescarga.h"
#include "sync/DescargaCatalogo.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

using wsTiposCambio::EWTipoCambio;

namespace {

const QString InsercionTipoCambio = QStringLiteral(
    "Insert Into IdsTiposCambio(IdTipoCambio, Valor, FechaAplica, IdEmpresa, ClaveMoneda, "
    "IdTipoCambioWeb) Values(:PIdTipoCambio, :PValor, :PFechaAplica, :PIdEmpresa, :PClaveMoneda, "
    ":PIdTipoCambioWeb)");

TDescargaCatalogo TextosTiposCambio()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Tipos Cambio";
    d.Tabla = "Tipos Cambio";
    d.ErrorLlamada = "Error al obtener TiposCambio: ";
    d.ErrorFila = "Error al insertar IdsTiposCambio: ";
    d.TablaIdentidad = "IdsTiposCambio";
    d.FilaAtomica = true; // the delete of the old row and the insert go together
    return d;
}

// The wall-clock fields the service sent, read as UTC, as the local table writes dates.
QString FechaAplicaLocal(const QDateTime& FechaAplica)
{
    const QDateTime utc
        = FechaAplica.timeSpec() == Qt::LocalTime ? FechaAplica : FechaAplica.toUTC();
    return DateTimeToTexto(QDateTime(utc.date(), utc.time()));
}

int MayorIdTipoCambio()
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("Select IfNull(Max(IdTipoCambio), 0) as IdTipoCambio From IdsTiposCambio",
            "Select IsNull(Max(IdTipoCambio), 0) as IdTipoCambio From IdsTiposCambio"));
    consulta.Open();
    return consulta.FieldByName("IdTipoCambio").AsInteger();
}

// Captured rates (IdTipoCambioWeb 0) from the first one whose id a downloaded row takes, in
// id order.
std::vector<int> CapturadosDesdeColision(const std::set<int>& IdsServidor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdTipoCambio FROM IdsTiposCambio WHERE IdTipoCambioWeb = 0 ORDER BY IdTipoCambio");
    consulta.Open();
    std::vector<int> capturados;
    for (; !consulta.Eof(); consulta.Next()) {
        const int id = consulta.FieldByName("IdTipoCambio").AsInteger();
        if (!capturados.empty() || IdsServidor.contains(id))
            capturados.push_back(id);
    }
    return capturados;
}

// A row keeps its values under a new id (identity keys cannot be updated on SQL Server).
void CambiarId(int Id, int Nuevo)
{
    EnTransaccion([&] {
        TConsulta copia(DatosBrivalaVR(),
            "INSERT INTO IdsTiposCambio(IdTipoCambio, Valor, FechaAplica, IdEmpresa, "
            "ClaveMoneda, IdTipoCambioWeb) SELECT :PNuevo, Valor, FechaAplica, IdEmpresa, "
            "ClaveMoneda, IdTipoCambioWeb FROM IdsTiposCambio WHERE IdTipoCambio = :PId");
        copia.ParamByName("PNuevo").SetAsInteger(Nuevo);
        copia.ParamByName("PId").SetAsInteger(Id);
        copia.ExecSQL();
        TConsulta borrado(DatosBrivalaVR(), "DELETE FROM IdsTiposCambio WHERE IdTipoCambio = :PId");
        borrado.ParamByName("PId").SetAsInteger(Id);
        borrado.ExecSQL();
    });
}

// Captured rates and downloaded rates share the key: captured rows in the way of the answer
// move above every id, keeping their order, so the download loses nothing and a captured rate
// stays newer than the rows it was newer than.
void ApartarCapturados(const std::set<int>& idsServidor)
{
    const std::vector<int> capturados = CapturadosDesdeColision(idsServidor);
    if (capturados.empty())
        return;
    int siguiente = std::max(MayorIdTipoCambio(), *idsServidor.rbegin());
    for (const int id : capturados)
        CambiarId(id, ++siguiente);
}

// The last good rate of the row's company and currency: the newest downloaded one other than
// the row's own earlier copy. Captured rates are not compared with: a typing error of the
// cashier must not hold back the office's rates.
std::optional<double> UltimoTipoCambio(const EWTipoCambio& Fila)
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("SELECT Valor FROM IdsTiposCambio WHERE IdEmpresa = :PIdEmpresa AND "
                      "ClaveMoneda = :PClaveMoneda AND IdTipoCambioWeb <> 0 AND IdTipoCambioWeb "
                      "<> :PIdWeb ORDER BY IdTipoCambio DESC LIMIT 1",
            "SELECT TOP 1 Valor FROM IdsTiposCambio WHERE IdEmpresa = :PIdEmpresa AND "
            "ClaveMoneda = :PClaveMoneda AND IdTipoCambioWeb <> 0 AND IdTipoCambioWeb <> :PIdWeb "
            "ORDER BY IdTipoCambio DESC"));
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Fila.IdEmpresa);
    consulta.ParamByName("PClaveMoneda").SetAsString(Fila.ClaveMoneda);
    consulta.ParamByName("PIdWeb").SetAsInteger(Fila.IdTipoCambio);
    consulta.Open();
    if (consulta.Eof())
        return std::nullopt;
    return consulta.FieldByName("Valor").AsFloat();
}

// A rate out of range is refused before its stored copy is touched.
void GuardarTipoCambio(const EWTipoCambio& Fila)
{
    CifrasDescarga::Exigir(Fila, UltimoTipoCambio(Fila));
    TConsulta borrado(
        DatosBrivalaVR(), "Delete from IdsTiposCambio Where IdTipoCambioWeb = :PIdWeb");
    borrado.ParamByName("PIdWeb").SetAsInteger(Fila.IdTipoCambio);
    borrado.ExecSQL();
    TConsulta insercion(DatosBrivalaVR(), InsercionTipoCambio);
    insercion.ParamByName("PIdTipoCambio").SetAsInteger(Fila.IdTipoCambio);
    insercion.ParamByName("PValor").SetAsFloat(Fila.Valor.ComoDouble());
    insercion.ParamByName("PFechaAplica").SetAsString(FechaAplicaLocal(Fila.FechaAplica));
    insercion.ParamByName("PIdEmpresa").SetAsInteger(Fila.IdEmpresa);
    insercion.ParamByName("PClaveMoneda").SetAsString(Fila.ClaveMoneda);
    insercion.ParamByName("PIdTipoCambioWeb").SetAsInteger(Fila.IdTipoCambio);
    insercion.ExecSQL();
}

QString DescribirTipoCambio(const EWTipoCambio& Fila)
{
    return QStringLiteral("%1 (%2, %3, %4, %5, %6, %7)")
        .arg(InsercionTipoCambio)
        .arg(Fila.IdTipoCambio)
        .arg(Fila.Valor.Texto(), FechaAplicaLocal(Fila.FechaAplica))
        .arg(Fila.IdEmpresa)
        .arg(Fila.ClaveMoneda)
        .arg(Fila.IdTipoCambio);
}

}

namespace CDTiposCambios {

void ActualizarTiposCambio()
{
    static const TDescargaCatalogo Textos = TextosTiposCambio();
    // Local clock values sent with the UTC designator, as the service expects them.
    const QDateTime ahora = Ahora();
    const QDateTime inicio(ahora.date(), QTime(0, 0), Qt::UTC);
    const QDateTime fin(ahora.date(), ahora.time(), Qt::UTC);
    // The captured rates move out of the way of every id of the answer before its first row is
    // stored: a day's rates are read whole.
    auto idsServidor = std::make_shared<std::set<int>>();
    TAlmacenFilas<EWTipoCambio> almacen;
    almacen.LeerCompleta = true;
    almacen.Preparar = [idsServidor] { ApartarCapturados(*idsServidor); };
    almacen.Guardar = &GuardarTipoCambio;
    almacen.Describir = &DescribirTipoCambio;
    DescargarLista<EWTipoCambio>(
        Textos,
        [&] {
            auto respuesta = wsTiposCambio::GetwsTiposCambioSoap().ObtenerTiposCambio(inicio, fin);
            for (const EWTipoCambio& fila : respuesta.Filas())
                idsServidor->insert(fila.IdTipoCambio);
            return respuesta;
        },
        almacen);
    TiposCambioModificados();
}

}
