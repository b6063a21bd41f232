/*
 * Writes the downloaded customers into IdsClientes in two ways: InsertarDatosClientes goes company
 * by company inside the caller's transaction, and ActualizarClientes empties and refills one
 * company in its own. Both give DescargarLista a set of callbacks that test each row with SeGuarda
 * and pass it on to a TInsercionClientes. That object takes column names and values from Columnas,
 * so the statement and its parameters come from a single list, and it prepares the statement once
 * for all its rows.
 */
#include "masterdata/CDClientes.h"

#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/DescargaCatalogo.h"
#include "masterdata/CDEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "services/wsClientes.h"

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

using wsClientes::clCliente;

namespace {

using TValorCliente = std::variant<int, QString>;
using TColumnas = std::vector<std::pair<const char*, TValorCliente>>;

// The columns of a customer's row and their values, in table order. The payment and SAT columns
// come last and only with `conPagos`.
TColumnas Columnas(const clCliente& c, bool conPagos)
{
    // The number and order of the entries must not depend on the customer's data, since the
    // statement prepared from the first row is matched to later rows by position. ID and
    // CIDCliente receive the same id. DesglosarImpuestos is stored as the text "-1" or "0", and
    // LeerCliente takes anything other than 0 as true.
    TColumnas columnas { { "ID", c.IdCliente }, { "CIDCliente", c.IdCliente },
        { "NumeroCliente", SinComillas(c.NumeroCliente) },
        { "AliasCliente", SinComillas(c.AliasCliente) },
        { "RazonSocial", SinComillas(c.RazonSocial) }, { "RFCCliente", SinComillas(c.RFC) },
        { "Estatus", SinComillas(c.EstatusCliente) }, { "Calle", SinComillas(c.Calle) },
        { "NoExt", SinComillas(c.NoExt) }, { "NoInt", SinComillas(c.NoInt) },
        { "Colonia", SinComillas(c.Colonia) }, { "Referencia", SinComillas(c.ReferenciaDomicilio) },
        { "Pais", SinComillas(c.NombrePais) }, { "Estado", SinComillas(c.NombreEstado) },
        { "Ciudad", SinComillas(c.NombreCiudad) }, { "Municipio", SinComillas(c.Municipio) },
        { "CP", SinComillas(c.CP) }, { "Zona", SinComillas(c.NombreZona) },
        { "Telefono1", SinComillas(c.Telefono1) }, { "Telefono2", SinComillas(c.Telefono2) },
        { "Telefono3", SinComillas(c.Telefono3) },
        { "NombreContacto", SinComillas(c.NombreContacto) },
        { "CorreoContacto", SinComillas(c.CorreoContacto) },
        { "CategoriaCliente", SinComillas(c.CategoriaCliente) },
        { "CategoriaPrecio", SinComillas(c.CategoriaPrecio) },
        { "PrecioProducto", c.PrecioProducto_ }, { "FrecVisita", c.FrecuenciaVisita },
        { "IdCiudad", c.IdCiudad }, { "IdZona", c.IdZona },
        { "IdEstatusCliente", c.IdEstatusCliente }, { "IdCatCliente", c.IdCategoriaCliente },
        { "IdCatPrecio", c.IdCategoriaPrecio }, { "IdEmpresa", c.IdEmpresa },
        { "DesglosarImpuestos", QString(c.DesglosarImpuestos ? "-1" : "0") },
        { "IdMoneda", c.IdMoneda } };
    // Without these entries the insert does not name the columns at all, so it sends no value for
    // them.
    if (conPagos)
        columnas.insert(columnas.end(),
            { { "ReferenciaPago", SinComillas(c.ReferenciaPago) },
                { "MetodoPago", SinComillas(c.MetodoPago) },
                { "ClaveRegimenFiscal", SinComillas(c.ClaveRegimenFiscal) },
                { "ClaveUsoCFDI", SinComillas(c.ClaveUsoCFDI) },
                { "ClaveFormaPago", SinComillas(c.ClaveFormaPago) },
                { "ClaveMetodoPago", SinComillas(c.ClaveMetodoPago) } });
    return columnas;
}

// The customer insert, prepared on a download's first row and run for every row after.
class TInsercionClientes {
public:
    explicit TInsercionClientes(bool conPagos)
        : conPagos_(conPagos)
    {
    }

    void Insertar(const clCliente& cliente)
    {
        const TColumnas columnas = Columnas(cliente, conPagos_);
        // Only the first row builds the statement; later rows just set new values. This holds
        // because conPagos_ does not change during the object's life, so every row has the same
        // columns.
        if (!insercion_)
            Preparar(columnas);
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            TValor& parametro = insercion_->ParamByName(parametros_[k]);
            const TValorCliente& valor = columnas[k].second;
            // A null pointer here means that the variant holds its other type, the text, so the
            // std::get below cannot fail.
            if (const int* entero = std::get_if<int>(&valor))
                parametro.SetAsInteger(*entero);
            else
                parametro.SetAsString(std::get<QString>(valor));
        }
        insercion_->ExecSQL();
    }

private:
    // The statement and its parameters' names, in the columns' order.
    void Preparar(const TColumnas& columnas)
    {
        // Column ID gets parameter PID, CIDCliente gets PCIDCliente, and the result reads "(ID,
        // CIDCliente, ...) Values (:PID, :PCIDCliente, ...)". The first colon comes from the
        // literal and the rest from the join. It must run once per object, because parametros_ is
        // only appended to.
        QStringList nombres;
        for (const auto& [nombre, valor] : columnas) {
            nombres.append(QLatin1String(nombre));
            parametros_.append("P" + nombres.back());
        }
        insercion_.emplace(DatosBrivalaVR(),
            "Insert into IdsClientes (" + nombres.join(", ")
                + ") Values (:" + parametros_.join(", :") + ")");
    }

