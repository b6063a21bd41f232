#pragma once

// The payment-form catalogue (IdsFormasPago), updated or inserted by the central id; forms that
// left the service stay.
namespace CDFormasPago {

// Names are stored upper-cased without single quotes, the two flags as -1/0. Both modes update a
// stored form, so a second full run does not fail on every row it already holds.
void InsertarDatosFormasPago(bool Completa);

}
