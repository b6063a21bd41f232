/*
 * Downloads the payment forms and stores them through a column mapping keyed by ID; the mode
 * parameter is ignored, so both modes run the same way.
 */
#include "sales/CDFormasPago.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsComercial.h"

using wsComercial::clFormaPago;

namespace CDFormasPago {

void InsertarDatosFormasPago(bool)
{
    const TMapeoTabla<clFormaPago> mapeo { "IdsFormasPago", { "ID" },
        { Columna("ID", &clFormaPago::IdFormaPago),
            { "Descripcion",
                [](const clFormaPago& f) {
                    // Upper-cased first, then stripped of single quotes: "Vale d'or" is stored as
                    // "VALE DOR".
                    return ValorDe(SinApostrofos(f.FormaPago.toUpper()));
                } },
            Columna("ContabilizaDocumento", &clFormaPago::ContabilizaDocumentos),
            Columna("UsaReferencia", &clFormaPago::UsaReferencia) } };
    DescargarMiembro<clFormaPago>(
        TMiembroDescarga::FormasPago,
        [] { return wsComercial::GetwsComercialSoap().ObtenerFormasPago(); },
        AlmacenDe(TMiembroDescarga::FormasPago, mapeo));
}

}
