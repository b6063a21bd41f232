#pragma once

// Sales zones (idsZonas), updated or inserted by the server's idZona; none is deleted.
namespace CDZonas {

void InsertarDatosZonas(bool Completa);

}
