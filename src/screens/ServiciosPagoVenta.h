#pragma once

#include "sales/EjecucionVenta.h"

#include <functional>

// The upload of a sale just stored (the sale upload and the reconciliation of the disconnected
// sales), filled by the synchronisation once it exists; empty, the sale waits for the next
// sales synchronisation as a sale not yet sent.
struct TGanchosEnvioVenta {
    std::function<void(int IdVenta)> EnviarVentaGenerada = [](int) {};
};

TGanchosEnvioVenta& GanchosEnvioVenta();

class TVentaEnCurso;

// The program's parts for the execution of a paid sale: the internet check, the customer's
// credit, the storing of the sale records, the upload and the register's upload setting. The
// store hands its ids to `Venta`, the sale charged, which must outlive the services.
TServiciosPago ServiciosPagoVenta(TVentaEnCurso& Venta);
