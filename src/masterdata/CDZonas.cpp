/*
 * Downloads the sales zones from the web service into idsZonas, matching rows by idZona and
 * passing each name through SinApostrofos before it is stored.
 */
#include "masterdata/CDZonas.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsZonas.h"

using wsZonas::clZona;

namespace CDZonas {

void InsertarDatosZonas(bool)
{
    const TMapeoTabla<clZona> mapeo { "idsZonas", { "idZona" },
        { Columna("idZona", &clZona::IdZona),
            { "Nombre", [](const clZona& z) { return ValorDe(SinApostrofos(z.Nombre)); } } } };
    DescargarMiembro<clZona>(
        TMiembroDescarga::Zonas, [] { return wsZonas::GetwsZonasSoap().ObtenerZonas(); },
        AlmacenDe(TMiembroDescarga::Zonas, mapeo));
}

}
