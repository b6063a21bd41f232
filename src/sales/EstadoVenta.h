#pragma once

#include "app/EstadoAplicacion.h"
#include "entities/ECliente.h"
#include "entities/EEmpresa.h"
#include "entities/EFormaPago.h"
#include "entities/EMoneda.h"
#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "sales/VentaEnCurso.h"
#include "services/wsComercial.h"

#include <QList>
#include <QMap>
#include <QString>

// What the general sale screen keeps beside its sale in progress (TVentaEnCurso). Changed by the
// sale screens on the main thread; a worker gets what it needs as a value (TVentaPorGuardar)
// taken before it starts.

// Local id of the sale being stored or just stored.
inline int IdVentaActual = 0;
// Its IdsPagosCompras row.
inline int IdPagoActual = 0;
// A credit sale whose payment is being taken; while set, the completion stores only payments.
inline int IdVentaCreditoPorPagar = 0;
// The finished sale shown on the sale screen, read-only while VentaCargada.
inline int IdVentaMostrada = 0;
// The screen's sale has been executed.
inline bool VentaEjecutada = false;
// Credit days the credit check granted to the stored sale IdVenta; its ticket prints the due date.
struct TDiasCreditoVenta {
    int IdVenta = 0;
    int Dias = 0;
};
inline TDiasCreditoVenta DiasCreditoVenta;

// The current company's price-list currencies, filled by the master data.
inline TEmpresaExtra EmpresaExtraActual; // price-list currencies of IdEmpresaActual

// The answer of the sales history's web look-up, status element included: grid row r of the
// look-up is element r + 1. The web reprint prints from it.
inline std::vector<wsComercial::clPedidoReimpresion> clPedidoReimpresion;
