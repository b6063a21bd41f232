#include "masterdata/CDTiposCambios.h"

#include "core/RegistroAcotado.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/CifrasDescarga.h"
#include "core/downloads/DescargaCatalogo.h"
#include "masterdata/TiposCambioDia.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/TextoRed.h"
#include "services/wsTiposCambio.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>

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

// The wall-clock fields the service sent, read as UTC.
QDateTime RelojAplica(const QDateTime& FechaAplica)
{
    return FechaAplica.timeSpec() == Qt::LocalTime ? FechaAplica : FechaAplica.toUTC();
}

// The date the service sent as the local table writes dates.
QString FechaAplicaLocal(const QDateTime& FechaAplica)
{
    const QDateTime reloj = RelojAplica(FechaAplica);
    return DateTimeToTexto(QDateTime(reloj.date(), reloj.time()));
}

int MayorIdTipoCambio()
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("Select IfNull(Max(IdTipoCambio), 0) as IdTipoCambio From IdsTiposCambio",
            "Select IsNull(Max(IdTipoCambio), 0) as IdTipoCambio From IdsTiposCambio"));
    consulta.Open();
    return consulta.FieldByName("IdTipoCambio").AsInteger();
}

// Captured rates (IdTipoCambioWeb 0) with ids from `Desde` to `Hasta`, in id order.
std::vector<int> Capturados(int Desde, int Hasta)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdTipoCambio FROM IdsTiposCambio WHERE IdTipoCambioWeb = 0 AND IdTipoCambio >= "
        ":PDesde AND IdTipoCambio <= :PHasta ORDER BY IdTipoCambio");
    consulta.ParamByName("PDesde").SetAsInteger(Desde);
    consulta.ParamByName("PHasta").SetAsInteger(Hasta);
    consulta.Open();
    std::vector<int> capturados;
    for (; !consulta.Eof(); consulta.Next())
        capturados.push_back(consulta.FieldByName("IdTipoCambio").AsInteger());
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

// Captured rates and downloaded rates share the key. While the answer's rows are stored, a
// captured rate in the way of one is set aside below zero with every captured rate after it,
// keeping their order (downloaded ids are above zero); after the last row they come back above
// every id the table held and the answer brought, so the download loses nothing and a captured
// rate stays newer than the rows it was newer than.
class TApartadoCapturados {
public:
    void Empezar() { mayorInicial_ = MayorIdTipoCambio(); }

    void AntesDeFila(const EWTipoCambio& Fila)
    {
        mayorRespuesta_ = std::max(mayorRespuesta_, Fila.IdTipoCambio);
        if (Capturados(Fila.IdTipoCambio, Fila.IdTipoCambio).empty())
            return;
        for (const int id : Capturados(Fila.IdTipoCambio, std::numeric_limits<int>::max()))
            CambiarId(id, id - Desplazamiento);
    }

    void Terminar() const
    {
        int siguiente = std::max(mayorInicial_, mayorRespuesta_);
        for (const int id : Capturados(std::numeric_limits<int>::min(), -1))
            CambiarId(id, ++siguiente);
    }

private:
    // Below every stored id, above the smallest integer for any id a table holds.
    static constexpr int Desplazamiento = 1 << 30;
    int mayorInicial_ = 0;
    int mayorRespuesta_ = 0;
};

// The key of each company's base currency, read once a download (the rates do not change it);
// empty when the company or its currency is not stored.
class TMonedasBase {
public:
    const QString& De(int IdEmpresa)
    {
        const auto hallada = claves_.find(IdEmpresa);
        if (hallada != claves_.end())
            return hallada->second;
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT m.Clave FROM IdsEmpresa e INNER JOIN IdsMonedas m ON m.IdMoneda = "
            "e.IdMoneda WHERE e.IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        return claves_
            .emplace(IdEmpresa, consulta.Eof() ? QString() : consulta.Fields(0).AsString())
            .first->second;
    }

private:
    std::map<int, QString> claves_;
};

// The rates the station takes on its first day of a currency, with only their bounds checked, go
// to the operations log: the first few of a download, and a count.
std::shared_ptr<TRegistroAcotado> RegistroSinReferencia()
{
    return std::make_shared<TRegistroAcotado>(
        QStringLiteral("Tipos de cambio tomados sin uno de un día anterior: %1; el registro "
                       "muestra los primeros %2"),
        TRegistroAcotado::PrimerasPredeterminadas, &EscribirLogOperaciones);
}

// The row in place of its earlier copy, by the office's id.
void InsertarTipoCambio(const EWTipoCambio& Fila)
{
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

QString TomadaSinReferencia(const EWTipoCambio& Fila)
{
    return QStringLiteral("Tipo de cambio de %1 de la empresa %2 tomado sin uno de un día "
                          "anterior, revisado solo contra sus topes: %3 (IdTipoCambio %4)")
        .arg(TextoRedParaLog(Fila.ClaveMoneda))
        .arg(Fila.IdEmpresa)
        .arg(Fila.Valor.Texto())
        .arg(Fila.IdTipoCambio);
}

// A rate out of range is refused before its stored copy is touched; one taken becomes the
// currency's rate of the station's day `Hoy`.
void GuardarTipoCambio(const EWTipoCambio& Fila, const QString& ClaveMonedaBase, QDate Hoy,
    TiposCambioDia::TReferenciasDia& Referencias, TRegistroAcotado& SinReferencia)
{
    const CifrasDescarga::TReferenciasTipoCambio& referencias
        = Referencias.De(Fila.IdEmpresa, Fila.ClaveMoneda);
    CifrasDescarga::Exigir(Fila, referencias, ClaveMonedaBase);
    InsertarTipoCambio(Fila);
    const auto& antes = referencias.AntesDeHoy;
    TiposCambioDia::Tomar(Fila.IdEmpresa, Fila.ClaveMoneda, Hoy, Fila.Valor.ComoDouble(),
        antes ? std::optional(antes->Dia) : std::nullopt);
    if (!antes && Fila.ClaveMoneda != ClaveMonedaBase)
        SinReferencia.Anotar([&] { return TomadaSinReferencia(Fila); });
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
    auto apartado = std::make_shared<TApartadoCapturados>();
    TAlmacenFilas<EWTipoCambio> almacen;
    almacen.Preparar = [apartado] { apartado->Empezar(); };
    almacen.PrepararFila = [apartado](const EWTipoCambio& fila) { apartado->AntesDeFila(fila); };
    auto monedasBase = std::make_shared<TMonedasBase>();
    auto referencias = std::make_shared<TiposCambioDia::TReferenciasDia>(ahora.date());
    auto sinReferencia = RegistroSinReferencia();
    almacen.Guardar = [=, hoy = ahora.date()](const EWTipoCambio& fila) {
        GuardarTipoCambio(fila, monedasBase->De(fila.IdEmpresa), hoy, *referencias, *sinReferencia);
    };
    almacen.Terminar = [apartado] { apartado->Terminar(); };
    almacen.Describir = &DescribirTipoCambio;
    DescargarLista<EWTipoCambio>(
        Textos,
        [&] { return wsTiposCambio::GetwsTiposCambioSoap().ObtenerTiposCambio(inicio, fin); },
        almacen);
    TiposCambioModificados();
}

}
