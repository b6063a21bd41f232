#include "CuentaDemo.h"
#include "DevolucionesCentral.h"

void CuentaDemo::CargarDevoluciones(FakeCentral& central)
{
    // The handlers keep the returns alive for as long as the central service runs.
    DevolucionesCentral devoluciones(central);
}
