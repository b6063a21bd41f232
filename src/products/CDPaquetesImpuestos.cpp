/*
 * Downloads the package tax lines of one company and stores them in IdsPaquetesImpuestos. A column
 * mapping, a scope and the service call are handed to the generic table download, which does the
 * work.
 */
#include "products/CDPaquetesImpuestos.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsPaquetes.h"

using wsPaquetes::clPaqueteImpuesto;

namespace CDPaquetesImpuestos {

void ActualizarPaquetesImpuestos(int IdEmpresa)
{
    using I = clPaqueteImpuesto;
    const TMiembroDescarga miembro = TMiembroDescarga::PaquetesImpuestos;
    const TMapeoTabla<I> mapeo { "IdsPaquetesImpuestos", { "IdPaqueteImpuesto" },
        { Columna("IdPaqueteImpuesto", &I::IdPaqueteImpuesto), Columna("IdPaquete", &I::IdPaquete),
            Columna("Tipo", &I::Tipo), Columna("Impuesto", &I::Impuesto),
            Columna("TipoFactor", &I::TipoFactor), Columna("TasaOCuota", &I::TasaOCuota),
            Columna("Identificador", &I::Identificador), Columna("Desglosar", &I::Desglosar),
            Columna("AplicarEn", &I::AplicarEn), Columna("Orden", &I::Orden) } };
    TValor empresa;
    empresa.SetAsInteger(IdEmpresa);
    // The mapped columns include no company, so the scope reaches it through the stored packages.
    // IdPaquete is matched with IdPaqueteServidor, so only tax lines of packages already in
    // IdsPaquetes fall within it.
    const TAlcance alcance { "IdPaquete in(Select IdPaqueteServidor from IdsPaquetes Where "
                             "IdEmpresa = :PEmpresa)",
        { { "PEmpresa", empresa } } };
    DescargarMiembro<I>(
        miembro,
        [IdEmpresa] {
            return wsPaquetes::GetwsPaquetesSoap().ObtenerPaquetesImpuestosPorEmpresa(IdEmpresa);
        },
        AlmacenDe(miembro, mapeo, alcance));
}

}
