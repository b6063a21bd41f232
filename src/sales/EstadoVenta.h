#pragma once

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

// The answer of the sales history's web look-up, status element included: grid row r of the
// look-up is element r + 1. The web reprint prints from it.
inline std::vector<wsComercial::clPedidoReimpresion> clPedidoReimpresion;
