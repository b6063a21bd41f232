#pragma once

// SAT payment methods (idsMetodosPago), updated or inserted by their SAT code; none is deleted.
namespace CDMetodosPago {

void InsertarDatosMetodosPago(bool Completa);

}
