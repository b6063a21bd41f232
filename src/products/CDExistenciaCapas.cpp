/*
 * Keeps the local stock of product layers in two ways: a download replaces all rows of a company,
 * and sales move single rows by a difference. Every move ends in MoverExistenciaCapa, where the
 * database does the addition; the increase and decrease functions add the sign and the session's
 * warehouse. No transaction is opened for a move, so a caller that checks stock first must wrap
 * both steps itself.
 */
#include "products/CDExistenciaCapas.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "services/wsProductosCapas.h"

namespace CDExistenciaCapas {

namespace {

    using wsProductosCapas::EExistenciasProductoCapa;

}

void MoverExistenciaCapa(int IdProductoCapa, double Cambio, int IdAlmacen)
{
    // The sum is done in SQL, so no earlier read can go stale. A null stock counts as 0: null with
    // a change of 5 becomes 5, and 10 with -3 becomes 7.
    TConsulta consulta(DatosBrivalaVR(),
        "Update IdsExistenciaCapas Set Existencia = COALESCE(Existencia, 0) + :PCambio Where "
        "IdProductoCapa = :PIdProdCapa and IdAlmacen = :PIdAlmacen");
    consulta.ParamByName("PCambio").SetAsFloat(Cambio);
    consulta.ParamByName("PIdProdCapa").SetAsInteger(IdProductoCapa);
    consulta.ParamByName("PIdAlmacen").SetAsInteger(IdAlmacen);
    consulta.ExecSQL();
}

TResultadoDescarga ActualizarExistenciaCapas(int IdEmpresa)
{
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Existencia Capas");
    d.Tabla = QStringLiteral("Existencia Capas");
    d.ErrorLlamada = QStringLiteral("Error al obtener Existencia Capas: ");
    d.ErrorEstado = QStringLiteral("Error al obtener Existencia Capas: ");
    d.ErrorFila = QStringLiteral("Error al insertar Existencia Prodcuto Capa: ");

    TAlmacenFilas<EExistenciasProductoCapa> almacen;
    almacen.Preparar = [IdEmpresa]() {
        TConsulta borrado(
            DatosBrivalaVR(), "Delete From IdsExistenciaCapas Where IdEmpresa = :PIdEmpresa");
        borrado.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        borrado.ExecSQL();
    };
    // The company comes from the call, not from the row, so the next download's delete finds every
    // row written here. IdExistenciaServidor is set to 0.
    almacen.Guardar = [IdEmpresa](const EExistenciasProductoCapa& e) {
        TConsulta insercion(DatosBrivalaVR(),
            "Insert Into IdsExistenciaCapas(IdExistenciaServidor, IdProductoCapa, Existencia, "
            "IdEmpresa, IdAlmacen) Values(0, :PIdProductoCapa, :PExistencia, :PIdEmpresa, "
            ":PIdAlmacen)");
        insercion.ParamByName("PIdProductoCapa").SetAsInteger(e.IdProductoCapa);
        insercion.ParamByName("PExistencia").SetAsFloat(e.Existencia.ComoDouble());
        insercion.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        insercion.ParamByName("PIdAlmacen").SetAsInteger(e.IdAlmacen);
        insercion.ExecSQL();
    };
    // Identifies a row in messages as (layer, stock, warehouse).
    almacen.Describir = [](const EExistenciasProductoCapa& e) {
        return QStringLiteral("(%1, %2, %3)")
            .arg(QString::number(e.IdProductoCapa), e.Existencia.Texto(),
                QString::number(e.IdAlmacen));
    };
    using Tupla = wsProductosCapas::ValueTupleOfInt32StringListOfEExistenciasProductoCapa;
    return DescargarTupla<EExistenciasProductoCapa, Tupla>(
        d,
        [IdEmpresa] {
            return wsProductosCapas::GetwsProductosCapasSoap().ObtenerExistenciasPorEmpresa(
                IdEmpresa);
        },
        almacen,
        [](const Tupla& respuesta, DescargaCatalogo::TEnVivo& descarga) {
            // Any status other than 0 refuses the answer, even when it brings rows.
            if (respuesta.Item1 != 0)
                descarga.Rechazar(respuesta.Item2, true);
        });
}

// A negative quantity would raise the stock, since the sign is simply turned.
void DisminuirExistenciaCapa(int IdProductoCapa, double Cantidad)
{
    MoverExistenciaCapa(IdProductoCapa, -Cantidad, Sesion().IdAlmacenActual());
}

void AumentarExistenciaCapa(int IdProductoCapa, double Cantidad)
{
    MoverExistenciaCapa(IdProductoCapa, Cantidad, Sesion().IdAlmacenActual());
}

}