    bool conPagos_;
    // Empty until the first row is kept, so a download that keeps none prepares no statement.
    std::optional<TConsulta> insercion_;
    // Names without the colon, each at the index of its column.
    QStringList parametros_;
};

// Removes nothing when the id is not stored, so the incremental download can call it for new
// customers too.
void BorrarCliente(int IdCliente)
{
    TConsulta borrado(DatosBrivalaVR(), "Delete from IdsClientes WHERE CIDCliente = :CIDCliente ");
    borrado.ParamByName("CIDCliente").SetAsInteger(IdCliente);
    borrado.ExecSQL();
}

// Only active (1) and status-2 customers are kept on the station.
bool SeGuarda(const clCliente& cliente)
{
    return cliente.IdEstatusCliente == 1 || cliente.IdEstatusCliente == 2;
}

QString Describir(const clCliente& cliente)
{
    return QString::number(cliente.IdCliente) + " " + cliente.RazonSocial;
}

TDescargaCatalogo TextosClientes(bool Completa)
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Clientes";
    d.Tabla = "Clientes";
    d.ErrorLlamada = "Error al insertar IdsClientes: ";
    d.ErrorFila = "Error al insertar idsclientes: ";
    d.TablaIdentidad = "IdsClientes";
    // The incremental row deletes before it inserts: both or neither.
    d.FilaAtomica = !Completa;
    return d;
}

TDescargaCatalogo TextosActualizar()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Clientes";
    d.Tabla = "Clientes";
    d.ErrorLlamada = "Error al obtener Ckientes: ";
    d.ErrorFila = "Error al insertar el cliente: ";
    d.ErrorEstado = "Error al obtener Ckientes: ";
    d.TablaIdentidad = "IdsClientes";
    return d;
}

}

namespace CDClientes {

void InsertarDatosClientes(bool Completa, const QDateTime& FechaHoraModificacion)
{
    const TDescargaCatalogo textos = TextosClientes(Completa);
    // Held by a shared pointer so that copies of the callback use the same prepared statement,
    // which serves all the companies. The true adds the payment and SAT columns.
    auto insercion = std::make_shared<TInsercionClientes>(true);
    TAlmacenFilas<clCliente> almacen;
    almacen.Guardar = [Completa, insercion](const clCliente& cliente) {
        // The delete comes before the status test: a customer that arrives with status 3 is
        // removed and not written again, while one with status 1 or 2 is rewritten with its new
        // data.
        if (!Completa)
            BorrarCliente(cliente.IdCliente);
        if (SeGuarda(cliente))
            insercion->Insertar(cliente);
    };
    almacen.Describir = Describir;
    try {
        for (const int IdEmpresa : CDEmpresas::ObtenerIdsEmpresasGuardadas()) {
            const auto pedir = [&] {
                const auto ws = wsClientes::GetwsClientesSoap();
                return Completa ? ws.ObtenerClientesPorEmpresa(QString(), IdEmpresa)
                                : ws.ObtenerClientesPorFechaHoraModificacionPorEmpresa(
                                    QString(), FechaHoraModificacion, IdEmpresa);
            };
            // Leaves the remaining companies without download. Rows already written for earlier
            // ones are not undone here; that is up to the caller's transaction.
            if (!DescargarLista<clCliente>(textos, pedir, almacen, TReglaRespuesta::Correcta)
                     .Usable)
                return;
        }
    } catch (const std::exception& e) {
        // The exception goes no further, so the download error mark is how the caller learns of
        // it.
        EscribirLogExcepciones("Error al insertar IdsClientes: " + MensajeDe(e));
        MarcarErrorDescarga();
    }
}

void ActualizarClientes(int IdEmpresa)
{
    TAlmacenFilas<clCliente> almacen;
    // The delete is given as the preparation step and not run before the request, so an unusable
    // answer leaves the old customers in place. It clears the company whatever the status of its
    // rows, so the writer below needs no delete per customer.
    almacen.Preparar = [IdEmpresa]() {
        TConsulta borrado(DatosBrivalaVR(), "Delete From IdsClientes WHERE IdEmpresa = :PEmpresa");
        borrado.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
        borrado.ExecSQL();
    };
    auto insercion = std::make_shared<TInsercionClientes>(false);
    almacen.Guardar = [insercion](const clCliente& cliente) {
        if (SeGuarda(cliente))
            insercion->Insertar(cliente);
    };
    almacen.Describir = Describir;
    try {
        // Delete and inserts share one transaction; otherwise a failure halfway would leave the
        // company with only part of its customers.
        EnTransaccion([&] {
            DescargarLista<clCliente>(
                TextosActualizar(),
                [IdEmpresa] {
                    return wsClientes::GetwsClientesSoap().ObtenerClientesPorEmpresa(
                        QString(), IdEmpresa);
                },
                almacen, TReglaRespuesta::Correcta);
        });
    } catch (const std::exception& e) {
        // Only logged: unlike InsertarDatosClientes, this catch does not set the download error
        // mark.
        EscribirLogExcepciones(
            "Error al actualizar Clientes LNClientes.ActualizarClientes: " + MensajeDe(e));
    }
}

}
