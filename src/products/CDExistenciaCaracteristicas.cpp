/*
 * Keeps the local stock of product variants: a download replaces a company's rows, and other
 * functions read or move the row of one variant in one warehouse. Reads and moves share the
 * condition Donde and its binder EnlazarVariante, so they address rows in the same way. The
 * download describes its columns and scope as data and leaves the deleting and inserting to the
 * shared table helpers. Moves open no transaction of their own.
 */
#include "products/CDExistenciaCaracteristicas.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaTabla.h"
#include "platform/db/Consulta.h"
#include "products/CDExistencias.h"
#include "services/wsProductosCaracteristicas.h"

#include <algorithm>

using wsProductosCaracteristicas::EExistenciasProductoCaracteristica;
using Tupla
    = wsProductosCaracteristicas::ValueTupleOfInt32StringListOfEExistenciasProductoCaracteristica;

namespace CDExistenciaCaracteristicas {

namespace {

    // The leading space is needed because this is appended straight to the SQL before it. Its two
    // parameter names must match those in EnlazarVariante.
    const char* const Donde
        = " Where IdProductoCaracteristica = :PIdProdCar and IdAlmacen = :PIdAlmacen";

    // The default warehouse is evaluated at each call, so a change of session warehouse takes
    // effect at once.
    void EnlazarVariante(
        TConsulta& consulta, int IdProdCar, int IdAlmacen = Sesion().IdAlmacenActual())
    {
        consulta.ParamByName("PIdProdCar").SetAsInteger(IdProdCar);
        consulta.ParamByName("PIdAlmacen").SetAsInteger(IdAlmacen);
    }

}

// Adds in SQL with null counted as 0: a stock of 4 with a change of -6 becomes -2, which is stored
// as it is.
void MoverExistenciaCaracteristica(int IdProdCar, double Cambio, int IdAlmacen)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("Update IdsExistenciaCaracteristicas Set Existencia = "
                       "COALESCE(Existencia, 0) + :PCambio")
            + Donde);
    EnlazarVariante(consulta, IdProdCar, IdAlmacen);
    consulta.ParamByName("PCambio").SetAsFloat(Cambio);
    consulta.ExecSQL();
}

void ActualizarExistenciaCaracteristicas(int IdEmpresa)
{
    using E = EExistenciasProductoCaracteristica;
    const TPoliticaDescarga& politica = PoliticaDe(TMiembroDescarga::ExistenciaCaracteristicas);
    // Two columns do not come from the row: IdExistenciaServidor is 0, and IdEmpresa is the
    // company asked for, which keeps the rows inside the scope below.
    const TMapeoTabla<E> mapeo { "IdsExistenciaCaracteristicas", {},
        { { "IdExistenciaServidor", [](const E&) { return ValorDe(0); } },
            Columna("IdProductoCaracteristica", &E::IdProductoCaracteristica),
            Columna("Existencia", &E::Existencia),
            { "IdEmpresa", [IdEmpresa](const E&) { return ValorDe(IdEmpresa); } },
            Columna("IdAlmacen", &E::IdAlmacen) } };
    const TAlcance alcance { "IdEmpresa = :PIdEmpresa", { { "PIdEmpresa", ValorDe(IdEmpresa) } } };
    // Every row of the list is data; an empty list with an error status is no answer.
    DescargarTupla<E, Tupla>(
        politica.Textos,
        [IdEmpresa] {
            return wsProductosCaracteristicas::GetwsProductosCaracteristicasSoap()
                .ObtenerExistenciasPorEmpresa(IdEmpresa);
        },
        AlmacenDe(TMiembroDescarga::ExistenciaCaracteristicas, mapeo, alcance),
        [](const Tupla& respuesta, DescargaCatalogo::TEnVivo& descarga) {
            // With 0 rows and status 1 the answer is refused; with 3 rows and status 1 it is
            // stored.
            if (descarga.Filas() == 0 && respuesta.Item1 != 0)
                descarga.Rechazar(respuesta.Item2, false);
        });
}

bool ExisteExistenciaCaracteristica(int IdProdCar)
{
    // ObtenerValidarExistencias also gives false when the setting can't be read, so that case
    // answers true here too.
    if (!CDExistencias::ObtenerValidarExistencias(Sesion().IdEmpresaActual()))
        return true;
    TConsulta consulta(
        DatosBrivalaVR(), QStringLiteral("Select * from IdsExistenciaCaracteristicas") + Donde);
    EnlazarVariante(consulta, IdProdCar);
    consulta.Open();
    return !consulta.Eof();
}

double ObtenerExistenciaCaracteristica(int IdProdCar)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("Select Existencia from IdsExistenciaCaracteristicas") + Donde);
    EnlazarVariante(consulta, IdProdCar);
    consulta.Open();
    // Hides a negative stock from the reader without changing the row: -2 reads as 0, yet a later
    // increase of 5 leaves 3, not 5.
    return std::max(consulta.FieldByName("Existencia").AsFloat(), 0.0);
}

void DisminuirExistenciaCaracteristica(int IdProdCar, double Cantidad)
{
    MoverExistenciaCaracteristica(IdProdCar, -Cantidad, Sesion().IdAlmacenActual());
}

void AumentarExistenciaCaracteristica(int IdProdCar, double Cantidad)
{
    MoverExistenciaCaracteristica(IdProdCar, Cantidad, Sesion().IdAlmacenActual());
}

}
