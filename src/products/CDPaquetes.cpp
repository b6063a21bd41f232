/*
 * Downloads the packages of a company and, for each one, its components. The two mapping functions
 * tie local columns to the service's members, and the shared helpers do the storing. The download
 * of components is hooked into the saving of each package, so control goes from package row to
 * component call and back before the next package. One bounded log, shared by all those calls,
 * gathers the component failures.
 */
#include "products/CDPaquetes.h"

#include "core/RegistroAcotado.h"
#include "core/downloads/DescargaTabla.h"
#include "services/wsDetallePaquete.h"
#include "services/wsPaquetes.h"

#include <memory>

using wsDetallePaquete::clDetallePaquete;
using wsPaquetes::clPaquetes;

namespace CDPaquetes {

namespace {

    // Pairs each local column with the member that fills it. The service's IdPaquete is stored as
    // IdPaqueteServidor, which is also the key column named before the list.
    TMapeoTabla<clPaquetes> MapeoPaquetes()
    {
        using P = clPaquetes;
        return { "IdsPaquetes", { "IdPaqueteServidor" },
            { Columna("IdPaqueteServidor", &P::IdPaquete), Columna("Codigo", &P::Codigo),
                Columna("IdCliente", &P::IdCliente), Columna("IdEmpresa", &P::IdEmpresa),
                ColumnaDescripcion("Descripcion", &P::Descripcion),
                Columna("AplicaTodosClientes", &P::AplicaTodosClientes),
                Columna("PrecioUnitario", &P::PrecioUnitario),
                Columna("PrecioCosto", &P::PrecioCosto), Columna("ImporteDesc", &P::ImporteDesc),
                Columna("ImporteImpuestos", &P::ImporteImpuestos),
                Columna("ImporteImpuestosEspeciales", &P::ImporteImpuestosEspeciales),
                Columna("ImporteTotal", &P::ImporteTotal), Columna("SubTotal", &P::SubTotal),
                Columna("CantidadProductos", &P::CantidadProductos),
                Columna("PorcentajeDescuento", &P::PorcentajeDescuento),
                Columna("Unidad", &P::Unidad), Columna("NoIdentificacion", &P::NoIdentificacion),
                Columna("Precio2", &P::Precio2), Columna("Precio3", &P::Precio3),
                Columna("Precio4", &P::Precio4), Columna("Precio5", &P::Precio5),
                Columna("Precio6", &P::Precio6), Columna("Precio7", &P::Precio7),
                Columna("Precio8", &P::Precio8), Columna("Precio9", &P::Precio9),
                Columna("Precio10", &P::Precio10),
                Columna("ClaveProdServSAT", &P::ClaveProdServSAT),
                Columna("DescripcionClaveProdServSAT", &P::DescripcionClaveProdServSAT),
                Columna("ClaveUnidadSAT", &P::ClaveUnidadSAT),
                Columna("NombreClaveUnidadSAT", &P::NombreClaveUnidadSAT),
                Columna("IdPaqueteCONTPAQi", &P::IdPaqueteCONTPAQi),
                Columna("DesglosarImpuestos", &P::DesglosarImpuestos),
                Columna("CantidadFiscal", &P::CantidadFiscal),
                Columna("UsaUnidades", &P::UsaUnidades),
                Columna("ClaveUnidadVenta", &P::ClaveUnidadVenta),
                Columna("ClaveObjetoImp", &P::ClaveObjetoImp),
                Columna("DefinirCamposExtra", &P::DefinirCamposExtra) } };
    }

    // Here too the service's IdPaquete lands in IdPaqueteServidor. That column links a component
    // to its package and is the one ActualizarDetallesPaquete uses as its scope, so the names must
    // stay equal.
    TMapeoTabla<clDetallePaquete> MapeoDetalles()
    {
        using D = clDetallePaquete;
        return { "IdsDetallePaquete", { "IdDetallePaqueteServidor" },
            { Columna("IdDetallePaqueteServidor", &D::IdDetallePaquete),
                Columna("IdPaqueteServidor", &D::IdPaquete), Columna("IdProducto", &D::IdProducto),
                Columna("NumeroProducto", &D::NumeroProducto),
                Columna("CodigoProducto", &D::CodigoProducto), Columna("Cantidad", &D::Cantidad),
                Columna("ClaveUnidad", &D::ClaveUnidad), Columna("CantidadBase", &D::CantidadBase),
                Columna("ClaveUnidadBase", &D::ClaveUnidadBase),
                Columna("PrecioUnitario", &D::PrecioUnitario),
                Columna("PorcDescuento", &D::PorcDescuento),
                Columna("PorcDescuentoCliente", &D::PorcDescuentoCliente) } };
    }

}

// Makes one service call for the packages and then one for each package saved: 200 packages mean
// 201 calls when all rows are stored.
void ActualizarPaquetes(int IdEmpresa)
{
    const TMiembroDescarga miembro = TMiembroDescarga::Paquetes;
    // No scope is passed, unlike for the components, which is why packages missing from the answer
    // are left in place.
    TAlmacenFilas<clPaquetes> almacen = AlmacenDe(miembro, MapeoPaquetes());
    // What failed in the components of all packages (calls, rows): the first few logged, then
    // counted.
    auto componentes = std::make_shared<TRegistroAcotado>(
        QStringLiteral("Error al descargar los componentes de los paquetes: %1 fallas; el "
                       "registro muestra las primeras %2"));
    // The package's row and its components share the package's savepoint.
    almacen.Guardar = [guardar = almacen.Guardar, componentes](const clPaquetes& paquete) {
        // This is the original Guardar, copied into the lambda before the member is overwritten;
        // calling almacen.Guardar here would call this lambda again. The row goes first, so if
        // saving it throws, its components are not requested.
        guardar(paquete);
        // The id passed is the server's. The lambda shares ownership of the log, so the raw
        // pointer stays valid during the call, and copies of the lambda still count in the same
        // log.
        ActualizarDetallesPaquete(paquete.IdPaquete, componentes.get());
    };
    DescargarMiembro<clPaquetes>(
        miembro,
        [IdEmpresa] {
            return wsPaquetes::GetwsPaquetesSoap().ObtenerPaquetesPorEmpresa(IdEmpresa);
        },
        almacen);
}

// Also works alone for a single package; Registro is then null by default. The pointer is borrowed
// and must stay valid until the call returns.
void ActualizarDetallesPaquete(int IdPaquete, TRegistroAcotado* Registro)
{
    const TMiembroDescarga miembro = TMiembroDescarga::DetallesPaquete;
    // The scope takes its parameter as a TValor, so the id is wrapped first.
    TValor paquete;
    paquete.SetAsInteger(IdPaquete);
    // The request and the scope use the same id, so the rows replaced belong to the package asked
    // for: with IdPaquete 40, components of package 41 are not touched.
    DescargarMiembro<clDetallePaquete>(
        miembro,
        [IdPaquete] {
            return wsDetallePaquete::GetwsDetallePaqueteSoap().ObtenerDetallesPaquete(IdPaquete);
        },
        AlmacenDe(miembro, MapeoDetalles(),
            { "IdPaqueteServidor = :PIdPaquete", { { "PIdPaquete", paquete } } }),
        Registro);
}

}
