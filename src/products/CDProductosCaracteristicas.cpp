/*
 * Downloads the variants of a company into the local table and reads them back for sales. The
 * download maps each service record to columns through Mapeo, and LeerCaracteristica reads those
 * columns by name, so both must change together. Three searches start from the stored rows: the
 * variants of a product, those of a package component, and the one variant whose number was typed.
 * Each applies a stock test before it answers. Only the search by number catches errors; the other
 * reads let them reach the caller.
 */
#include "products/CDProductosCaracteristicas.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/settings/CDConfiguraciones.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDExistencias.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsProductosCaracteristicas.h"

#include <optional>

using wsProductosCaracteristicas::clCaracteristicas;
using wsProductosCaracteristicas::clProductoCaracteristica;

namespace CDProductosCaracteristicas {

namespace {

    using V = clProductoCaracteristica;

    // A column from a member of one of the variant's three characteristics; an absent one
    // reads as empty.
    template <class M>
    TColumna<V> DeCaracteristica(const char* nombre,
        std::optional<clCaracteristicas> V::*caracteristica, M clCaracteristicas::*miembro)
    {
        // The lambda copies the two member pointers, so the column stays usable after this call.
        // An absent characteristic is replaced by a default clCaracteristicas, so the column still
        // gets a value. M is a template parameter so that ids and texts go through the same
        // function.
        return { QString::fromLatin1(nombre), [=](const V& v) {
                    return ValorDe((v.*caracteristica).value_or(clCaracteristicas()).*miembro);
                } };
    }

    TMapeoTabla<V> Mapeo()
    {
        using C = clCaracteristicas;
        // IdProductoCaracteristicaServidor is the key that decides between update and insert, so a
        // repeated download does not add a variant twice. The member names keep the service's
        // spelling (Cararteristica1).
        return { "IdsProductosCaracteristicas", { "IdProductoCaracteristicaServidor" },
            { Columna("IdProductoCaracteristicaServidor", &V::IdProductoCaracteristica),
                Columna("IdProducto", &V::IdProducto),
                DeCaracteristica("IdCaracteristica1", &V::Cararteristica1, &C::IdCaracteristica),
                DeCaracteristica("IdCaracteristica2", &V::Cararteristica2, &C::IdCaracteristica),
                DeCaracteristica("IdCaracteristica3", &V::Cararteristica3, &C::IdCaracteristica),
                Columna("PrecioUnitarioCaracteristicaProducto", &V::PrecioUnitarioCaracteristica),
                Columna("NumeroProductoCaracteristica", &V::NumeroProductoCaracteristica),
                Columna("NumeroProducto", &V::NumeroProducto),
                Columna("CodigoProducto", &V::CodigoProducto),
                ColumnaDescripcion("DescripcionProducto", &V::DescripcionProducto),
                DeCaracteristica(
                    "ClaveCaracteristica1", &V::Cararteristica1, &C::ClaveCaracteristica),
                DeCaracteristica("DescripcionCaracteristica1", &V::Cararteristica1,
                    &C::DescripcionCaracteristica),
                DeCaracteristica(
                    "ClaveCaracteristica2", &V::Cararteristica2, &C::ClaveCaracteristica),
                DeCaracteristica("DescripcionCaracteristica2", &V::Cararteristica2,
                    &C::DescripcionCaracteristica),
                DeCaracteristica(
                    "ClaveCaracteristica3", &V::Cararteristica3, &C::ClaveCaracteristica),
                DeCaracteristica("DescripcionCaracteristica3", &V::Cararteristica3,
                    &C::DescripcionCaracteristica),
                Columna("Baja", &V::Baja) } };
    }

}

void ActualizarProductosCaracteristicas(int IdEmpresa)
{
    const TMiembroDescarga miembro = TMiembroDescarga::ProductosCaracteristicas;
    // The lambda makes the service call and AlmacenDe builds the row storage from the mapping.
    // Nothing is returned, so a caller gets no result that tells whether the download worked.
    DescargarMiembro<V>(
        miembro,
        [IdEmpresa] {
            return wsProductosCaracteristicas::GetwsProductosCaracteristicasSoap()
                .ObtenerCaracteristicasProductosPorEmpresa(IdEmpresa);
        },
        AlmacenDe(miembro, Mapeo()));
}

namespace {

