/*
 * Fetches the payment methods from the commercial web service and stores them through the shared
 * table download, guided by a mapping from service members to columns. The flag is ignored, so a
 * full and a partial request run the same download.
 */
#include "sales/CDMetodosPago.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsComercial.h"

using wsComercial::clMetodoPagoComercial;

namespace CDMetodosPago {

void InsertarDatosMetodosPago(bool)
{
    // The SAT code is stored as it came; only the description loses its quotes.
    const TMapeoTabla<clMetodoPagoComercial> mapeo { "idsMetodosPago", { "CodigoMetodo" },
        { Columna("CodigoMetodo", &clMetodoPagoComercial::c_MetodoPago),
            { "Descripcion", [](const clMetodoPagoComercial& m) {
                 return ValorDe(SinApostrofos(m.Descripcion));
             } } } };
    DescargarMiembro<clMetodoPagoComercial>(
        TMiembroDescarga::MetodosPago,
        [] { return wsComercial::GetwsComercialSoap().ObtenerMetodosPago(); },
        AlmacenDe(TMiembroDescarga::MetodosPago, mapeo));
}

}