    TCaracteristica LeerCaracteristica(const TConsulta& fila)
    {
        const auto texto
            = [&](const char* columna) { return fila.FieldByName(columna).AsString().trimmed(); };
        TCaracteristica c;
        c.IdCaracteristica = fila.FieldByName("IdProductoCaracteristicaServidor").AsInteger();
        c.IdProducto = fila.FieldByName("IdProducto").AsInteger();
        c.IdCaracteristica1 = fila.FieldByName("IdCaracteristica1").AsInteger();
        c.IdCaracteristica2 = fila.FieldByName("IdCaracteristica2").AsInteger();
        c.IdCaracteristica3 = fila.FieldByName("IdCaracteristica3").AsInteger();
        c.PrecioUnitarioCaracteristica
            = fila.FieldByName("PrecioUnitarioCaracteristicaProducto").AsFloat();
        c.NumeroCaracteristica = texto("NumeroProductoCaracteristica");
        c.NumeroProducto = texto("NumeroProducto");
        c.CodigoProducto = texto("CodigoProducto");
        c.DescripcionProducto = texto("DescripcionProducto");
        c.ClaveCaracteristica1 = texto("ClaveCaracteristica1");
        c.DescripcionCaracteristica1 = texto("DescripcionCaracteristica1");
        c.ClaveCaracteristica2 = texto("ClaveCaracteristica2");
        c.DescripcionCaracteristica2 = texto("DescripcionCaracteristica2");
        c.ClaveCaracteristica3 = texto("ClaveCaracteristica3");
        c.DescripcionCaracteristica3 = texto("DescripcionCaracteristica3");
        return c;
    }

}

bool TieneCaracteristicas(const TProducto& Producto)
{
    // These values never meet those of CDProductosCapas::TieneCapas, which start at 4, so a
    // product is sold by variant or by layer but not both.
    return Producto.ControlExistencias == 2 || Producto.ControlExistencias == 3;
}

bool ValidarRegistroExistenciaCaracteristica(int IdProdCar, int IdEmpresa)
{
    // With stock checking off a variant passes even if the warehouse has no row for it.
    if (!CDExistencias::ObtenerValidarExistencias(IdEmpresa))
        return true;
    TConsulta consulta(DatosBrivalaVR(),
        "Select * from IdsExistenciaCaracteristicas Where IdProductoCaracteristica = "
        ":PIdProdCar and IdAlmacen = :PIdAlmacen");
    consulta.ParamByName("PIdProdCar").SetAsInteger(IdProdCar);
    consulta.ParamByName("PIdAlmacen").SetAsInteger(Sesion().IdAlmacenActual());
    consulta.Open();
    // The row alone counts, not its amount: a variant with an Existencia of 0 passes.
    return !consulta.Eof();
}

double ObtenerExistenciaProductoCaracteristica(int IdProdCar)
{
    return CDExistenciaCaracteristicas::ObtenerExistenciaCaracteristica(IdProdCar);
}

ACaracteristica LeerCaracteristicasProducto(int IdProducto)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select * from IdsProductosCaracteristicas Where IdProducto = :PIdProducto");
    consulta.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    consulta.Open();
    ACaracteristica lista;
    for (; !consulta.Eof(); consulta.Next())
        lista.push_back(LeerCaracteristica(consulta));
    return lista;
}

ACaracteristica CaracteristicasConExistencia(
    const TProducto& Producto, bool PorCodigo, bool* ConFilas)
{
    if (ConFilas)
        *ConFilas = false;
    if (Producto.IdProducto < 1 || !TieneCaracteristicas(Producto))
        return {};
    const ACaracteristica todas = LeerCaracteristicasProducto(Producto.IdProducto);
    if (ConFilas)
        *ConFilas = !todas.empty();
    ACaracteristica listadas;
    for (TCaracteristica c : todas) {
        // The test for a record takes the product's own company; the one by code is given no
        // company. The amount is read only afterwards, so for a record a variant with stock 0 is
        // listed, unlike a layer in CDProductosCapas::CapasConExistencia.
        const bool existe = PorCodigo
            ? CDExistenciaCaracteristicas::ExisteExistenciaCaracteristica(c.IdCaracteristica)
            : ValidarRegistroExistenciaCaracteristica(c.IdCaracteristica, Producto.IdEmpresa);
        if (!existe)
            continue;
        c.Existencia = ObtenerExistenciaProductoCaracteristica(c.IdCaracteristica);
        listadas.push_back(c);
    }
    return listadas;
}

ACaracteristica ObtenerCaracteristicasPaquete(const TPaqueteDetalle& Detalle, int IdEmpresa)
{
    ACaracteristica lista;
    for (TCaracteristica c : LeerCaracteristicasProducto(Detalle.IdProducto)) {
        // Two tests in a row: the variant must have its stock row when checking is on, then the
        // package check must accept CantidadCapturada. The 0 passed to that check takes the place
        // of the layer id.
        if (!ValidarRegistroExistenciaCaracteristica(c.IdCaracteristica, IdEmpresa))
            continue;
        const TRespuesta r = CDPaquetes::ValidarExistenciaProductoPaquete(
            Detalle, 0, c.IdCaracteristica, Detalle.CantidadCapturada);
        if (r.IdRespuesta != 0)
            continue;
        // The figure is the answer of the package check, in sale units, not the base units
        // CaracteristicasConExistencia gives.
        c.Existencia = r.ValorRespuesta.toDouble();
        lista.push_back(c);
    }
    return lista;
}

QString TextoCeldaCaracteristica(const QString& Clave, const QString& Descripcion)
{
    if (Clave.isEmpty())
        return Descripcion;
    // A key with no description stands alone: "R" and "Rojo" give "R/Rojo", "R" and nothing give
    // "R".
    return Descripcion.isEmpty() ? Clave : Clave + "/" + Descripcion;
}

QString TextoCaracteristica(const TCaracteristica& Caracteristica)
{
    // Both slashes stay when a description is empty: "Rojo", "M" and nothing give "Rojo/M/".
    return Caracteristica.DescripcionCaracteristica1 + "/"
        + Caracteristica.DescripcionCaracteristica2 + "/"
        + Caracteristica.DescripcionCaracteristica3;
}

}

namespace CDProductosCaracteristicas {

TProductoPorCaracteristica ObtenerProductoCaracteristicaPorCodigo(
    const QString& Codigo, double Cantidad)
{
    try {
        // The query does not filter by company; the product search further down limits the answer
        // to the current one. If several rows share the number, the first one returned is used.
        TConsulta consulta(DatosBrivalaVR(),
            "Select * From IdsProductosCaracteristicas WHERE NumeroProductoCaracteristica = "
            ":PCodigo");
        consulta.ParamByName("PCodigo").SetAsString(Codigo);
        consulta.Open();
        if (consulta.Eof())
            return {};
        const TCaracteristica c = LeerCaracteristica(consulta);
        // The check works with ids as text, so the id goes out as a string and the lambda turns it
        // back into a number to read the stock.
        const bool alcanza = CDConfiguraciones::ValidarExistenciaCaracteristica(
            QString::number(c.IdCaracteristica), Cantidad, {}, [](const QString& id) {
                return CDExistenciaCaracteristicas::ObtenerExistenciaCaracteristica(id.toInt());
            });
        // The product is empty here as well, so a caller must look at SinExistencia before taking
        // an empty product for an unknown code.
        if (!alcanza)
            return { {}, 0, {}, true };
        TProducto producto = CDProductos::ObtenerProductoPorIdProducto(c.IdProducto);
        if (producto.IdProducto < 1)
            return {};
        return { producto, c.IdCaracteristica, TextoCaracteristica(c), false };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener el Producto LNProductos.ObtenerProductoPorCodigo: " + MensajeDe(e));
        // The value is the same as for an unknown code; only the log tells the two apart.
        return {};
    }
}

}
